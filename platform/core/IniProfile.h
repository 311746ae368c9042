// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/ConfigEnvironment.h"
#include "platform/core/Profile.h"

#include <QStringList>

namespace kw {

// The profile kept in one INI file through QSettings: a section is an INI group, a key one entry.
// Every call opens the file afresh, so each write is synced and checked on its own; QSettings
// shares what it has read between the calls of one process.
class CIniProfile final : public IProfile {
public:
    // fileName: the INI file, absolute. Nothing is created until the first write.
    explicit CIniProfile(QString fileName);

    // $XDG_CONFIG_HOME/<company>/<application>.ini, where an unset, empty or relative
    // XDG_CONFIG_HOME stands for ~/.config.
    static QString FileNameFor(const QString& company, const QString& application,
                               const TConfigEnvironment& environment);

    const QString& FileName() const { return m_FileName; }

    int GetProfileInt(const QString& section, const QString& key, int defaultValue) override;
    QString GetProfileString(const QString& section, const QString& key,
                             const QString& defaultValue) override;
    bool WriteProfileInt(const QString& section, const QString& key, int value) override;
    bool WriteProfileString(const QString& section, const QString& key,
                            const QString& value) override;

    // The keys of section, as the file holds them.
    QStringList Keys(const QString& section) const;
    // Removes key from section, atomically as a write; true when it is no longer stored.
    bool RemoveEntry(const QString& section, const QString& key);

private:
    QString m_FileName;
};

}  // namespace kw
