// SPDX-License-Identifier: MIT
#pragma once

#include "cli/StartChoice.h"

namespace kw {

// The one line, in the user's language, for a window without a display; returns kExitNoDisplay.
int ReportNoDisplay(const TStart& start);

}  // namespace kw
