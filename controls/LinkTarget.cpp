// SPDX-License-Identifier: MIT
#include "controls/LinkTarget.h"

#include "platform/ui/Shell.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <utility>

namespace kw {

void CLinkTarget::Set(QWidget& control, QString target)
{
    m_Target = std::move(target);
    const QWidget* parent = control.parentWidget();
    QFont font = parent ? parent->font() : control.font();
    // Face, size and weight stay the parent's; the width follows the height.
    font.setStretch(QFont::AnyStretch);
    font.setStyleStrategy(QFont::PreferQuality);
    font.setUnderline(true);
    control.setFont(font);
    control.update();  // also when the font is the one it had
}

void CLinkTarget::Open(const QString& fallback) const
{
    Shell().ShellOpen(m_Target.isEmpty() ? fallback : m_Target);
}

bool CLinkTarget::IsActivationKey(const QKeyEvent& event)
{
    if (event.modifiers() & ~Qt::KeypadModifier)
        return false;
    return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return ||
           event.key() == Qt::Key_Enter;
}

void CLinkTarget::DrawFocusFrame(QWidget& control)
{
    if (!control.hasFocus())
        return;
    // A dotted frame that inverts what lies under it, so it shows on the banner's dark picture
    // as well as on the dialog's face.
    QPainter painter(&control);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(control.rect().adjusted(0, 0, -1, -1));
}

}  // namespace kw
