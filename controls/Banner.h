// SPDX-License-Identifier: MIT
#pragma once
// CBanner: the picture control made into a link to a page of the maker's site. The link
// cursor shows over it; a left click stops the animation for good, opens the target (the
// window text when the target is empty) and tells the owner, which records the click.

#include "controls/LinkTarget.h"
#include "controls/PictureEx.h"
#include "platform/ui/DialogTemplate.h"

#include <QCursor>
#include <functional>

namespace kw {

class CBanner : public CPictureEx {
    Q_OBJECT
public:
    explicit CBanner(QWidget* parent = nullptr);
    ~CBanner() override;
    // The banner for a template's picture control; its text becomes the window text.
    static QWidget* FromTemplate(const TControlTemplate& control, QWidget* parent);

    // The cursor shown while the mouse is over the control; the default one until then.
    void SetLinkCursor(const QCursor& cursor);
    // Call once the control has its parent: the link font is made from the parent's font.
    void SetTarget(QString target);
    const QString& Target() const { return m_Link.Target(); }
    // Called after every click has opened the target, whatever the desktop did with it.
    void SetClickedHandler(std::function<void()> handler);
    // What a left click does: stop the animation, open the target, report the click.
    void Activate();

protected:
    // The press goes no further than the banner.
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CLinkTarget m_Link;
    std::function<void()> m_Clicked;
};

}  // namespace kw
