// SPDX-License-Identifier: MIT
// Passwords that must hold every chosen class: the strength figures against values worked out by
// hand, and the passwords drawn, counted against the generator's own distribution restricted to
// them, both by throwing whole passwords away and by the exact draw. The counting test is shown
// able to fail: filling one character of each class and shuffling fails it.
#include "generator/BigCount.h"
#include "generator/EveryClassDraw.h"
#include "generator/PasswordRules.h"
#include "generator/Strength.h"
#include "generator/SystemRandom.h"
#include "tests/generator/PasswordOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace kw {
namespace {

TStrength MeasureEveryClass(const PasswordOptions& o)
{
    return MeasureStrength(o.length, o.upper, o.lower, o.numerals, o.dubious, o.special, o.other,
                           o.own, o.prononce, o.level, true);
}

TPasswordPlan Plan(const PasswordOptions& o)
{
    return PlanPassword(o.length, o.upper, o.lower, o.numerals, o.dubious, o.special, o.other,
                        o.own, o.prononce, o.level);
}

struct FigureCase {
    const char* name;
    PasswordOptions options;
    double entropy;
    double floor;

    friend void PrintTo(const FigureCase& row, std::ostream* out) { *out << row.name; }
};

class EveryClassFigures : public testing::TestWithParam<FigureCase> {};

TEST_P(EveryClassFigures, MatchTheHandWorkedValue)
{
    const TStrength strength = MeasureEveryClass(GetParam().options);
    ASSERT_EQ(strength.Kind, TStrength::EKind::Bits);
    EXPECT_NEAR(strength.EntropyBits, GetParam().entropy, 1e-9);
    EXPECT_NEAR(strength.GuessingFloorBits, GetParam().floor, 1e-9);
    EXPECT_EQ(strength.ErrorTextChance, 0);
}

const double kUpperAndNumeralsOfFive =
    std::log2(std::pow(36.0, 5) - std::pow(26.0, 5) - std::pow(10.0, 5));

const FigureCase kFigures[] = {
    // Every password of five with a letter and a numeral, each as likely as the others.
    {"UpperAndNumerals",
     {.length = 5, .upper = 1, .numerals = 1},
     kUpperAndNumeralsOfFive,
     kUpperAndNumeralsOfFive},
    // Level 2, two characters: a vowel then a numeral (60 passwords, each 1/36 * 1/30 before the
    // restriction, 1/360 after it) or a numeral then a vowel (60, each 1/36 * 1/6, then 1/72).
    {"PronounceableLevelTwo",
     {.length = 2, .upper = 1, .numerals = 1, .prononce = 1, .level = 2},
     std::log2(360.0) / 6 + 5 * std::log2(72.0) / 6,
     std::log2(72.0)},
    // A character counts for every class that holds it: the own "a" is lower case as well, so
    // the only password of one character with both classes is "a".
    {"OwnSymbolInAnotherClass", {.length = 1, .lower = 1, .other = 1, .own = u"a"}, 0, 0},
    // A numeral and the own "x" in two characters: 20 passwords, one as likely as another.
    {"OwnSymbolAndNumerals",
     {.length = 2, .numerals = 1, .other = 1, .own = u"x"},
     std::log2(20.0),
     std::log2(20.0)},
    // Dubious numerals are left out: 8 numerals and the "x", so 16 passwords.
    {"DubiousLeftOut", {.length = 2, .numerals = 1, .dubious = 1, .other = 1, .own = u"x"}, 4, 4},
};

INSTANTIATE_TEST_SUITE_P(Options, EveryClassFigures, testing::ValuesIn(kFigures),
                         [](const auto& row) { return std::string(row.param.name); });

// Alternating, four characters have two non-vowels for a numeral, a symbol and the own "?".
TEST(EveryClassFigures, OptionsThatNoPasswordSatisfiesMakeNone)
{
    PasswordOptions o{.length = 4,
                      .upper = 1,
                      .numerals = 1,
                      .special = 1,
                      .other = 1,
                      .own = u"?",
                      .prononce = 1,
                      .level = 2};
    EXPECT_EQ(MeasureEveryClass(o).Kind, TStrength::EKind::NoPassword);
    EXPECT_EQ(EveryClassChance(Plan(o)), 0);
    EXPECT_FALSE(CEveryClassDraw(Plan(o)).Possible());
    // One character longer, the third non-vowel place is there.
    o.length = 5;
    EXPECT_EQ(MeasureEveryClass(o).Kind, TStrength::EKind::Bits);
}

using TSampler = std::function<std::u16string()>;

// Pearson's statistic of counts against expected shares.
double ChiSquare(const std::vector<long>& counts, const std::vector<double>& shares)
{
    long total = 0;
    for (const long c : counts)
        total += c;
    double statistic = 0;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const double expected = static_cast<double>(total) * shares[k];
        statistic += (static_cast<double>(counts[k]) - expected) *
                     (static_cast<double>(counts[k]) - expected) / expected;
    }
    return statistic;
}

constexpr int kPasswords = 20000;
// The chi-square statistic that chance exceeds once in a million, for 3 and 1 degrees of freedom.
constexpr double kLimitThree = 30.66;
constexpr double kLimitOne = 23.93;

