// SPDX-License-Identifier: MIT
#pragma once
// What makes a control a web link, whatever control it is: the link cursor, the target with its
// underlined font, the left click (a double click adds nothing to it), and the keyboard (Tab
// reaches it, though it never takes the focus when the dialog opens or from a click; Space or Enter
// acts as a click; a dotted frame shows the focus), and a screen reader's link with a press
// action. `Derived::Activate` is what a click does, `Derived::LinkText` its name by default.

#include "controls/LinkAccessible.h"
#include "controls/LinkTarget.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

namespace kw {

template <class Derived, class Base>
class TLinkControl : public Base, public ILinkActivation {
public:
    explicit TLinkControl(QWidget* parent) : Base(parent)
    {
        this->setFocusPolicy(Qt::TabFocus);
        InstallLinkAccessibility();
    }

    // The cursor shown while the mouse is over the control; the default one until then.
    void SetLinkCursor(const QCursor& cursor) { this->setCursor(cursor); }
    // Call once the control has its parent: the link font is made from the parent's font.
    void SetTarget(QString target) { m_Link.Set(*this, std::move(target)); }
    const QString& Target() const { return m_Link.Target(); }

protected:
    // The press goes no further than the control.
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        if (event->button() == Qt::LeftButton)
            static_cast<Derived*>(this)->Activate();
    }
    // Qt sends the second press of a double click as a double click, and QWidget's default
    // handling passes that on as one more press: taken here, a double click opens one page.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!CLinkTarget::IsActivationKey(*event)) {
            Base::keyPressEvent(event);
            return;
        }
        event->accept();
        static_cast<Derived*>(this)->Activate();
    }
    void paintEvent(QPaintEvent* event) override
    {
        Base::paintEvent(event);
        CLinkTarget::DrawFocusFrame(*this);
    }
    // Hands the target, or `fallback` when it is empty, to the desktop.
    void OpenTarget(const QString& fallback) const { m_Link.Open(fallback); }

private:
    CLinkTarget m_Link;
};

}  // namespace kw
