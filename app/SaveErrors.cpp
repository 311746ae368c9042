// SPDX-License-Identifier: MIT
#include "app/SaveErrors.h"

#include "app/FileErrorText.h"

#include "platform/core/Translation.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/SaveFileDialog.h"
#include "platform/ui/Shell.h"
#include "platform/ui/WinApp.h"

#include <QCoreApplication>

namespace kw {

// Gives the save code its dialog and message boxes. Both Report functions end in one exclamation
// box titled with the application's name, its parent looked up at each call and null while there
// is no main window.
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
    Report(FileErrorText(error));
}

// The pattern is appended after translation, so no translation can alter it.
QString AskTextFilePath(QWidget* parent)
{
    TSaveFileRequest request;
    //: save dialog filter name
    request.filter = Translate("KeyWrDialog", "Text files") + QStringLiteral(" (*.txt)");
    request.defaultSuffix = QStringLiteral("txt");
    return Shell().GetSaveFileName(parent, request);
}

}  // namespace kw
