// SPDX-License-Identifier: MIT
#include "controls/StaticLink.h"

#include <QMouseEvent>
#include <utility>

namespace kw {

CStaticLink::CStaticLink(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

CStaticLink::~CStaticLink() = default;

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
        m_Link.Open(text());
    event->accept();
}

}  // namespace kw
