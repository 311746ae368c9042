// SPDX-License-Identifier: MIT
#pragma once
// Left double clicks as Qt hands them to a widget: press, release, then the second press comes
// as a double click, then its release.

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace kw::test {

// The four events sent straight to the widget, which need not be shown.
inline void DoubleClickEvents(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

// Two quick clicks given to the shown window over the widget's centre: Qt itself turns the
// second press into the double click, as it does for the desktop's clicks.
inline void DoubleClickOnWindow(QWidget* widget)
{
    QWidget* window = widget->window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                       widget->mapTo(window, widget->rect().center()));
}

}  // namespace kw::test
