// SPDX-License-Identifier: MIT
#pragma once

#include "generator/Strength.h"

#include <QString>

namespace kw {

class CKeyWrDlg;

// The sentence of DescribeStrength in the user's language and numbers ("Each password: 28,2
// bits of entropy (guessing floor 28,2 bits)" in German); the command line keeps that one as
// it is, for scripts.
QString DescribeStrengthForUser(const TStrength& strength);

// Makes the Generate button's tool tip tell the strength of one password of the options that
// the dialog's controls show ("Each password: 28.2 bits of entropy (guessing floor 28.2 bits)"),
// and keeps it so whenever an option changes. Call once the controls exist; the connections
// end with the dialog's window.
void AttachStrengthTip(CKeyWrDlg& dialog);

}  // namespace kw
