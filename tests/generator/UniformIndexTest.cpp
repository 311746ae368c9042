// SPDX-License-Identifier: MIT
// Raw bytes to indices: every index equally often, and the surplus raw values skipped.
#include "generator/UniformIndex.h"
#include "tests/generator/CounterRandom.h"
#include "tests/generator/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace kw {

namespace {

std::uint64_t RawValuesOfWidth(unsigned width)
{
    return std::uint64_t{1} << (8 * width);
}

struct ExhaustiveCase {
    std::size_t bound;
    unsigned width;  // bytes per raw value that this bound needs

    friend void PrintTo(const ExhaustiveCase& row, std::ostream* out)
    {
        *out << "bound " << row.bound;
    }
};

class UniformIndexExhaustive : public testing::TestWithParam<ExhaustiveCase> {};

// Feeds every raw value of the width once, in ascending order: the surplus values (the top
// rawCount % bound) must be skipped and every index must come out rawCount / bound times.
TEST_P(UniformIndexExhaustive, EveryIndexEquallyOftenAndSurplusSkipped)
{
    const auto [bound, width] = GetParam();
    const std::uint64_t rawCount = RawValuesOfWidth(width);
    const std::uint64_t perIndex = rawCount / bound;
    const CUniformIndex uniform(bound);
    CCounterRandom random(width);

    std::vector<std::uint64_t> hits(bound);
    for (std::uint64_t draw = 0; draw < perIndex * bound; ++draw) {
        const std::size_t index = uniform.Draw(random);
        ASSERT_LT(index, bound);
        ++hits[index];
    }
    for (std::size_t i = 0; i < bound; ++i)
        ASSERT_EQ(hits[i], perIndex) << "index " << i;
    EXPECT_EQ(random.Served(), perIndex * bound * width);

    // Every surplus value is read and rejected: the index comes from the raw value after it, 0.
    for (std::uint64_t raw = perIndex * bound; raw < rawCount; ++raw) {
        std::vector<std::uint8_t> bytes(2 * width, 0);
        for (unsigned i = 0; i < width; ++i)
            bytes[i] = static_cast<std::uint8_t>(raw >> (8 * (width - 1 - i)));
        CScriptedRandom scripted(bytes);
        ASSERT_EQ(uniform.Draw(scripted), 0u) << "raw value " << raw;
        ASSERT_EQ(scripted.Served(), bytes.size()) << "raw value " << raw;
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, UniformIndexExhaustive,
                         testing::Values(ExhaustiveCase{2, 1}, ExhaustiveCase{10, 1},
                                         ExhaustiveCase{26, 1}, ExhaustiveCase{80, 1},
                                         ExhaustiveCase{129, 1}, ExhaustiveCase{255, 1},
                                         ExhaustiveCase{256, 1}, ExhaustiveCase{257, 2},
                                         ExhaustiveCase{1000, 2}, ExhaustiveCase{65536, 2},
                                         ExhaustiveCase{65537, 3}),
                         [](const auto& row) { return std::to_string(row.param.bound); });

// Widths too large to walk: the first rejected raw value and the largest one are skipped, and
// the last accepted one gives the top index.
struct BoundaryCase {
    std::size_t bound;
    std::vector<std::uint8_t> bytes;  // two rejected raw values, then the last accepted one

    friend void PrintTo(const BoundaryCase& row, std::ostream* out)
    {
        *out << "bound " << row.bound;
    }
};

class UniformIndexBoundary : public testing::TestWithParam<BoundaryCase> {};

TEST_P(UniformIndexBoundary, LastAcceptedRawValueGivesTopIndex)
{
    CScriptedRandom random(GetParam().bytes);
    EXPECT_EQ(CUniformIndex(GetParam().bound).Draw(random), GetParam().bound - 1);
    EXPECT_EQ(random.Served(), GetParam().bytes.size());
}

// 3 * 2^30 leaves a surplus of 2^30 in 32 bits: raw values from 0xC0000000 up are rejected.
// 3 * 2^62 does the same in 64 bits.
INSTANTIATE_TEST_SUITE_P(
    WideBounds, UniformIndexBoundary,
    testing::Values(BoundaryCase{std::size_t{3} << 30,
                                 {0xC0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xBF, 0xFF, 0xFF, 0xFF}},
                    BoundaryCase{std::size_t{3} << 62,
                                 {0xC0, 0,    0,    0,    0,    0,    0,    0,
                                  0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                  0xBF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}),
    [](const auto& row) { return "Bits" + std::to_string(row.param.bytes.size() / 3 * 8); });

TEST(UniformIndex, SingleEntryNeedsNoRandomBytes)
{
    CScriptedRandom random({});
    EXPECT_EQ(CUniformIndex(1).Draw(random), 0u);
    EXPECT_EQ(random.Served(), 0u);
}

}  // namespace

}  // namespace kw
