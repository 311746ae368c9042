// SPDX-License-Identifier: MIT
#include "platform/ui/DialogUnits.h"

#include <QFontMetricsF>
#include <cmath>

namespace kw {

CDialogUnits::CDialogUnits(const QFont& font)
{
    const QFontMetricsF metrics(font);
    // The average width is measured over the 52 letters.
    const qreal width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The floor of 1 keeps a font that reports no widths from collapsing the layout.
    m_BaseX = std::max<qreal>(width / 52, 1);
    m_BaseY = std::max(QFontMetrics(font).height(), 1);
}

CDialogUnits::CDialogUnits(int baseX, int baseY)
    : m_BaseX(baseX < 1 ? 1 : baseX)
    , m_BaseY(baseY < 1 ? 1 : baseY)
{}

int CDialogUnits::ToPixelsX(int units) const
{
    return static_cast<int>(std::lround(units * m_BaseX / 4));
}

int CDialogUnits::ToPixelsY(int units) const
{
    // Rounded units * base / 8, halves away from zero.
    const long long p = static_cast<long long>(units) * m_BaseY;
    // Division truncates toward zero, so half the divisor goes on first: 12 gives 16 / 8 = 2, -12
    // gives -2.
    return static_cast<int>((p >= 0 ? p + 4 : p - 4) / 8);
}

QRect CDialogUnits::ToPixels(int x, int y, int w, int h) const
{
    const int left = ToPixelsX(x);
    const int top = ToPixelsY(y);
    // Sizes are differences of rounded edges, so adjoining controls meet: at base 6, x = 1, w = 1
    // gives 3 - 2 = 1, not ToPixelsX(1) = 2.
    return {left, top, ToPixelsX(x + w) - left, ToPixelsY(y + h) - top};
}

void CDialogUnits::Widen(qreal factor)
{
    // Successive calls compound; smaller factors never narrow the unit.
    if (factor > 1)
        m_BaseX *= factor;
}

}  // namespace kw
