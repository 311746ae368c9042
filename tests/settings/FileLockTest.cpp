// SPDX-License-Identifier: MIT
// The settings file's lock between processes: held by a live process it is waited for, and
// refused only after the whole wait; left behind by a process that died, empty or not, it is
// taken over at once.
#include "tests/settings/TestFiles.h"

#include "platform/core/FileLock.h"
#include "platform/core/IniProfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <future>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kw {
namespace {

using namespace std::chrono_literals;

// Another process that holds the lock file's lock until told to let go, or until it is killed.
class LockHolder {
public:
    explicit LockHolder(const QString& lockFile)
    {
        int ready[2];
        EXPECT_EQ(::pipe2(ready, O_CLOEXEC), 0);
        EXPECT_EQ(::pipe2(m_Release, O_CLOEXEC), 0);
        const QByteArray path = QFile::encodeName(lockFile);
        m_Pid = ::fork();
        if (m_Pid == 0) {
            ::close(m_Release[1]);  // else the holder would keep its own release pipe open
            const int descriptor = ::open(path.constData(), O_RDWR | O_CREAT, 0644);
            if (descriptor < 0 || ::flock(descriptor, LOCK_EX) != 0)
                ::_exit(1);
            char byte = 1;
            if (::write(ready[1], &byte, 1) != 1)
                ::_exit(1);
            // Released when told, or when the test ends and the pipe closes.
            [[maybe_unused]] const ssize_t got = ::read(m_Release[0], &byte, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(m_Release[0]);
        char byte = 0;
        EXPECT_EQ(::read(ready[0], &byte, 1), 1) << "the holder could not lock";
        ::close(ready[0]);
    }
    ~LockHolder()
    {
        Release();
        ::waitpid(m_Pid, nullptr, 0);
    }

    void Release()
    {
        if (m_Release[1] >= 0)
            ::close(m_Release[1]);
        m_Release[1] = -1;
    }
    void Kill()
    {
        ::kill(m_Pid, SIGKILL);
        ::waitpid(m_Pid, nullptr, 0);
    }

private:
    pid_t m_Pid = -1;
    int m_Release[2] = {-1, -1};
};

class FileLockTest : public ::testing::Test {
protected:
    void SetUp() override { QDir().mkpath(QFileInfo(m_File).absolutePath()); }

    TestFolder m_Folder;
    QString m_File = m_Folder.Path(QStringLiteral("Brindlewick/KeyWr.ini"));
    QString m_LockFile = m_File + QStringLiteral(".lock");
};

}  // namespace

// What a saver killed at any point leaves: an empty lock file, or one naming a process that is
// gone. Neither holds anything; the next save goes ahead and tidies it away.
TEST_F(FileLockTest, ALockFileLeftBehindIsTakenOverAtOnce)
{
    const QByteArray rows[] = {"", "999999999\nKeyWr\nsomehost\n", "garbage \xFF"};
    for (const QByteArray& content : rows) {
        SCOPED_TRACE(content.toStdString());
        WriteBytes(m_LockFile, content);
        CIniProfile profile(m_File);
        ASSERT_TRUE(profile.WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("A"), 1));
        EXPECT_FALSE(profile.WriteError().has_value());
        EXPECT_FALSE(QFileInfo::exists(m_LockFile));
    }
}

TEST_F(FileLockTest, ALiveHolderIsWaitedForAndAKilledOneIsNot)
{
    {
        LockHolder holder(m_LockFile);
        const CFileLock::Result refused = CFileLock::Acquire(m_LockFile, 50ms);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error(), EWOULDBLOCK);

        // A waiter in the queue gets the lock when the holder lets go.
        auto waiter = std::async(std::launch::async,
                                 [&] { return CFileLock::Acquire(m_LockFile, 60s).has_value(); });
        holder.Release();
        EXPECT_TRUE(waiter.get());
    }
    {
        LockHolder holder(m_LockFile);
        holder.Kill();
        // The guard only: a lock taken over at once comes well before it.
        EXPECT_TRUE(CFileLock::Acquire(m_LockFile, 60s).has_value());
    }
    EXPECT_FALSE(QFileInfo::exists(m_LockFile));
}

// A save that finds the lock held for its whole wait fails, says the file was busy, and changes
// nothing.
TEST_F(FileLockTest, AFileKeptBusyIsReportedAsSuch)
{
    WriteBytes(m_File, "[Settings]\nA=1\n");
    LockHolder holder(m_LockFile);
    CIniProfile profile(m_File, 100ms);
    EXPECT_FALSE(profile.WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("A"), 2));
    ASSERT_TRUE(profile.WriteError().has_value());
    EXPECT_EQ(profile.WriteError()->cause, FileErrorCause::LockViolation);
    EXPECT_EQ(profile.WriteError()->path, m_File);
    EXPECT_EQ(ReadBytes(m_File), "[Settings]\nA=1\n");
}

}  // namespace kw
