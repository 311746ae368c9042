// SPDX-License-Identifier: MIT
#pragma once
// CBanner: the picture control made into a link to a page of the maker's site. The link
// cursor shows over it; a left click stops the animation for good, opens the target (the
// window text when the target is empty) and tells the owner, which records the click.

#include "controls/LinkControl.h"
#include "controls/PictureEx.h"
#include "platform/ui/DialogTemplate.h"

#include <functional>

namespace kw {

class CBanner : public TLinkControl<CBanner, CPictureEx> {
    Q_OBJECT
public:
    explicit CBanner(QWidget* parent = nullptr);
    ~CBanner() override;
    // The banner for a template's picture control; its text becomes the window text.
    static QWidget* FromTemplate(const TControlTemplate& control, QWidget* parent);

    // Called after every click has opened the target, whatever the desktop did with it.
    void SetClickedHandler(std::function<void()> handler);
    // What a left click does: stop the animation, open the target, report the click.
    void Activate() override;
    // A picture has no text: the page it opens names it.
    QString LinkText() const override;

private:
    std::function<void()> m_Clicked;
};

}  // namespace kw
