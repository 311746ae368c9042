// SPDX-License-Identifier: MIT
#include "controls/Banner.h"

#include <utility>

namespace kw {

CBanner::CBanner(QWidget* parent) : TLinkControl(parent) {}

CBanner::~CBanner() = default;

QWidget* CBanner::FromTemplate(const TControlTemplate& control, QWidget* parent)
{
    auto* banner = new CBanner(parent);
    banner->setWindowTitle(QString::fromUtf16(control.text));
    return banner;
}

void CBanner::SetClickedHandler(std::function<void()> handler)
{
    m_Clicked = std::move(handler);
}

void CBanner::Activate()
{
    // The worker is over before the page opens; nothing restarts it.
    StopAnimation();
    OpenTarget(windowTitle());
    if (m_Clicked)
        m_Clicked();
}

QString CBanner::LinkText() const
{
    return Target().isEmpty() ? windowTitle() : Target();
}

}  // namespace kw
