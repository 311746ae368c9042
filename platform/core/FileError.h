// SPDX-License-Identifier: MIT
#pragma once
// Why a file operation failed, in the causes the user is told about, with the file's path.

#include <QString>

namespace kw {

enum class FileErrorCause {
    Generic,
    NotFound,
    BadPath,
    TooManyOpenFiles,
    AccessDenied,
    InvalidHandle,
    DirectoryFull,
    HardIO,
    SharingViolation,
    LockViolation,
    DiskFull,
};

struct TFileError {
    FileErrorCause cause;
    int systemError;  // the errno value behind the cause
    QString path;
};

// The cause of a failed open or create, from its errno value.
FileErrorCause FileErrorCauseOf(int systemError);

}  // namespace kw
