// SPDX-License-Identifier: MIT
#include "platform/ui/IntegerText.h"

#include <climits>
#include <gtest/gtest.h>

namespace kw {
namespace {

struct TScanCase {
    const char* text;
    std::optional<int> expected;
};

class ScanIntegerTest : public ::testing::TestWithParam<TScanCase> {};

TEST_P(ScanIntegerTest, ReadsLikeScanfD)
{
    EXPECT_EQ(ScanInteger(QString::fromUtf8(GetParam().text)), GetParam().expected)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanIntegerTest,
    ::testing::Values(TScanCase{"42", 42}, TScanCase{"  \t\n42", 42}, TScanCase{"-7", -7},
                      TScanCase{"+7", 7}, TScanCase{"007", 7}, TScanCase{"12abc", 12},
                      TScanCase{"12 34", 12}, TScanCase{"", std::nullopt},
                      TScanCase{"   ", std::nullopt}, TScanCase{"abc", std::nullopt},
                      TScanCase{"-", std::nullopt}, TScanCase{"+-3", std::nullopt},
                      TScanCase{"- 3", std::nullopt}, TScanCase{"2147483647", INT_MAX},
                      TScanCase{"-2147483648", INT_MIN}, TScanCase{"4294967296", INT_MAX},
                      TScanCase{"-99999999999", INT_MIN}, TScanCase{"\xd9\xa3", std::nullopt}));

TEST(ScanInteger, LooksAtTheFirst63CharactersOnly)
{
    EXPECT_EQ(ScanInteger(QString(62, u' ') + "5"), 5);
    EXPECT_EQ(ScanInteger(QString(63, u' ') + "5"), std::nullopt);
    EXPECT_EQ(ScanInteger(QString(61, u' ') + "123"), 12);
    EXPECT_EQ(ScanInteger(QString(200, u'9')), INT_MAX);
}

}  // namespace
}  // namespace kw
