// SPDX-License-Identifier: MIT
#pragma once
#include <QString>

class QWidget;

namespace kw {

// The text as drawn: a single '&' marks the mnemonic and takes no room, "&&" is one '&'.
QString WithoutMnemonic(const QString& text);

// Pixels that a control lacks to show its whole text, plus `gap` pixels kept clear after it,
// in the room its style leaves for the text (beside a check box's box, inside a button's
// frame); 0 when it fits, and for a control without a text of its own.
int TextShortfall(const QWidget& control, int gap);

}  // namespace kw
