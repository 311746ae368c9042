// SPDX-License-Identifier: MIT
// Commands whose work is still to come: each does nothing yet.
#include "app/KeyWrDlg.h"

namespace kw {

void CKeyWrDlg::OnAbout() {}

}  // namespace kw
