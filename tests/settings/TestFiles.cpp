// SPDX-License-Identifier: MIT
#include "tests/settings/TestFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kw {

// Gives tests real files in a temporary folder and a way to take access to them away. The access
// checks attempt a real open, so their answer reflects mode bits and capabilities at that moment;
// wrapped in a callable, they can tell DeniedAccess whether its modes bind. Declare a DeniedAccess
// after the TestFolder it acts on, so the modes return before the folder is deleted.
TestFolder::TestFolder()
{
    EXPECT_TRUE(m_Dir.isValid()) << m_Dir.errorString().toStdString();
}

QString TestFolder::Path(const QString& relative) const
{
    return m_Dir.filePath(relative);
}

QByteArray ReadBytes(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    // A failed ASSERT returns from this function only; the caller runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << fileName.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString FreshCopy(const QString& fileName)
{
    const QString copy = fileName + u'.' + QUuid::createUuid().toString(QUuid::WithoutBraces);
    EXPECT_TRUE(QFile::copy(fileName, copy)) << fileName.toStdString();
    return copy;
}

namespace {

bool CanOpen(const QString& fileName, int flags)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool Capabilities(int request, __user_cap_data_struct (&data)[2])
{
    // Version 3 spreads each set over two 32-bit elements; pid 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(request, &header, data) == 0;
}

}  // namespace

bool CanReadFile(const QString& fileName)
{
    return CanOpen(fileName, O_RDONLY);
}

bool CanWriteFile(const QString& fileName)
{
    return CanOpen(fileName, O_WRONLY);
}

bool CanCreateIn(const QString& folder)
{
    const QString probe = folder + QStringLiteral("/.write-probe");
    // O_EXCL makes an existing probe count as a failure, so the remove below deletes only a file
    // created here.
    if (!CanOpen(probe, O_WRONLY | O_CREAT | O_EXCL))
        return false;
    QFile::remove(probe);
    return true;
}

DeniedAccess::DeniedAccess(std::vector<std::pair<QString, mode_t>> modes,
                           std::function<bool()> stillAllowed)
    : m_StillAllowed(std::move(stillAllowed))
{
    for (const auto& [path, mode] : modes) {
        const QByteArray name = QFile::encodeName(path);
        struct stat status {};
        if (::stat(name.constData(), &status) != 0 || ::chmod(name.constData(), mode) != 0) {
            ADD_FAILURE() << "cannot change the permissions of " << path.toStdString();
            continue;
        }
        // Recorded only once changed; the mask drops the file type and keeps the set-id and sticky
        // bits.
        m_Former.emplace_back(path, status.st_mode & 07777);
    }
    if (!m_StillAllowed())
        return;
    if (!Capabilities(SYS_capget, m_Capabilities)) {
        ADD_FAILURE() << "capget failed";
        return;
    }
    __user_cap_data_struct reduced[2] = {m_Capabilities[0], m_Capabilities[1]};
    // CAP_DAC_OVERRIDE is 1, so it clears bit 1 of element 0. The permitted set stays, which lets
    // the destructor raise these again.
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        reduced[capability / 32].effective &= ~(1U << (capability % 32));
    m_CapabilitiesDropped = Capabilities(SYS_capset, reduced);
    EXPECT_TRUE(m_CapabilitiesDropped) << "capset failed";
}

DeniedAccess::~DeniedAccess()
{
    // Capabilities come back first: the chmod calls may need them to reach paths under a denied
    // folder.
    if (m_CapabilitiesDropped) {
        EXPECT_TRUE(Capabilities(SYS_capset, m_Capabilities)) << "capabilities not restored";
    }
    // Backwards, so a path listed twice ends with the mode saved first, its original.
    for (auto it = m_Former.rbegin(); it != m_Former.rend(); ++it)
        ::chmod(QFile::encodeName(it->first).constData(), it->second);
}

}  // namespace kw
