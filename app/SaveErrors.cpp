// SPDX-License-Identifier: MIT
#include "app/SaveErrors.h"

#include "res/ResourceIds.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Shell.h"
#include "platform/ui/WinApp.h"

#include <QCoreApplication>
#include <QDir>

namespace kw {
namespace {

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

QWidget* MainWindow()
{
    const CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->Window() : nullptr;
}

void Report(const QString& text)
{
    Shell().MessageBox(MainWindow(), text, QCoreApplication::applicationName(),
                       MB_OK | MB_ICONEXCLAMATION);
}

void ReportFileError(const TFileError& error)
{
    const QString text = LoadStringResource(StringOf(error.cause));
    Report(text.isEmpty() ? text : text.arg(QDir::toNativeSeparators(error.path)));
}

}  // namespace kw
