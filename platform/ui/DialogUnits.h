// SPDX-License-Identifier: MIT
#pragma once
#include <QFont>
#include <QRect>

namespace kw {

// Converts dialog units to pixels for one dialog font: 4 horizontal units are the font's
// average character width, 8 vertical units its height, as the templates were laid out for.
// The average width is kept as a fraction, so that a font of fractional size (a screen of 120
// or 144 dots per inch) keeps the template's proportions, and rectangles are converted edge by
// edge, so that a control inside its dialog in units stays inside it in pixels.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);
    // From base units measured elsewhere (each at least 1).
    CDialogUnits(int baseX, int baseY);
    qreal BaseX() const { return m_BaseX; }
    int BaseY() const { return m_BaseY; }
    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(int x, int y, int w, int h) const;
    // Stretches the horizontal unit, for a font whose texts need more room than their average
    // character width promises.
    void Widen(qreal factor);

private:
    qreal m_BaseX;
    int m_BaseY;
};

}  // namespace kw
