// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace kw {

// An exclusive lock shared by processes through a lock file: the kernel's advisory lock on the
// file, which ends with its holder whatever way the holder ends. A lock file left behind by a
// process that died, empty or not, holds nothing and is taken over at once; no age or content
// is judged. The file is removed when the lock is given up. Its content names the holder as
// QLockFile does, so older copies of the program that lock through QLockFile wait for us too.
class CFileLock {
public:
    // Why no lock was taken: the errno value, EWOULDBLOCK when another holder kept it for the
    // whole wait.
    using Result = Expected<CFileLock, int>;

    // Waits for the lock on fileName at most wait, in the kernel's queue of waiters.
    static Result Acquire(const QString& fileName, std::chrono::milliseconds wait);

    CFileLock(CFileLock&& other) noexcept;
    CFileLock& operator=(CFileLock&& other) noexcept;
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;
    ~CFileLock();

private:
    CFileLock(QByteArray path, int descriptor);
    void Release();

    QByteArray m_Path;
    int m_Descriptor = -1;
};

}  // namespace kw
