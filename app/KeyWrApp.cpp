// SPDX-License-Identifier: MIT
#include "app/KeyWrApp.h"

#include "app/GeneratorDlg.h"
#include "app/KeyWrDlg.h"
#include "app/SettingsAtClose.h"

#include "platform/ui/CloseRequests.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace kw {

// Constructed in this order during static initialisation; both live for the whole run.
CKeyWrApp theApp;
CKeyWrSettings theSettings;

bool CKeyWrApp::InitInstance()
{
    // Task bars and docks find the desktop entry, and with it the name and icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(KW_APP_ID));
    AfxEnableControlContainer();
    SetRegistryKey(QString::fromUtf16(kRegistryKey));
    theSettings.Load(Profile());
    if (QCoreApplication::arguments().contains(QStringLiteral("--site-window"))) {
        RunGeneratorDialog(nullptr);
        return false;
    }

    CKeyWrDlg dialog;
    m_pMainWnd = &dialog;
    // A termination signal or the end of the session closes the dialog as its close box does,
    // so what the user set is stored below like after any other close.
    const CCloseRequests closeRequests([&dialog] { CloseAsCloseBox(dialog.Window()); });
    dialog.DoModal();

    m_pMainWnd = nullptr;
    SaveSettingsAtClose(theSettings, Profile());
    return false;
}

}  // namespace kw
