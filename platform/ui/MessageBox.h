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

// The text as the box shows it: each path in it (from a "/" at the start of a word to the next
// white space) may break only after one of its inner "/", never after its first one nor at a
// hyphen or elsewhere within a name; word joiners (U+2060) hold the rest together.
QString KeepPathsWhole(const QString& text);

}  // namespace kw
