// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Profile.h"
#include "settings/Setting.h"

#include <QString>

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
    void Load(IProfile& profile);
    // Writes every entry; stops at the first write that fails and returns false, leaving that
    // entry and the ones after it as they were stored before.
    bool Save(IProfile& profile) const;

protected:
    void AddInt(const QString& keyName, int& target, int defaultValue);
    void AddText(const QString& keyName, QString& target, const QString& defaultValue);

    std::vector<TSetting> m_Table;
    QString m_Section;
};

}  // namespace kw
