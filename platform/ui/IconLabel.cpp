// SPDX-License-Identifier: MIT
#include "platform/ui/IconLabel.h"

#include <utility>

namespace kw {

// Redraws the icon's pixmap at every resize, passing the label's logical size together with the
// screen's device pixel ratio.
CIconLabel::CIconLabel(QIcon icon, QWidget* parent) : QLabel(parent), m_Icon(std::move(icon))
{
    setAlignment(Qt::AlignCenter);
}

void CIconLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    setPixmap(m_Icon.pixmap(size(), devicePixelRatioF()));
}

}  // namespace kw
