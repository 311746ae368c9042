// SPDX-License-Identifier: MIT
#pragma once
// On Wayland, Qt sets the pointer's cursor to that of each window it shows, and a tool tip has
// the arrow: once a tip shows, the pointer over a link turns from a hand into an arrow. Each tip
// is given the cursor of the control under the pointer before it shows.

namespace kw {

// Once per application object, on Wayland only; later calls do nothing.
void InstallToolTipCursor();

}  // namespace kw
