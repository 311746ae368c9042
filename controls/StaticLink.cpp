// SPDX-License-Identifier: MIT
#include "controls/StaticLink.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

namespace kw {

CStaticLink::CStaticLink(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CLinkTarget::MakeKeyboardReachable(*this);
}

CStaticLink::~CStaticLink() = default;

QWidget* CStaticLink::FromTemplate(const TControlTemplate& control, QWidget* parent)
{
    auto* link = new CStaticLink(parent);
    link->setText(QString::fromUtf16(control.text));
    return link;
}

void CStaticLink::SetLinkCursor(const QCursor& cursor)
{
    setCursor(cursor);
}

void CStaticLink::SetTarget(QString target)
{
    m_Link.Set(*this, std::move(target));
}

void CStaticLink::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Activate();
    event->accept();
}

void CStaticLink::keyPressEvent(QKeyEvent* event)
{
    if (!CLinkTarget::IsActivationKey(*event)) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    Activate();
}

void CStaticLink::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    CLinkTarget::DrawFocusFrame(*this);
}

void CStaticLink::Activate()
{
    m_Link.Open(text());
}

}  // namespace kw
