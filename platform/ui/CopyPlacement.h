// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/InstanceSlot.h"

#include <optional>

class QWidget;

namespace kw {

// Places a top-level window, just shown where it was centred, so that copies of the program
// started meanwhile do not open exactly over each other: copy n opens n steps lower and to the
// right, as far as the screen allows. slot holds the window's copy number from its first
// showing on, for as long as the window lives.
void PlaceAmongCopies(QWidget& window, std::optional<CInstanceSlot>& slot);

}  // namespace kw
