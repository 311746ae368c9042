// SPDX-License-Identifier: MIT
#pragma once
// Every widget a screen reader walks to in a dialog window: the controls and the arrows inside
// the up-down controls. Windows of their own (menus, tips) are not part of it.

#include <QAbstractButton>
#include <QList>
#include <QWidget>

namespace kw::test {

inline QList<QWidget*> SpokenWidgets(QWidget* window)
{
    QList<QWidget*> widgets;
    for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow())
            continue;
        widgets << w;
        for (QAbstractButton* inner : w->findChildren<QAbstractButton*>())
            widgets << inner;
    }
    return widgets;
}

}  // namespace kw::test
