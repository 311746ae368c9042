// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/ConfigEnvironment.h"
#include "platform/core/FileError.h"
#include "platform/core/IniDocument.h"
#include "platform/core/Profile.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace kw {

// The profile kept in one INI file, which other processes (another window, the command line)
// read and write too. Every read looks at the file as it is now, read whole into memory (it
// needs no room on any disk); every write, and every Update, takes the file's lock, reads the
// file again, changes only the lines of its own entries and replaces the file whole, so the
// groups and entries of others, and the file's comments and layout, stay as they were. Anything
// in the file's place other than a regular file (a FIFO, a device, a folder) reads as a damaged
// file whose every value takes its default, is never waited on, and is never written over.
class CIniProfile final : public IProfile {
public:
    // How long a write waits for the lock that another process holds.
    static constexpr std::chrono::milliseconds kLockWait{20000};

    // fileName: the INI file, absolute. Nothing is created until the first write.
    explicit CIniProfile(QString fileName, std::chrono::milliseconds lockWait = kLockWait);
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
    bool View(const std::function<void(IProfile& now)>& read) override;

    // The file as it is now, read once; empty when it holds nothing readable. Its writes stay
    // in memory.
    CIniDocument Document();
    // The keys of section, as the file holds them now.
    QStringList Keys(const QString& section);
    // Removes key from section, as a write is made; true when it is no longer stored.
    bool RemoveEntry(const QString& section, const QString& key);

    // Why the file could not be read when it was last read: a file that exists but cannot be
    // read (no permission, an I/O error). Nothing for a missing file or a damaged one.
    const std::optional<TFileError>& ReadError() const { return m_ReadError; }
    // Why the last write or Update failed; a lock kept by another process for all of kLockWait
    // is a LockViolation. Nothing when the file's place holds no regular file, which reads as
    // a damaged file and is left as it is.
    const std::optional<TFileError>& WriteError() const { return m_WriteError; }

private:
    // The file as it is now, parsed once for each content it has had; null when it holds
    // nothing readable.
    std::shared_ptr<const CIniDocument> Now();
    // Runs edit on the file as it is now and puts the result in its place.
    bool Edit(const std::function<bool(CIniDocument& now)>& edit);
    bool Fail(int systemError);

    QString m_FileName;
    std::chrono::milliseconds m_LockWait;
    std::shared_ptr<const CIniDocument> m_Read;
    std::optional<TFileError> m_ReadError;
    std::optional<TFileError> m_WriteError;
};

}  // namespace kw
