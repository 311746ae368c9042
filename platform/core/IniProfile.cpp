// SPDX-License-Identifier: MIT
#include "platform/core/IniProfile.h"

#include "platform/core/IniCopy.h"
#include "platform/core/StoredFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace kw {
namespace {

// Long enough for another process's write to finish; a lock left by a process that died is
// taken over at once.
constexpr int kLockWaitMs = 5000;

// The file is replaced, not written in place, and a replacement ignores the file's own
// permissions: a file its owner made read-only is left as a write in place would leave it.
bool MayWrite(const QString& fileName)
{
    const int descriptor =
        ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

bool ReplaceWhole(const QString& fileName, const QByteArray& bytes)
{
    // Written beside the old file and renamed over it: a crash or a full disk leaves the old file
    // whole, and a folder we may not add files to fails the write. An existing file keeps its
    // permissions; a symbolic link keeps pointing where it did, at the new content.
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

CIniProfile::CIniProfile(QString fileName) : m_FileName(std::move(fileName)) {}
CIniProfile::~CIniProfile() = default;
CIniProfile::CIniProfile(CIniProfile&&) noexcept = default;
CIniProfile& CIniProfile::operator=(CIniProfile&&) noexcept = default;

QString CIniProfile::FileNameFor(const QString& company, const QString& application,
                                 const TConfigEnvironment& environment)
{
    QString base = environment.XdgConfigHome;
    // The base-directory rules treat a relative path as invalid, like an unset one.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = environment.Home + QStringLiteral("/.config");
    return QDir::cleanPath(base + u'/' + company + u'/' + application + QStringLiteral(".ini"));
}

CIniCopy* CIniProfile::Now()
{
    const TStoredFile file = ReadStoredFile(m_FileName);
    if (file.FileState != TStoredFile::State::Regular) {
        m_Read.reset();
        return nullptr;
    }
    if (!m_Read || m_Read->Source() != file.Bytes) {
        m_Read = CIniCopy::Of(file.Bytes, QFileInfo(m_FileName).absolutePath());
        if (m_Read)
            m_Read->Freeze();
    }
    return m_Read.get();
}

int CIniProfile::GetProfileInt(const QString& section, const QString& key, int defaultValue)
{
    CIniCopy* now = Now();
    return now ? now->GetProfileInt(section, key, defaultValue) : defaultValue;
}

QString CIniProfile::GetProfileString(const QString& section, const QString& key,
                                      const QString& defaultValue)
{
    CIniCopy* now = Now();
    return now ? now->GetProfileString(section, key, defaultValue) : defaultValue;
}

bool CIniProfile::HoldsProfileInt(const QString& section, const QString& key)
{
    CIniCopy* now = Now();
    return now && now->HoldsProfileInt(section, key);
}

bool CIniProfile::HoldsProfileString(const QString& section, const QString& key)
{
    CIniCopy* now = Now();
    return now && now->HoldsProfileString(section, key);
}

bool CIniProfile::WriteProfileInt(const QString& section, const QString& key, int value)
{
    return Update([&](IProfile& now) { return now.WriteProfileInt(section, key, value); });
}

bool CIniProfile::WriteProfileString(const QString& section, const QString& key,
                                     const QString& value)
{
    return Update([&](IProfile& now) { return now.WriteProfileString(section, key, value); });
}

bool CIniProfile::Update(const std::function<bool(IProfile& now)>& edit)
{
    return Edit([&edit](CIniCopy& now) { return edit(now); });
}

QStringList CIniProfile::Keys(const QString& section)
{
    CIniCopy* now = Now();
    return now ? now->Keys(section) : QStringList();
}

bool CIniProfile::RemoveEntry(const QString& section, const QString& key)
{
    return Edit([&](CIniCopy& now) { return now.RemoveEntry(section, key); });
}

bool CIniProfile::Edit(const std::function<bool(CIniCopy& now)>& edit)
{
    if (!QDir().mkpath(QFileInfo(m_FileName).absolutePath()))
        return false;
    // The lock QSettings takes on the same file, so writers through QSettings wait for us too.
    QLockFile lock(m_FileName + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        return false;

    const TStoredFile file = ReadStoredFile(m_FileName);
    if (file.FileState == TStoredFile::State::Regular
            ? !MayWrite(m_FileName)
            : file.FileState != TStoredFile::State::Missing)
        return false;
    const std::unique_ptr<CIniCopy> copy =
        CIniCopy::Of(file.Bytes, QFileInfo(m_FileName).absolutePath());
    if (!copy || !edit(*copy))
        return false;
    const std::optional<QByteArray> bytes = copy->Bytes();
    if (!bytes)
        return false;
    if (*bytes == file.Bytes)
        return true;  // nothing to change, or nothing to create
    return ReplaceWhole(m_FileName, *bytes);
}

}  // namespace kw
