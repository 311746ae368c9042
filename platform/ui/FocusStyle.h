// SPDX-License-Identifier: MIT
#pragma once
// The desktop's style, with the keyboard focus shown on every control that takes it. Qt's own
// Fusion marks the default button the same whether it has the focus or not, and draws no focus
// on a list without rows: there a keyboard user cannot tell where the keys go.

namespace kw {

// Wraps the application's style, once per application object; later calls do nothing.
void InstallFocusStyle();

}  // namespace kw
