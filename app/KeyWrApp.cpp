// SPDX-License-Identifier: MIT
#include "app/KeyWrApp.h"

#include "app/KeyWrDlg.h"

namespace kw {

// Constructed in this order during static initialisation; both live for the whole run.
CKeyWrApp theApp;
CKeyWrSettings theSettings;

bool CKeyWrApp::InitInstance()
{
    AfxEnableControlContainer();
    SetRegistryKey(QStringLiteral("Brindlewick"));
    theSettings.Load(Profile());

    CKeyWrDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();

    theSettings.Save(Profile());
    m_pMainWnd = nullptr;
    return false;
}

}  // namespace kw
