// SPDX-License-Identifier: MIT
#pragma once
// Whether a control shows its text whole: the templates were drawn for a narrower face than
// the one fontconfig finds here, so the dialog checks its texts and widens its units if not.

class QWidget;

namespace kw {

// True when the control's text (without mnemonic marks) fits the room its style gives it, or
// when it has no text of its own.
bool TextShownWhole(const QWidget& control);

}  // namespace kw
