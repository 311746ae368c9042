// SPDX-License-Identifier: MIT
// About, from its button and from the window menu: a fresh modal dialog each time.
#include "app/KeyWrDlg.h"

#include "dialogs/AboutDlg.h"

namespace kw {

void CKeyWrDlg::OnAbout()
{
    CAboutDlg dialog;
    dialog.DoModal();
}

}  // namespace kw
