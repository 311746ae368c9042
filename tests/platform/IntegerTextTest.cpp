// SPDX-License-Identifier: MIT
#include "platform/ui/IntegerText.h"

#include <climits>
#include <gtest/gtest.h>

namespace kw {
namespace {

// Pairs a text with the int that ScanInteger must return, or nullopt where the scan fails. The
// parameterized suite runs one test per row, and the last test covers the length limit separately.
struct TScanCase {
    const char* rule;  // names the row in the test's output
    const char* text;
    std::optional<int> expected;
};

class ScanIntegerTest : public ::testing::TestWithParam<TScanCase> {};

TEST_P(ScanIntegerTest, ReadsLikeScanfD)
{
    // fromUtf8 joins the two bytes of the non-ASCII row into one character.
    EXPECT_EQ(ScanInteger(QString::fromUtf8(GetParam().text)), GetParam().expected)
        << GetParam().text;
}

// The last argument names each test after its rule, so rules must be unique and hold only letters,
// digits or underscores. 4294967296 is 2^32: cut to 32 bits it would give 0, not INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScanIntegerTest,
    ::testing::Values(
        TScanCase{"Plain", "42", 42}, TScanCase{"LeadingWhiteSpaceSkipped", "  \t\n42", 42},
        TScanCase{"Minus", "-7", -7}, TScanCase{"Plus", "+7", 7},
        TScanCase{"LeadingZeros", "007", 7}, TScanCase{"StopsAtTheFirstNonDigit", "12abc", 12},
        TScanCase{"StopsAtASpace", "12 34", 12}, TScanCase{"EmptyFails", "", std::nullopt},
        TScanCase{"OnlySpacesFail", "   ", std::nullopt},
        TScanCase{"LettersFail", "abc", std::nullopt},
        TScanCase{"LoneSignFails", "-", std::nullopt},
        TScanCase{"TwoSignsFail", "+-3", std::nullopt},
        TScanCase{"SpaceAfterSignFails", "- 3", std::nullopt},
        TScanCase{"IntMax", "2147483647", INT_MAX}, TScanCase{"IntMin", "-2147483648", INT_MIN},
        TScanCase{"AboveIntSaturates", "4294967296", INT_MAX},
        TScanCase{"BelowIntSaturates", "-99999999999", INT_MIN},
        TScanCase{"NonAsciiDigitFails", "\xd9\xa3", std::nullopt}),
    [](const ::testing::TestParamInfo<TScanCase>& row) { return std::string(row.param.rule); });

TEST(ScanInteger, LooksAtTheFirst63CharactersOnly)
{
    // The 5 is character 63, the last one read; one more space hides it, and 61 spaces leave room
    // for only two digits.
    EXPECT_EQ(ScanInteger(QString(62, u' ') + "5"), 5);
    EXPECT_EQ(ScanInteger(QString(63, u' ') + "5"), std::nullopt);
    EXPECT_EQ(ScanInteger(QString(61, u' ') + "123"), 12);
    EXPECT_EQ(ScanInteger(QString(200, u'9')), INT_MAX);
}

}  // namespace
}  // namespace kw
