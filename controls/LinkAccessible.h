// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader learns of a link control: that it is a link, what it is called (its
// accessible name, or the link's own text when it has none), and a press action that does what
// a left click does, so a reader that cannot click still opens the page.

#include <QString>

namespace kw {

// The side of a link control that its accessible face reaches.
class ILinkActivation {
public:
    // What a left click does.
    virtual void Activate() = 0;
    // The name to give when the control has no accessible name of its own.
    virtual QString LinkText() const = 0;

protected:
    ~ILinkActivation() = default;
};

// Makes every widget that is also an ILinkActivation known to Qt's accessibility as a link.
// Once per process; a later call does nothing.
void InstallLinkAccessibility();

}  // namespace kw
