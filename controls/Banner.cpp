// SPDX-License-Identifier: MIT
#include "controls/Banner.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

namespace kw {

CBanner::CBanner(QWidget* parent) : CPictureEx(parent)
{
    CLinkTarget::MakeKeyboardReachable(*this);
}

CBanner::~CBanner() = default;

QWidget* CBanner::FromTemplate(const TControlTemplate& control, QWidget* parent)
{
    auto* banner = new CBanner(parent);
    banner->setWindowTitle(QString::fromUtf16(control.text));
    return banner;
}

void CBanner::SetLinkCursor(const QCursor& cursor)
{
    setCursor(cursor);
}

void CBanner::SetTarget(QString target)
{
    m_Link.Set(*this, std::move(target));
}

void CBanner::SetClickedHandler(std::function<void()> handler)
{
    m_Clicked = std::move(handler);
}

void CBanner::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        Activate();
}

void CBanner::keyPressEvent(QKeyEvent* event)
{
    if (!CLinkTarget::IsActivationKey(*event)) {
        CPictureEx::keyPressEvent(event);
        return;
    }
    event->accept();
    Activate();
}

void CBanner::paintEvent(QPaintEvent* event)
{
    CPictureEx::paintEvent(event);
    CLinkTarget::DrawFocusFrame(*this);
}

void CBanner::Activate()
{
    // The worker is over before the page opens; nothing restarts it.
    StopAnimation();
    m_Link.Open(windowTitle());
    if (m_Clicked)
        m_Clicked();
}

}  // namespace kw
