// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/IniProfile.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kw {

// Named sets of the command line's options, one entry each in the settings file's [Presets]
// group, apart from the window's values. Each write goes through the profile's atomic save and
// touches only its own entry.
class CPresetStore {
public:
    struct TPreset {
        QString Name;
        QStringList Arguments;  // the options as given, each value after its option
        QString Damage;         // empty when the entry could be read
    };

    explicit CPresetStore(const QString& fileName);

    // A name is kept as the file's key: letters, digits, '-', '_' and '.', 1 to 64 of them.
    static bool IsValidName(const QString& name);

    const QString& FileName() const { return m_Profile.FileName(); }

    // Each reads the file once.
    std::vector<TPreset> All() const;
    std::optional<TPreset> Find(const QString& name) const;
    bool Save(const QString& name, const QStringList& arguments);
    bool Remove(const QString& name);

    // Reads the file now: nullopt when it can be read or is missing, else kExitUnreadable
    // after one line on stderr naming the file and the cause.
    std::optional<int> Unreadable() const;
    // After a failed Save or Remove: one line on stderr naming the file and the cause;
    // kExitWriteFailed.
    int NotStored() const;

private:
    static TPreset Read(CIniDocument& file, const QString& name);

    mutable CIniProfile m_Profile;
};

}  // namespace kw
