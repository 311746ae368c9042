// SPDX-License-Identifier: MIT
#pragma once
// A static icon: one of the program's icons, drawn from its rendering nearest the control's size
// on the screen it is on, again whenever that size changes.

#include <QIcon>
#include <QLabel>

namespace kw {

class CIconLabel : public QLabel {
    Q_OBJECT
public:
    CIconLabel(QIcon icon, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QIcon m_Icon;
};

}  // namespace kw
