// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <optional>

namespace kw {

// Sets an environment variable, or removes it for std::nullopt, until the end of the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<QByteArray>& value)
        : m_Name(name)
        , m_Former(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                   : std::nullopt)
    {
        Apply(value);
    }
    ~ScopedEnv() { Apply(m_Former); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<QByteArray>& value) const
    {
        if (value)
            qputenv(m_Name, *value);
        else
            qunsetenv(m_Name);
    }

    const char* m_Name;
    std::optional<QByteArray> m_Former;
};

}  // namespace kw
