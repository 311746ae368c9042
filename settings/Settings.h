// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Profile.h"
#include "settings/Setting.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace kw {

// Values kept in the application's profile, described by a table that derived classes fill with
// their own members. Loading and saving walk the table in the order it was filled.
class CSettings {
public:
    CSettings();
    virtual ~CSettings();

    // The table points into this object: a copy would write to the original.
    CSettings(const CSettings&) = delete;
    CSettings& operator=(const CSettings&) = delete;

    // Every entry takes its stored value, or its default when that is absent or unreadable.
    // What it takes is the value the entry starts from. All are read from one state of the
    // profile. False when the profile exists but could not be read: every entry took its default.
    bool Load(IProfile& profile);
    // Writes, in one update of the profile as it is stored at that moment, each entry that
    // differs from the value it started from, and each entry the profile holds no readable value
    // for; every entry counts as changed before the first Load. A value the program brought
    // into range counts as changed, which mends the file. Another process's values of the entries
    // left unchanged here, and everything outside the table, stay as they are stored. Stops at
    // the first write that fails and returns false; the profile then stays as it was.
    bool Save(IProfile& profile);

protected:
    void AddInt(const QString& keyName, int& target, int defaultValue);
    void AddText(const QString& keyName, QString& target, const QString& defaultValue);

    std::vector<TSetting> m_Table;
    QString m_Section;

private:
    // The values held now become the ones the entries start from.
    void RememberStart();
    QVariant ValueOf(const TSetting& setting) const;
    bool Holds(IProfile& profile, const TSetting& setting) const;

    std::vector<QVariant>
        m_Start;  // each entry's starting value, in table order; empty before Load
};

}  // namespace kw
