// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader learns of a check box, as Qt tells it, except that its toggle action
// clicks the box as Space does. Qt's own toggle changes the mark without a click, so the dialog
// never hears of it: the box looks ticked while what it governs stays as it was.

namespace kw {

// Once per process; a later call does nothing.
void InstallCheckBoxAccessibility();

}  // namespace kw
