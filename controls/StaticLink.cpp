// SPDX-License-Identifier: MIT
#include "controls/StaticLink.h"

namespace kw {

CStaticLink::CStaticLink(QWidget* parent) : TLinkControl(parent)
{
    // Plain text keeps markup characters in the caption literal, since a QLabel otherwise guesses
    // the format.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

CStaticLink::~CStaticLink() = default;

QWidget* CStaticLink::FromTemplate(const TControlTemplate& control, QWidget* parent)
{
    auto* link = new CStaticLink(parent);
    link->setText(QString::fromUtf16(control.text));
    return link;
}

void CStaticLink::Activate()
{
    // The caption goes along as the address for a link without a target.
    OpenTarget(text());
}

}  // namespace kw
