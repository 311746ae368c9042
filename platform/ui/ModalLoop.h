// SPDX-License-Identifier: MIT
#pragma once
// Every modal dialog and message box of the program runs its loop here. One that ends while
// it is the active window hands the activation back to the window that owns it, so that the
// keyboard goes on where the user left it; a window manager left to choose may activate
// nothing, or refuse a window that only asks later.

class QDialog;

namespace kw {

// Shows the dialog modally and waits until it ends (QDialog::exec); returns its result.
int ExecModal(QDialog& dialog);

}  // namespace kw
