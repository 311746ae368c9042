// SPDX-License-Identifier: MIT
#pragma once

#include "generator/BigCount.h"
#include "generator/PasswordRules.h"

namespace kw {

// How many different passwords the draw of plan (Outcome Draw) can give: texts, not draws, so
// an entry listed twice counts once; with everyClass only those that hold every chosen class.
// The text of a failed first character is left out: the command line draws again instead.
// Counted exactly, by place and by what the rules and the classes look at so far.
CBigCount CountPasswords(const TPasswordPlan& plan, bool everyClass);

}  // namespace kw
