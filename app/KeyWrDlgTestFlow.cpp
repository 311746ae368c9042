// SPDX-License-Identifier: MIT
// The memorisation test, started from the Test button and from the password list.
#include "app/KeyWrApp.h"
#include "app/KeyWrDlg.h"
#include "app/PasswordRows.h"

#include "dialogs/TestPasswordDlg.h"

namespace kw {

void CKeyWrDlg::OnTest()
{
    CTestPasswordDlg dialog;
    const int first = m_PasswordList->GetNextSelectedRow(-1);
    if (first == -1) {
        WarnNothingSelected();
        return;
    }
    dialog.m_Password = m_Rows->Text(first).ToString();
    dialog.ShowPassword = ShowPassword;
    dialog.m_ReadBannerClicked = [] { return theSettings.ReadBannerClicked(); };
    dialog.m_OnBannerClicked = [] { theSettings.SetBannerClicked(); };
    dialog.DoModal();
    // Whichever way the test ended, the box keeps its last state for the next one.
    ShowPassword = dialog.ShowPassword;
}

}  // namespace kw
