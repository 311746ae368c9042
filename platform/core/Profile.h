// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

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
    // Whether a value is stored that the read of that kind takes rather than its default.
    virtual bool HoldsProfileInt(const QString& section, const QString& key) = 0;
    virtual bool HoldsProfileString(const QString& section, const QString& key) = 0;

    // Runs edit on the values as stored at this moment and returns whether its writes, all of
    // them, reached permanent storage. A store that other processes share reads itself again and
    // keeps their changes meanwhile; on false it is left as it was. Here: edit on this profile.
    virtual bool Update(const std::function<bool(IProfile& now)>& edit) { return edit(*this); }
    // Runs read on the values as stored at this moment, all of them read from one state of the
    // store, which is read once. False when the store exists but could not be read at all; read
    // then sees no stored values. Here: read on this profile.
    virtual bool View(const std::function<void(IProfile& now)>& read)
    {
        read(*this);
        return true;
    }

protected:
    IProfile() = default;
    IProfile(const IProfile&) = default;
    IProfile& operator=(const IProfile&) = default;
};

}  // namespace kw
