// SPDX-License-Identifier: MIT
#pragma once
#include <QFont>
#include <QRect>

namespace kw {

// Converts dialog units to pixels for one dialog font: 4 horizontal units are the font's
// average character width, 8 vertical units its height, as the templates were laid out for.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);
    // From base units measured elsewhere (each at least 1).
    CDialogUnits(int baseX, int baseY);
    int BaseX() const { return m_BaseX; }
    int BaseY() const { return m_BaseY; }
    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(int x, int y, int w, int h) const;

private:
    int m_BaseX;
    int m_BaseY;
};

}  // namespace kw
