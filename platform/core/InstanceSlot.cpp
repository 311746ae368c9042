// SPDX-License-Identifier: MIT
#include "platform/core/InstanceSlot.h"

#include <QDir>
#include <QLockFile>

#include <unistd.h>

namespace kw {
namespace {

// Copies beyond this many share the last number.
constexpr int kSlots = 16;

}  // namespace

CInstanceSlot::CInstanceSlot(const QString& name, const QString& folder)
{
    // A runtime folder left from another user's session (after su) may refuse lock files: every
    // copy would then be number 0 and open over the others.
    if (!Take(name, folder) && QDir(folder) != QDir(QDir::tempPath()))
        Take(name, QDir::tempPath());
}

bool CInstanceSlot::Take(const QString& name, const QString& folder)
{
    // A temporary folder is every user's: the user's id keeps the numbers of each apart.
    const uid_t uid = ::getuid();
    for (int number = 0; number < kSlots; ++number) {
        auto lock = std::make_unique<QLockFile>(
            QDir(folder).filePath(QStringLiteral("%1-%2-%3.lock").arg(name).arg(uid).arg(number)));
        // Held for as long as the program runs: only its holder's end frees it.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_Lock = std::move(lock);
            m_Number = number;
            return true;
        }
        if (lock->error() != QLockFile::LockFailedError)
            return false;
    }
    m_Number = kSlots - 1;
    return true;
}

CInstanceSlot::~CInstanceSlot() = default;

QString CInstanceSlot::DefaultFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QDir(runtime).exists())
        return runtime;
    return QDir::tempPath();
}

}  // namespace kw
