// SPDX-License-Identifier: MIT
#pragma once
// The smallest dialog of the layer's tests: OK alone, the default button.

#include "platform/ui/DialogTemplate.h"

namespace kw {

inline constexpr TControlTemplate kOkDialogControls[] = {
    {1, ControlKind::DefPushButton, u"OK", 60, 60, 40, 14, kTabStop},
};
inline constexpr TDialogTemplate kOkDialogTemplate{
    901, u"Dialog", 120, 80, u"MS Sans Serif", 8, false, true, kOkDialogControls};

}  // namespace kw
