// SPDX-License-Identifier: MIT
#pragma once
// Accessible names for a dialog's controls, so a screen reader can speak every one of them:
// - buttons, check boxes, group boxes and labels are named by their own text;
// - an edit box takes the label just before it in template order as its buddy, and so that
//   label's text as its name (Qt reads a buddy's text for an unnamed control);
// - up-down arrows are named after the box they step;
// - anything else is named by the dialog's table of accessible texts, which also overrides.

#include "platform/ui/DialogTemplate.h"

#include <QAccessible>
#include <span>

class QWidget;

namespace kw {

// widgets[i] is the control made from tpl.controls[i].
void ApplyAccessibleTexts(const TDialogTemplate& tpl, std::span<QWidget* const> widgets);

// Hands factory to Qt's accessibility once per process, however often it is called.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);

}  // namespace kw
