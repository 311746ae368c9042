// SPDX-License-Identifier: MIT
#pragma once
// CStaticLink: a static text made into a web link. Its text is underlined, the link cursor
// shows over it, and a left click opens its target (its own text when the target is empty).

#include "controls/LinkTarget.h"
#include "platform/ui/DialogTemplate.h"

#include <QCursor>
#include <QLabel>
#include <optional>

namespace kw {

class CStaticLink : public QLabel {
    Q_OBJECT
public:
    explicit CStaticLink(QWidget* parent = nullptr);
    ~CStaticLink() override;
    // The link for a template's static text control, showing its text.
    static QWidget* FromTemplate(const TControlTemplate& control, QWidget* parent);

    // The cursor shown while the mouse is over the control; the default one until then.
    void SetLinkCursor(const QCursor& cursor);
    // Call once the control has its parent: the link font is made from the parent's font.
    void SetTarget(QString target);
    const QString& Target() const { return m_Link.Target(); }
    // What a left click does: open the target.
    void Activate();

protected:
    // Opens the target; the press goes no further.
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CLinkTarget m_Link;
};

}  // namespace kw
