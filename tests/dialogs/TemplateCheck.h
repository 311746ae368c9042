// SPDX-License-Identifier: MIT
#pragma once
// Checks that a dialog's window and controls are what its template says: a fixed-size window
// with a close box only, and one widget per entry, in template order, at its place with its text.

#include "platform/ui/Dialog.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <span>

namespace kw::test {

struct TExpectedControl {
    int id;  // 0: not addressed by the dialog
    QString text;
    int x, y, w, h;      // dialog units
    QSize ownSize = {};  // a control that takes its picture's size keeps only its place
};

inline void ExpectFixedWindow(CDialog& dialog, const QString& caption, int w, int h)
{
    const QDialog* window = dialog.Window();
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_EQ(window->size(), QSize(dialog.Units().ToPixelsX(w), dialog.Units().ToPixelsY(h)));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "no sizing border";
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// The dialog's widgets in template order.
inline QList<QWidget*> ExpectControls(CDialog& dialog, std::span<const TExpectedControl> expected)
{
    const CDialogUnits& units = dialog.Units();
    QList<QWidget*> created;
    for (QWidget* child :
         dialog.Window()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            created.push_back(child);
    EXPECT_EQ(created.size(), static_cast<qsizetype>(expected.size()))
        << "one widget per template entry";
    if (created.size() != static_cast<qsizetype>(expected.size()))
        return created;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TExpectedControl& c = expected[i];
        QWidget* widget = created[static_cast<qsizetype>(i)];
        if (c.id != 0) {
            EXPECT_EQ(widget, dialog.GetDlgItem(c.id)) << i;
        }
        const QRect place = units.ToPixels(c.x, c.y, c.w, c.h);
        EXPECT_EQ(widget->geometry(),
                  c.ownSize.isEmpty() ? place : QRect(place.topLeft(), c.ownSize))
            << i;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            text = edit->text();
        EXPECT_EQ(text, c.text) << i;
    }
    return created;
}

}  // namespace kw::test
