// SPDX-License-Identifier: MIT
#include "platform/ui/TextFit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

namespace kw {
namespace {

// Tells whether a control's text fits the area its style leaves for it. TextShownWhole finds the
// text and that area for each kind of control, and Fits measures the text in the control's font; a
// group box is judged by its title's rectangle instead.
bool Fits(const QWidget& control, const QString& text, const QRect& room)
{
    if (text.isEmpty())
        return true;
    QString drawn = text;
    // Doubled marks are parked under a control character so that removing the single ones spares
    // them: "R&&D &x" ends as "R&D x".
    drawn.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    drawn.remove(u'&');
    drawn.replace(u'\x01', u'&');
    const QFontMetrics metrics(control.font());
    // The text must fit in both directions, and the area itself must lie inside the control, since
    // a style can return one that sticks out of a control that is too small.
    return metrics.horizontalAdvance(drawn) <= room.width() && metrics.height() <= room.height() &&
           control.rect().contains(room);
}

}  // namespace

bool TextShownWhole(const QWidget& control)
{
    if (const auto* check = qobject_cast<const QCheckBox*>(&control)) {
        QStyleOptionButton option;
        // The style works from the option and not from the widget alone, so state, rectangle and
        // font metrics are copied in before the area is asked for.
        option.initFrom(check);
        option.text = check->text();
        return Fits(control, check->text(),
                    check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check));
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return Fits(
            control, button->text(),
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button));
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        // The style sizes the title's room from the title itself; it must lie within the box.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.textAlignment = box->alignment();
        return box->rect().contains(box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                 QStyle::SC_GroupBoxLabel, box));
    }
    // A label has no style element to ask for; its contents rectangle, inside the frame, is the
    // room.
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return Fits(control, label->text(), label->contentsRect());
    // Other kinds of control are not measured and count as fitting.
    return true;
}

}  // namespace kw
