// SPDX-License-Identifier: MIT
#pragma once
// What the banner and the link share: the address a click opens and the underlined copy of
// the parent's font that marks the control as a link (the control holds it).

#include <QString>

class QKeyEvent;
class QWidget;

namespace kw {

class CLinkTarget {
public:
    // Stores the address and gives the control an underlined copy of its parent's font (the
    // control's own font when it has no parent yet), redrawn at once.
    void Set(QWidget& control, QString target);
    const QString& Target() const { return m_Target; }
    // Hands the target to the desktop, or `fallback` (the control's own text) when the target
    // is empty. What the desktop did is not looked at.
    void Open(const QString& fallback) const;

    // Space or Enter, which act on a link as a click does.
    static bool IsActivationKey(const QKeyEvent& event);
    // A dotted frame round a control that has the focus.
    static void DrawFocusFrame(QWidget& control);

private:
    QString m_Target;
};

}  // namespace kw
