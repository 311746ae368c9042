// SPDX-License-Identifier: MIT
#pragma once

namespace kw {

class CKeyWrDlg;

// Makes the Generate button's tool tip tell the strength of one password of the options that
// the dialog's controls show ("Each password: 28.2 bits of entropy (guessing floor 28.2 bits)"),
// and keeps it so whenever an option changes. Call once the controls exist; the connections
// end with the dialog's window.
void AttachStrengthTip(CKeyWrDlg& dialog);

}  // namespace kw
