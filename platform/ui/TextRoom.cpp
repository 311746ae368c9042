// SPDX-License-Identifier: MIT
#include "platform/ui/TextRoom.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace kw {

// Measures by how many pixels a control is too narrow for its text. TextShortfall picks the text
// and the room by the kind of control, using WithoutMnemonic to drop the marks from buttons, check
// boxes and group titles, and ButtonTextRoom to ask the style for the space.
QString WithoutMnemonic(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after a mark is copied unseen, so "&&" yields one '&'. A mark at the very
        // end has nothing to announce and stays: "A&&B &C&" becomes "A&B C&".
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

namespace {

int ButtonTextRoom(const QAbstractButton& button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    // A style may draw a wider frame around the default button, which leaves less room for its
    // text.
    if (const auto* push = qobject_cast<const QPushButton*>(&button); push && push->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    return button.style()->subElementRect(contents, &option, &button).width();
}

}  // namespace

int TextShortfall(const QWidget& control, int gap)
{
    QString text;
    int room = 0;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        text = label->text();
        // The contents rectangle leaves out the frame but not the label's margin, which is taken
        // off on both sides.
        room = label->contentsRect().width() - 2 * label->margin();
    } else if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
        text = WithoutMnemonic(box->text());
        room = ButtonTextRoom(*box, QStyle::SE_CheckBoxContents);
    } else if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        text = WithoutMnemonic(button->text());
        room = ButtonTextRoom(*button, QStyle::SE_PushButtonContents);
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        text = WithoutMnemonic(group->title());
        room = group->width();
    }
    // Without this, an empty text would still be charged for the gap.
    if (text.isEmpty())
        return 0;
    const int need = QFontMetrics(control.font()).horizontalAdvance(text) + gap;
    // A text of 80 pixels with a gap of 4 in a room of 70 lacks 14; in a room of 90 the difference
    // is negative and becomes 0.
    return std::max(0, need - room);
}

}  // namespace kw
