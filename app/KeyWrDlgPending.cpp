// SPDX-License-Identifier: MIT
// Commands whose work is still to come: each does nothing yet.
#include "app/KeyWrDlg.h"

namespace kw {

void CKeyWrDlg::OnAbout() {}
void CKeyWrDlg::OnClear() {}
void CKeyWrDlg::OnTest() {}
void CKeyWrDlg::OnListDoubleClick() {}
void CKeyWrDlg::OnCopy() {}
void CKeyWrDlg::OnListReturn() {}
void CKeyWrDlg::OnListRightClick() {}
void CKeyWrDlg::OnCopyCommand() {}

}  // namespace kw
