// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/IniProfile.h"

#include <optional>

namespace kw {

// The application object's profile operations. Until SetRegistryKey names the company there is
// no store: every read yields its default and every write fails.
class CAppProfile : public IProfile {
public:
    // Keeps the profile in $XDG_CONFIG_HOME/<company>/<program>.ini, <program> being the base
    // name of the running program file, so a program file of another name has its own profile.
    void SetRegistryKey(const QString& company);
    // Where SetRegistryKey looks for the configuration folder; the process environment unless
    // set here.
    void SetEnvironment(const TConfigEnvironment& environment) { m_Environment = environment; }

    // The profile's file; empty before SetRegistryKey.
    QString FileName() const;

    int GetProfileInt(const QString& section, const QString& key, int defaultValue) override;
    QString GetProfileString(const QString& section, const QString& key,
                             const QString& defaultValue) override;
    bool WriteProfileInt(const QString& section, const QString& key, int value) override;
    bool WriteProfileString(const QString& section, const QString& key,
                            const QString& value) override;
    bool HoldsProfileInt(const QString& section, const QString& key) override;
    bool HoldsProfileString(const QString& section, const QString& key) override;
    bool Update(const std::function<bool(IProfile& now)>& edit) override;
    bool View(const std::function<void(IProfile& now)>& read) override;

    // Why the file could not be read, or the last write failed; nothing before SetRegistryKey.
    std::optional<TFileError> ReadError() const;
    std::optional<TFileError> WriteError() const;

private:
    std::optional<TConfigEnvironment> m_Environment;
    std::optional<CIniProfile> m_Store;
};

}  // namespace kw
