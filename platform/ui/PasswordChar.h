// SPDX-License-Identifier: MIT
#pragma once

class QLineEdit;

namespace kw {

// Masks an edit box with one given character per character typed, or shows its text when the
// character is 0. The text itself is kept either way.
void SetPasswordChar(QLineEdit& edit, char16_t character);

}  // namespace kw
