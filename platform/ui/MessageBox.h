// SPDX-License-Identifier: MIT
#pragma once
// The desktop's message box for the shell: the buttons and icon named by MessageBoxFlags, run
// modally over its owner.

class QString;
class QWidget;

namespace kw {

// Shows the box and waits for the answer: IDOK, IDYES, IDNO, or IDCANCEL for Cancel and for a
// box closed without an answer.
int RunMessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags);

}  // namespace kw
