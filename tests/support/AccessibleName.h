// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader is told a widget is called.

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace kw::test {

inline QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* face = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return face ? face->text(QAccessible::Name) : QString();
}

}  // namespace kw::test
