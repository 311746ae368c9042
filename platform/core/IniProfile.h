// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/ConfigEnvironment.h"
#include "platform/core/Profile.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace kw {

class CIniCopy;

// The profile kept in one INI file, which other processes (another window, the command line)
// read and write too. Every read looks at the file as it is now; every write, and every Update,
// takes the file's lock, reads the file again, changes only its own entries and replaces the
// file whole, so the groups and entries of others stay as they were. Anything in the file's
// place other than a regular file (a FIFO, a device, a folder) reads as a damaged file whose
// every value takes its default, is never waited on, and is never written over.
class CIniProfile final : public IProfile {
public:
    // fileName: the INI file, absolute. Nothing is created until the first write.
    explicit CIniProfile(QString fileName);
    ~CIniProfile() override;
    CIniProfile(CIniProfile&&) noexcept;
    CIniProfile& operator=(CIniProfile&&) noexcept;

    // $XDG_CONFIG_HOME/<company>/<application>.ini, where an unset, empty or relative
    // XDG_CONFIG_HOME stands for ~/.config.
    static QString FileNameFor(const QString& company, const QString& application,
                               const TConfigEnvironment& environment);

    const QString& FileName() const { return m_FileName; }

    int GetProfileInt(const QString& section, const QString& key, int defaultValue) override;
    QString GetProfileString(const QString& section, const QString& key,
                             const QString& defaultValue) override;
    bool HoldsProfileInt(const QString& section, const QString& key) override;
    bool HoldsProfileString(const QString& section, const QString& key) override;
    bool WriteProfileInt(const QString& section, const QString& key, int value) override;
    bool WriteProfileString(const QString& section, const QString& key,
                            const QString& value) override;
    bool Update(const std::function<bool(IProfile& now)>& edit) override;

    // The keys of section, as the file holds them now.
    QStringList Keys(const QString& section);
    // Removes key from section, as a write is made; true when it is no longer stored.
    bool RemoveEntry(const QString& section, const QString& key);

private:
    // The file as it is now, parsed once for each content it has had; null when it holds
    // nothing readable.
    CIniCopy* Now();
    // Runs edit on a copy of the file as it is now and puts the copy in its place.
    bool Edit(const std::function<bool(CIniCopy& now)>& edit);

    QString m_FileName;
    std::unique_ptr<CIniCopy> m_Read;
};

}  // namespace kw
