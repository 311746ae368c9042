// SPDX-License-Identifier: MIT
// The checks that guard exact counts and draws stay on in every build: a broken invariant stops
// the program with an internal error instead of returning a wrong password or looping forever.
#include "generator/Check.h"
#include "generator/BigCount.h"
#include "generator/RandomSource.h"
#include "generator/UniformIndex.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kw {
namespace {

constexpr const char* kInternalError = "internal error";

// A source stuck on one byte, as a broken device might be: every draw of a rejection loop that
// refuses that byte is refused again.
class CStuckRandom final : public IRandomSource {
public:
    std::uint8_t NextByte() override { return 0xFF; }
};

TEST(CheckDeathTest, AFailedCheckStopsTheProgram)
{
    EXPECT_DEATH(KW_CHECK(1 + 1 == 3), "internal error: 1 \\+ 1 == 3 failed");
}

TEST(CheckDeathTest, ACountTakenBelowZeroStops)
{
    // Within one limb, across limbs, and by a larger number of limbs.
    EXPECT_DEATH(CBigCount(3) -= CBigCount(5), kInternalError);
    EXPECT_DEATH(CBigCount(1ull << 40) -= CBigCount((1ull << 40) + 1), kInternalError);
    EXPECT_DEATH(CBigCount(7) -= CBigCount(1ull << 40), kInternalError);
    CBigCount left(1ull << 40);
    left -= CBigCount(1ull << 40);
    EXPECT_TRUE(left.IsZero());
}

TEST(CheckDeathTest, DrawingBelowZeroStopsInsteadOfLooping)
{
    CStuckRandom random;
    const CBigCount ends[] = {CBigCount(), CBigCount()};
    EXPECT_DEATH(CBigCount::DrawInterval(random, ends, 2), kInternalError);
    EXPECT_DEATH(CBigCount().DrawBelow(random), kInternalError);
}

TEST(CheckDeathTest, AStuckRandomSourceStopsEveryRejectionLoop)
{
    // 0xFF is refused each time: above the last index kept below 129, and above 129 itself.
    CStuckRandom random;
    EXPECT_DEATH(CUniformIndex(129).Draw(random), kInternalError);
    EXPECT_DEATH(CBigCount(129).DrawBelow(random), kInternalError);
    const CBigCount ends[] = {CBigCount(64), CBigCount(129)};
    EXPECT_DEATH(CBigCount::DrawInterval(random, ends, 2), kInternalError);
}

}  // namespace
}  // namespace kw
