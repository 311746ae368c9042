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

TEST(DialogUnits, BaseUnitsBelowOneCountAsOne)
{
    const CDialogUnits units(0, -3);
    EXPECT_EQ(units.BaseX(), 1);
    EXPECT_EQ(units.BaseY(), 1);
    EXPECT_EQ(units.ToPixelsX(8), 2);
}

}  // namespace
}  // namespace kw
