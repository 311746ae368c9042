// SPDX-License-Identifier: MIT
// Dialog units to pixels: a quarter of the base width and an eighth of the base height, rounded
// half away from zero. Expected pixels are worked out by hand.
#include "platform/ui/DialogUnits.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

struct TRounding {
    const char* rule;
    int base;
    int units;
    int pixelsX;  // units * base / 4
    int pixelsY;  // units * base / 8
};

const TRounding kRoundings[] = {
    {"whole base", 8, 4, 8, 4},
    {"exact quarter", 8, 1, 2, 1},
    {"quarters round to nearest", 7, 1, 2, 1},         // 1.75, 0.875
    {"half rounds up", 7, 2, 4, 2},                    // 3.5, 1.75
    {"below half rounds down", 7, 3, 5, 3},            // 5.25, 2.625
    {"eighths of the height", 13, 4, 13, 7},           // 13, 6.5
    {"template width at 96 dpi", 7, 312, 546, 273},    // 546, 273
    {"template height at 96 dpi", 13, 247, 803, 401},  // 802.75, 401.375
    {"120 dpi base", 9, 6, 14, 7},                     // 13.5, 6.75
    {"zero", 7, 0, 0, 0},
    {"negative half rounds away from zero", 7, -2, -4, -2},  // -3.5, -1.75
};

TEST(DialogUnits, ScalesEachAxisByItsBaseAndRoundsHalfAwayFromZero)
{
    for (const TRounding& row : kRoundings) {
        SCOPED_TRACE(row.rule);
        const CDialogUnits units(row.base, row.base);
        EXPECT_EQ(units.ToPixelsX(row.units), row.pixelsX);
        EXPECT_EQ(units.ToPixelsY(row.units), row.pixelsY);
    }
}

// Converted edge by edge, a control that ends at its dialog's edge in units ends there in pixels:
// sizes rounded on their own would put this one at 263 + 284 = 547, outside a 546 wide dialog.
TEST(DialogUnits, RectanglesAreConvertedEdgeByEdge)
{
    const CDialogUnits units(7, 13);
    const QRect rect = units.ToPixels(150, 100, 162, 147);  // 262.5 .. 546, 162.5 .. 401.375
    EXPECT_EQ(rect.left(), 263);
    EXPECT_EQ(rect.left() + rect.width(), units.ToPixelsX(312));
    EXPECT_EQ(rect.left() + rect.width(), 546);
    EXPECT_EQ(rect.top(), 163);
    EXPECT_EQ(rect.top() + rect.height(), units.ToPixelsY(247));
}

TEST(DialogUnits, WideningStretchesOnlyTheHorizontalUnit)
{
    CDialogUnits units(8, 16);
    units.Widen(1.25);
    EXPECT_EQ(units.ToPixelsX(4), 10);
    EXPECT_EQ(units.ToPixelsY(8), 16);
    units.Widen(0.5);  // never narrower than the font's own
    EXPECT_EQ(units.ToPixelsX(4), 10);
}

TEST(DialogUnits, BaseUnitsBelowOneCountAsOne)
{
    const CDialogUnits units(0, -3);
    EXPECT_EQ(units.BaseX(), 1);
    EXPECT_EQ(units.BaseY(), 1);
    EXPECT_EQ(units.ToPixelsX(8), 2);
}

}  // namespace
}  // namespace kw
