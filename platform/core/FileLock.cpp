// SPDX-License-Identifier: MIT
#include "platform/core/FileLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kw {
namespace {

// A blocking flock() has no time limit of its own: a thread waits in it, and the caller waits
// for that thread as long as it will. A wait given up leaves the thread to let the lock go the
// moment it has it.
struct TWaiter {
    enum class State { Waiting, Locked, Failed, Abandoned };
    std::mutex Mutex;
    std::condition_variable Done;
    State Now = State::Waiting;
    int Error = 0;
};

// 0 once descriptor holds the lock, else the errno value.
int WaitForLock(int descriptor, std::chrono::milliseconds wait)
{
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return 0;
    if (errno != EWOULDBLOCK)
        return errno;
    // The thread owns a descriptor of its own, which stays open for as long as it waits.
    const int own = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return errno;
    auto waiter = std::make_shared<TWaiter>();
    std::thread([waiter, own] {
        int result = 0;
        while ((result = ::flock(own, LOCK_EX)) != 0 && errno == EINTR) {
        }
        const int error = result == 0 ? 0 : errno;
        const std::lock_guard lock(waiter->Mutex);
        // The lock belongs to the open file, which the caller's descriptor shares; given up,
        // it goes with the last descriptor.
        ::close(own);
        if (waiter->Now == TWaiter::State::Abandoned)
            return;
        waiter->Error = error;
        waiter->Now = error == 0 ? TWaiter::State::Locked : TWaiter::State::Failed;
        waiter->Done.notify_one();
    }).detach();

    std::unique_lock lock(waiter->Mutex);
    if (!waiter->Done.wait_for(lock, wait,
                               [&] { return waiter->Now != TWaiter::State::Waiting; })) {
        waiter->Now = TWaiter::State::Abandoned;
        return EWOULDBLOCK;
    }
    return waiter->Now == TWaiter::State::Locked ? 0 : waiter->Error;
}

bool SameFile(int descriptor, const QByteArray& path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(descriptor, &held) == 0 && ::stat(path.constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// The holder as QLockFile names it: process id, program, host.
void NameHolder(int descriptor)
{
    const QByteArray content = QByteArray::number(qint64(::getpid())) + '\n' +
                               QCoreApplication::applicationName().toUtf8() + '\n' +
                               QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(descriptor, 0) == 0) {
        // Only a courtesy to older copies: the kernel's lock is what counts.
        [[maybe_unused]] const ssize_t written =
            ::pwrite(descriptor, content.constData(), size_t(content.size()), 0);
    }
}

}  // namespace

CFileLock::Result CFileLock::Acquire(const QString& fileName, std::chrono::milliseconds wait)
{
    const QByteArray path = QFile::encodeName(fileName);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const int descriptor =
            ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (descriptor < 0)
            return Unexpected{errno};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const int error = WaitForLock(descriptor, std::max(left, std::chrono::milliseconds(0)));
        if (error != 0) {
            ::close(descriptor);
            return Unexpected{error};
        }
        // The holder before us removes the file as it lets go: a lock on the file it removed,
        // or on one that has since taken its name, locks nothing.
        if (SameFile(descriptor, path)) {
            NameHolder(descriptor);
            return CFileLock(path, descriptor);
        }
        ::close(descriptor);
    }
}

CFileLock::CFileLock(QByteArray path, int descriptor)
    : m_Path(std::move(path))
    , m_Descriptor(descriptor)
{}

CFileLock::CFileLock(CFileLock&& other) noexcept
    : m_Path(std::move(other.m_Path))
    , m_Descriptor(std::exchange(other.m_Descriptor, -1))
{}

CFileLock& CFileLock::operator=(CFileLock&& other) noexcept
{
    if (this != &other) {
        Release();
        m_Path = std::move(other.m_Path);
        m_Descriptor = std::exchange(other.m_Descriptor, -1);
    }
    return *this;
}

CFileLock::~CFileLock()
{
    Release();
}

void CFileLock::Release()
{
    if (m_Descriptor < 0)
        return;
    // Removed while still held, so no one can lock the old file and take it for the current one.
    ::unlink(m_Path.constData());
    ::close(m_Descriptor);
    m_Descriptor = -1;
}

}  // namespace kw
