// SPDX-License-Identifier: MIT
#include "platform/core/FileError.h"

#include <cerrno>

namespace kw {

// Folds errno values into the coarser causes shown to the user, several of them into one: EROFS
// and EISDIR both come out as AccessDenied. A value without a case of its own, 0 included, gives
// Generic. InvalidHandle and DirectoryFull are never returned from here.
FileErrorCause FileErrorCauseOf(int systemError)
{
    switch (systemError) {
    case ENOENT:
        return FileErrorCause::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return FileErrorCause::AccessDenied;
    case ENAMETOOLONG:
    case ENOTDIR:
    case EINVAL:
        return FileErrorCause::BadPath;
    case EMFILE:
    case ENFILE:
        return FileErrorCause::TooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
        return FileErrorCause::DiskFull;
    case EIO:
        return FileErrorCause::HardIO;
    case EBUSY:
    case ETXTBSY:
        return FileErrorCause::SharingViolation;
    case ENOLCK:
    case EDEADLK:
    case EWOULDBLOCK:  // another process kept the lock for all of our wait
        return FileErrorCause::LockViolation;
    default:
        return FileErrorCause::Generic;
    }
}

}  // namespace kw
