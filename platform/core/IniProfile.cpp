// SPDX-License-Identifier: MIT
#include "platform/core/IniProfile.h"

#include "platform/core/FileLock.h"
#include "platform/core/IniDocument.h"
#include "platform/core/StoredFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace kw {
namespace {

// The file is replaced, not written in place, and a replacement ignores the file's own
// permissions: a file its owner made read-only is left as a write in place would leave it.
// 0 when it may be written, else the errno value.
int WriteRefusal(const QString& fileName)
{
    const int descriptor =
        ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    ::close(descriptor);
    return 0;
}

// 0 when done, else the errno value.
int ReplaceWhole(const QString& fileName, const QByteArray& bytes)
{
    // Written beside the old file and renamed over it: a crash or a full disk leaves the old file
    // whole, and a folder we may not add files to fails the write. An existing file keeps its
    // permissions; a symbolic link keeps pointing where it did, at the new content.
    errno = 0;
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return 0;
    return errno != 0 ? errno : EIO;
}

}  // namespace

CIniProfile::CIniProfile(QString fileName, std::chrono::milliseconds lockWait)
    : m_FileName(std::move(fileName))
    , m_LockWait(lockWait)
{}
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

std::shared_ptr<const CIniDocument> CIniProfile::Now()
{
    TStoredFile file = ReadStoredFile(m_FileName);
    m_ReadError.reset();
    if (file.FileState == TStoredFile::State::Unreadable)
        m_ReadError = TFileError{FileErrorCauseOf(file.SystemError), file.SystemError, m_FileName};
    if (file.FileState != TStoredFile::State::Regular) {
        m_Read.reset();
        return nullptr;
    }
    if (!m_Read || m_Read->Bytes() != file.Bytes)
        m_Read = std::make_shared<const CIniDocument>(std::move(file.Bytes));
    return m_Read;
}

CIniDocument CIniProfile::Document()
{
    // A copy, so that whatever is written to it stays out of the parse kept for the next read.
    const std::shared_ptr<const CIniDocument> now = Now();
    return now ? *now : CIniDocument();
}

bool CIniProfile::View(const std::function<void(IProfile& now)>& read)
{
    CIniDocument snapshot = Document();
    read(snapshot);
    return !m_ReadError;
}

int CIniProfile::GetProfileInt(const QString& section, const QString& key, int defaultValue)
{
    int value = defaultValue;
    View([&](IProfile& now) { value = now.GetProfileInt(section, key, defaultValue); });
    return value;
}

QString CIniProfile::GetProfileString(const QString& section, const QString& key,
                                      const QString& defaultValue)
{
    QString value = defaultValue;
    View([&](IProfile& now) { value = now.GetProfileString(section, key, defaultValue); });
    return value;
}

bool CIniProfile::HoldsProfileInt(const QString& section, const QString& key)
{
    bool holds = false;
    View([&](IProfile& now) { holds = now.HoldsProfileInt(section, key); });
    return holds;
}

bool CIniProfile::HoldsProfileString(const QString& section, const QString& key)
{
    bool holds = false;
    View([&](IProfile& now) { holds = now.HoldsProfileString(section, key); });
    return holds;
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
    return Edit([&edit](CIniDocument& now) { return edit(now); });
}

QStringList CIniProfile::Keys(const QString& section)
{
    return Document().Keys(section);
}

bool CIniProfile::RemoveEntry(const QString& section, const QString& key)
{
    return Edit([&](CIniDocument& now) { return now.RemoveEntry(section, key); });
}

bool CIniProfile::Fail(int systemError)
{
    m_WriteError = TFileError{FileErrorCauseOf(systemError), systemError, m_FileName};
    return false;
}

bool CIniProfile::Edit(const std::function<bool(CIniDocument& now)>& edit)
{
    m_WriteError.reset();
    errno = 0;
    if (!QDir().mkpath(QFileInfo(m_FileName).absolutePath()))
        return Fail(errno != 0 && errno != EEXIST ? errno : ENOTDIR);  // EEXIST: a file is there
    const CFileLock::Result lock =
        CFileLock::Acquire(m_FileName + QStringLiteral(".lock"), m_LockWait);
    if (!lock)
        return Fail(lock.error());

    const TStoredFile file = ReadStoredFile(m_FileName);
    switch (file.FileState) {
    case TStoredFile::State::Unreadable:
        return Fail(file.SystemError);
    case TStoredFile::State::NotRegular:
        return false;  // a damaged store, never written over: nothing went wrong to report
    case TStoredFile::State::Regular:
        if (const int refusal = WriteRefusal(m_FileName))
            return Fail(refusal);
        break;
    case TStoredFile::State::Missing:
        break;
    }
    CIniDocument document(file.Bytes);
    if (!edit(document))
        return Fail(EINVAL);
    if (document.Bytes() == file.Bytes)
        return true;  // nothing to change, or nothing to create
    if (const int error = ReplaceWhole(m_FileName, document.Bytes()))
        return Fail(error);
    return true;
}

}  // namespace kw
