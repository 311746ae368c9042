// SPDX-License-Identifier: MIT
#pragma once
// What a dialog must keep at any screen resolution: every control inside the client area, and
// every text of a label, check box, button and group box whole within its control.

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>

namespace kw::test {

// The text as drawn: without the mnemonic marks.
inline QString DrawnText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// One line per control that breaks a rule; empty when the dialog is sound.
inline QStringList LayoutFaults(const QDialog& window)
{
    QStringList faults;
    const QRect client = window.rect();
    const auto fault = [&faults](const QWidget* w, const QString& what) {
        faults << QStringLiteral("%1 \"%2\": %3")
                      .arg(w->metaObject()->className(), w->objectName(), what);
    };
    for (QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || !w->isVisible())
            continue;
        if (!client.contains(w->geometry()))
            fault(w, QStringLiteral("outside the client area"));
        const QFontMetrics metrics(w->font());
        // The room the style leaves for the text, and the text.
        QRect room;
        QString text;
        if (auto* check = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton option;
            option.initFrom(check);
            option.text = check->text();
            room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
            text = check->text();
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            text = button->text();
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            // The style sizes the title's room from the title; the box must hold that room.
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            option.textAlignment = box->alignment();
            const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, box);
            if (!box->rect().contains(title))
                fault(w, QStringLiteral("title \"%1\" reaches beyond the box").arg(box->title()));
            continue;
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            room = label->contentsRect();
            text = label->text();
        }
        if (text.isEmpty())
            continue;
        const QString drawn = DrawnText(text);
        const int width = metrics.horizontalAdvance(drawn);
        if (width > room.width() || metrics.height() > room.height() || !w->rect().contains(room))
            fault(w, QStringLiteral("text \"%1\" needs %2 x %3, has %4 x %5")
                         .arg(drawn)
                         .arg(width)
                         .arg(metrics.height())
                         .arg(room.width())
                         .arg(room.height()));
    }
    return faults;
}

}  // namespace kw::test
