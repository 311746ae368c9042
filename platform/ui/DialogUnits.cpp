// SPDX-License-Identifier: MIT
#include "platform/ui/DialogUnits.h"

#include <QFontMetrics>

namespace kw {
namespace {
// Rounded a * b / c, as the template coordinates have always been scaled.
int MulDiv(int a, int b, int c)
{
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>((p >= 0 ? p + c / 2 : p - c / 2) / c);
}
}  // namespace

CDialogUnits::CDialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    // The average width is measured over the 52 letters, rounded to the nearest pixel.
    const int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_BaseX = (width / 26 + 1) / 2;
    m_BaseY = metrics.height();
    if (m_BaseX < 1)
        m_BaseX = 1;
    if (m_BaseY < 1)
        m_BaseY = 1;
}

CDialogUnits::CDialogUnits(int baseX, int baseY)
    : m_BaseX(baseX < 1 ? 1 : baseX)
    , m_BaseY(baseY < 1 ? 1 : baseY)
{}

int CDialogUnits::ToPixelsX(int units) const
{
    return MulDiv(units, m_BaseX, 4);
}
int CDialogUnits::ToPixelsY(int units) const
{
    return MulDiv(units, m_BaseY, 8);
}

QRect CDialogUnits::ToPixels(int x, int y, int w, int h) const
{
    return {ToPixelsX(x), ToPixelsY(y), ToPixelsX(w), ToPixelsY(h)};
}

}  // namespace kw
