// SPDX-License-Identifier: MIT
// Goodness of fit of real passwords from the system source: every pool character equally likely.
#include "tests/generator/ChiSquare.h"
#include "tests/generator/PasswordOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {

namespace {

struct PoolCase {
    const char* name;
    PasswordOptions options;
    std::u16string_view pool;
    double referenceCritical;  // regularized upper incomplete gamma, solved to 30 digits apart
};

const std::u16string kAllFour = std::u16string(kUpperLetters) + std::u16string(kLowerLetters) +
                                std::u16string(kDigits) + std::u16string(kSymbols);

const PoolCase kPools[] = {
    {"Numerals", {.length = 99, .numerals = 1}, kDigits, 44.8109378706878},
    {"LowerCase", {.length = 99, .lower = 1}, kLowerLetters, 73.8945386228681},
    {"AllFourClasses",
     {.length = 99, .upper = 1, .lower = 1, .numerals = 1, .special = 1},
     kAllFour,
     153.706526422919},
};

// About a million characters in all, a third per pool. Each pool's statistic is held against
// its 1e-6 upper-tail critical value, so a sound source fails this test about 3e-6 of the time.
TEST(SystemRandomChiSquare, CharactersAreUniformOverThePool)
{
    constexpr double kFalseAlarm = 1e-6;
    constexpr int kPasswordsPerPool = 3367;  // x 99 characters = 333,333

    for (const PoolCase& c : kPools) {
        SCOPED_TRACE(c.name);
        const int degrees = static_cast<int>(c.pool.size()) - 1;
        const double critical = ChiSquareCritical(degrees, kFalseAlarm);
        ASSERT_NEAR(critical, c.referenceCritical, 1e-6);

        std::vector<long> counts(c.pool.size());
        long total = 0;
        for (int n = 0; n < kPasswordsPerPool; ++n) {
            for (char16_t ch : Generate(c.options)) {
                const std::size_t index = c.pool.find(ch);
                ASSERT_NE(index, std::u16string_view::npos);
                ++counts[index];
                ++total;
            }
        }
        ASSERT_EQ(total, 99L * kPasswordsPerPool);

        const double expected = static_cast<double>(total) / static_cast<double>(c.pool.size());
        double statistic = 0;
        for (long count : counts)
            statistic += (count - expected) * (count - expected) / expected;
        RecordProperty(std::string(c.name) + "ChiSquare", std::to_string(statistic));
        EXPECT_LT(statistic, critical) << "df " << degrees << ", critical " << critical;
    }
}

}  // namespace

}  // namespace kw
