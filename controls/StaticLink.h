// SPDX-License-Identifier: MIT
#pragma once
// CStaticLink: a static text made into a web link. Its text is underlined, the link cursor
// shows over it, and a left click opens its target (its own text when the target is empty).

#include "controls/LinkControl.h"
#include "platform/ui/DialogTemplate.h"

#include <QLabel>

namespace kw {

class CStaticLink : public TLinkControl<CStaticLink, QLabel> {
    Q_OBJECT
public:
    explicit CStaticLink(QWidget* parent = nullptr);
    ~CStaticLink() override;
    // The link for a template's static text control, showing its text.
    static QWidget* FromTemplate(const TControlTemplate& control, QWidget* parent);

    // What a left click does: open the target.
    void Activate() override;
    QString LinkText() const override { return text(); }
};

}  // namespace kw
