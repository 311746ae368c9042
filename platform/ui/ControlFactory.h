// SPDX-License-Identifier: MIT
#pragma once
#include "platform/ui/DialogTemplate.h"

class QWidget;

namespace kw {

// The standard widget for one template entry, as a child of the dialog window, with its
// text, focus policy and styles; the caller places it.
// The control's text is shown in the user's language, looked up under context.
QWidget* CreateStandardControl(const TControlTemplate& control, QWidget* parent,
                               const char* context);

}  // namespace kw
