// SPDX-License-Identifier: MIT
#include "controls/LinkTarget.h"

#include "platform/ui/Shell.h"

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
    m_Font = font;
    control.setFont(m_Font);
    control.update();
}

void CLinkTarget::Open(const QString& fallback) const
{
    Shell().ShellOpen(m_Target.isEmpty() ? fallback : m_Target);
}

}  // namespace kw