// Numerals per password of five of upper case and numerals, 1 to 4 of them. The generator's own
// passwords are uniform, so k numerals come with weight C(5,k) 10^k 26^(5-k).
double NumeralsStatistic(const TSampler& sample)
{
    std::vector<long> counts(4, 0);
    for (int i = 0; i < kPasswords; ++i) {
        const std::u16string password = sample();
        const auto numerals = std::count_if(password.begin(), password.end(),
                                            [](char16_t c) { return c >= u'0' && c <= u'9'; });
        EXPECT_EQ(password.size(), 5u);
        EXPECT_GE(numerals, 1) << std::string(password.begin(), password.end());
        EXPECT_LE(numerals, 4) << std::string(password.begin(), password.end());
        if (numerals >= 1 && numerals <= 4)
            ++counts[static_cast<std::size_t>(numerals - 1)];
    }
    std::vector<double> shares;
    const double binomial[] = {5, 10, 10, 5};
    for (int k = 1; k <= 4; ++k)
        shares.push_back(binomial[k - 1] * std::pow(10.0, k) * std::pow(26.0, 5 - k));
    double sum = 0;
    for (const double w : shares)
        sum += w;
    for (double& w : shares)
        w /= sum;
    return ChiSquare(counts, shares);
}

const PasswordOptions kUpperAndNumerals{.length = 5, .upper = 1, .numerals = 1};

struct MethodCase {
    const char* name;
    int rejectionTries;
};

class EveryClassDraws : public testing::TestWithParam<MethodCase> {};

TEST_P(EveryClassDraws, FollowTheRestrictedDistribution)
{
    const CEveryClassDraw draw(Plan(kUpperAndNumerals), GetParam().rejectionTries);
    CSystemRandom random;
    EXPECT_LT(NumeralsStatistic([&] {
                  std::u16string password;
                  draw.Draw(random, password);
                  return password;
              }),
              kLimitThree);
}

// Level 2, two characters of upper case and numerals: a numeral then a vowel five times as
// often as a vowel then a numeral (see the figures above); the two totals at a place differ,
// which the exact draw's weights must carry.
TEST_P(EveryClassDraws, FollowTheRestrictedDistributionUnderTheRules)
{
    const CEveryClassDraw draw(
        Plan({.length = 2, .upper = 1, .numerals = 1, .prononce = 1, .level = 2}),
        GetParam().rejectionTries);
    CSystemRandom random;
    std::vector<long> counts(2, 0);
    std::u16string password;
    for (int i = 0; i < kPasswords; ++i) {
        draw.Draw(random, password);
        ASSERT_EQ(password.size(), 2u);
        const bool numeralFirst = password[0] >= u'0' && password[0] <= u'9';
        const char16_t vowel = numeralFirst ? password[1] : password[0];
        const char16_t numeral = numeralFirst ? password[0] : password[1];
        ASSERT_TRUE(IsVowelUnit(vowel) && numeral >= u'0' && numeral <= u'9')
            << std::string(password.begin(), password.end());
        ++counts[numeralFirst ? 1 : 0];
    }
    EXPECT_LT(ChiSquare(counts, {1.0 / 6, 5.0 / 6}), kLimitOne);
}

const MethodCase kMethods[] = {
    {"Automatic", CEveryClassDraw::kAutomatic},
    {"ExactOnly", 0},
    {"OneTryThenExact", 1},
};

INSTANTIATE_TEST_SUITE_P(Methods, EveryClassDraws, testing::ValuesIn(kMethods),
                         [](const auto& row) { return std::string(row.param.name); });

// One upper-case letter, one numeral and three of either, shuffled: it favours passwords with
// few numerals, and the test must see it.
TEST(EveryClassDraws, FillingAndShufflingFailsTheTest)
{
    std::mt19937_64 engine(20261216);
    const std::u16string pool = std::u16string(kUpperLetters) + std::u16string(kDigits);
    auto pick = [&engine](std::u16string_view from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(engine)];
    };
    EXPECT_GT(NumeralsStatistic([&] {
                  std::u16string password{pick(kUpperLetters), pick(kDigits)};
                  for (int i = 0; i < 3; ++i)
                      password += pick(pool);
                  std::shuffle(password.begin(), password.end(), engine);
                  return password;
              }),
              kLimitThree);
}

TEST(BigCount, SumsProductsDifferencesAndOrder)
{
    const std::uint64_t max = ~std::uint64_t{0};
    // (2^64 - 1)^2 = 2^128 - 2^65 + 1; adding 2^65 - 1 gives 2^128.
    CBigCount square = CBigCount(max).Times(max);
    CBigCount power = square;
    power += CBigCount(max).Times(2);
    power += CBigCount(1);
    EXPECT_EQ(power, CBigCount(1)
                         .Times(std::uint64_t{1} << 32)
                         .Times(std::uint64_t{1} << 32)
                         .Times(std::uint64_t{1} << 32)
                         .Times(std::uint64_t{1} << 32));
    EXPECT_GT(power, square);
    power -= CBigCount(max).Times(2);
    power -= CBigCount(1);
    EXPECT_EQ(power, square);
    power -= square;
    EXPECT_TRUE(power.IsZero());
    EXPECT_TRUE(CBigCount(5).Times(0).IsZero());
}

// Every value below the bound comes about equally often, and none at or above it.
TEST(BigCount, DrawsEveryValueBelowTheBound)
{
    CSystemRandom random;
    const CBigCount bound(5);
    std::array<int, 5> seen{};
    for (int i = 0; i < 5000; ++i) {
        const CBigCount drawn = bound.DrawBelow(random);
        ASSERT_LT(drawn, bound);
        for (std::uint64_t v = 0; v < 5; ++v)
            seen[v] += drawn == CBigCount(v);
    }
    for (const int count : seen)
        EXPECT_GT(count, 800);
}

}  // namespace
}  // namespace kw
