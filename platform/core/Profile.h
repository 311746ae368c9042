// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kw {

// The application's profile: named values grouped in sections, each an integer or a text.
// Reads never fail: a value that is absent or cannot be read yields the caller's default.
// Writes report whether the value reached permanent storage.
class IProfile {
public:
    virtual ~IProfile() = default;

    virtual int GetProfileInt(const QString& section, const QString& key, int defaultValue) = 0;
    virtual QString GetProfileString(const QString& section, const QString& key,
                                     const QString& defaultValue) = 0;
    virtual bool WriteProfileInt(const QString& section, const QString& key, int value) = 0;
    virtual bool WriteProfileString(const QString& section, const QString& key,
                                    const QString& value) = 0;

protected:
    IProfile() = default;
    IProfile(const IProfile&) = default;
    IProfile& operator=(const IProfile&) = default;
};

}  // namespace kw
