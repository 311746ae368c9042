// SPDX-License-Identifier: MIT
#include "app/FileErrorText.h"

#include "res/ResourceIds.h"

#include "platform/ui/Resources.h"

#include <QDir>

namespace kw {
namespace {

// Causes without a text of their own leave the switch and get the general sentence. With no
// default label, compilers that warn about unhandled enumerators can point out a cause added
// without a case here.
int StringOf(FileErrorCause cause)
{
    switch (cause) {
    case FileErrorCause::NotFound:
        return IDS_FILE_NOT_FOUND;
    case FileErrorCause::BadPath:
        return IDS_FILE_BAD_PATH;
    case FileErrorCause::TooManyOpenFiles:
        return IDS_FILE_TOO_MANY_OPEN;
    case FileErrorCause::AccessDenied:
        return IDS_FILE_ACCESS_DENIED;
    case FileErrorCause::InvalidHandle:
        return IDS_FILE_INVALID_HANDLE;
    case FileErrorCause::DirectoryFull:
        return IDS_FILE_DIRECTORY_FULL;
    case FileErrorCause::HardIO:
        return IDS_FILE_HARDWARE;
    case FileErrorCause::SharingViolation:
        return IDS_FILE_SHARING;
    case FileErrorCause::LockViolation:
        return IDS_FILE_LOCKING;
    case FileErrorCause::DiskFull:
        return IDS_FILE_DISK_FULL;
    case FileErrorCause::Generic:
        break;
    }
    return IDS_FILE_GENERIC;
}

}  // namespace

QString FileErrorText(const TFileError& error)
{
    const QString text = LoadStringResource(StringOf(error.cause));
    // An empty string has no place marker, and QString::arg would log a warning about that, so it
    // goes back as it is. On Windows a path such as C:/a/b.txt is shown with backslashes.
    return text.isEmpty() ? text : text.arg(QDir::toNativeSeparators(error.path));
}

}  // namespace kw
