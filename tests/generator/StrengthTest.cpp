// SPDX-License-Identifier: MIT
// The strength figures against values worked out by hand from the generator's rules, and one
// look at real passwords: the entropy of their first two characters, counted, agrees with the
// figure for two characters.
#include "generator/Strength.h"
#include "tests/generator/PasswordOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>

namespace kw {
namespace {

TStrength Measure(const PasswordOptions& o)
{
    return MeasureStrength(o.length, o.upper, o.lower, o.numerals, o.dubious, o.special, o.other,
                           o.own, o.prononce, o.level);
}

double Log2(double x)
{
    return std::log2(x);
}

// Entropy of a coin that shows one side with probability p.
double Binary(double p)
{
    return -p * Log2(p) - (1 - p) * Log2(1 - p);
}

struct FigureCase {
    const char* name;
    PasswordOptions options;
    double entropy;
    double floor;
    const char* text;

    friend void PrintTo(const FigureCase& row, std::ostream* out) { *out << row.name; }
};

class StrengthFigures : public testing::TestWithParam<FigureCase> {};

TEST_P(StrengthFigures, MatchTheHandWorkedValue)
{
    const FigureCase& c = GetParam();
    const TStrength strength = Measure(c.options);
    ASSERT_EQ(strength.Kind, TStrength::EKind::Bits);
    EXPECT_NEAR(strength.EntropyBits, c.entropy, 1e-9);
    EXPECT_NEAR(strength.GuessingFloorBits, c.floor, 1e-9);
    EXPECT_EQ(DescribeStrength(strength), c.text);
}

// Lower case at level 1, six characters. The first two are free: 26 each. Later a character is
// free (26 letters) unless the two before it are consonants, when it is one of the 6 vowels.
// With a_p the chance that both characters before place p are consonants (20 of 26 = 10/13):
// a_2 = (10/13)^2 = 100/169; a consonant pair before p+1 needs a vowel at p-2, so
// a_3 = (10/13)(3/13)(10/13) = 300/2197, and by the same walk over the states a_4 = 3900/28561,
// a_5 = 150700/371293. Entropy = 6 log2 26 - (a_2 + a_3 + a_4 + a_5) log2(26/6).
// Likeliest: consonant, consonant, vowel (1 in 6), consonant, consonant, vowel (1 in 6).
const double kLevelOneSum = 100.0 / 169 + 300.0 / 2197 + 3900.0 / 28561 + 150700.0 / 371293;

// Level 2 alternates from the first character on. Lower case: 6 vowels, 20 consonants; a vowel
// first (6 in 26) leaves consonant, vowel, consonant, vowel, consonant; a consonant first the
// other way round. The likeliest start with a consonant and then take as many vowels (1 in 6)
// as they can. Upper and lower: 12 vowels, 40 consonants.
const FigureCase kFigures[] = {
    {"NumeralsLength1",
     {.length = 1, .numerals = 1},
     Log2(10),
     Log2(10),
     "Each password: 3.3 bits of entropy (guessing floor 3.3 bits)"},
    {"NumeralsLength16",
     {.length = 16, .numerals = 1},
     16 * Log2(10),
     16 * Log2(10),
     "Each password: 53.2 bits of entropy (guessing floor 53.2 bits)"},
    {"AllFourClassesLength16",
     {.length = 16, .upper = 1, .lower = 1, .numerals = 1, .special = 1},
     16 * Log2(80),
     16 * Log2(80),
     "Each password: 101.2 bits of entropy (guessing floor 101.2 bits)"},
    // The stored defaults: lower case, six characters. Level 3 applies no rule.
    {"LowerLength6LevelThreeIsNoRule",
     {.length = 6, .lower = 1, .prononce = 1, .level = 3},
     6 * Log2(26),
     6 * Log2(26),
     "Each password: 28.2 bits of entropy (guessing floor 28.2 bits)"},
    {"LowerLevel1Length6",
     {.length = 6, .lower = 1, .prononce = 1, .level = 1},
     6 * Log2(26) - kLevelOneSum* Log2(26.0 / 6),
     4 * Log2(26) + 2 * Log2(6),
     "Each password: 25.5 bits of entropy (guessing floor 24.0 bits)"},
    {"LowerLevel2Length6",
     {.length = 6, .lower = 1, .prononce = 1, .level = 2},
     Log2(26) + 6.0 / 26 * (3 * Log2(20) + 2 * Log2(6)) + 20.0 / 26 * (2 * Log2(20) + 3 * Log2(6)),
     Log2(26) + 3 * Log2(6) + 2 * Log2(20),
     "Each password: 21.5 bits of entropy (guessing floor 21.1 bits)"},
    {"UpperAndLowerLevel2Length8",
     {.length = 8, .upper = 1, .lower = 1, .prononce = 1, .level = 2},
     Log2(52) + 12.0 / 52 * (4 * Log2(40) + 3 * Log2(12)) +
         40.0 / 52 * (4 * Log2(12) + 3 * Log2(40)),
     Log2(52) + 4 * Log2(12) + 3 * Log2(40),
     "Each password: 36.4 bits of entropy (guessing floor 36.0 bits)"},
    // Rules need a letter class: numerals alone at level 2 are drawn freely.
    {"Level2WithoutLettersIsNoRule",
     {.length = 16, .numerals = 1, .prononce = 1, .level = 2},
     16 * Log2(10),
     16 * Log2(10),
     "Each password: 53.2 bits of entropy (guessing floor 53.2 bits)"},
    // "aab": a two times in three, b once.
    {"OwnSymbolsCountDuplicates",
     {.length = 4, .other = 1, .own = u"aab"},
     4 * Binary(1.0 / 3),
     4 * Log2(1.5),
     "Each password: 3.7 bits of entropy (guessing floor 2.3 bits)"},
    // Spaces and commas go; the pair U+1F600 is one entry, so two entries, one bit each.
    {"OwnSurrogatePairIsOneEntry",
     {.length = 8, .other = 1, .own = u"\U0001F600, x"},
     8,
     8,
     "Each password: 8.0 bits of entropy (guessing floor 8.0 bits)"},
    // Repeats apart in the pool and beyond ASCII count together: "a" two times in six, U+0861
    // (whose low eleven bits are those of "a") once, U+1F600 three times.
    {"OwnRepeatsBeyondAscii",
     {.length = 2, .other = 1, .own = u"a\u0861\U0001F600a\U0001F600\U0001F600"},
     2 * (Log2(6) - (2 * Log2(2) + 3 * Log2(3)) / 6),
     2 * Log2(2),
     "Each password: 2.9 bits of entropy (guessing floor 2.0 bits)"},
    // 81 entries with the own euro sign; ! 1 I l 0 O o ^ , . go, 71 stay. Ten dubious entries in
    // 81 make all 255 first draws fail with a chance of (10/81)^255, about 1e-232: nothing.
    {"DubiousExcludedWithEveryClass",
     {.length = 16,
      .upper = 1,
      .lower = 1,
      .numerals = 1,
      .dubious = 1,
      .special = 1,
      .other = 1,
      .own = u"\u20AC "},
     16 * Log2(71),
     16 * Log2(71),
     "Each password: 98.4 bits of entropy (guessing floor 98.4 bits)"},
};

INSTANTIATE_TEST_SUITE_P(Options, StrengthFigures, testing::ValuesIn(kFigures), RowName());

// 999 dubious "l" and one "a": all 255 draws for the only character miss the "a" with chance
// q = 0.999^255, and Generate returns its error text instead. The two results are "a" and the
// error text; the error text is the likelier one.
TEST(StrengthFigures, ErrorTextIsOneOfTheResultsWhenAlmostEveryEntryIsDubious)
{
    const TStrength strength =
        Measure({.length = 1, .dubious = 1, .other = 1, .own = std::u16string(999, u'l') + u"a"});
    const double q = std::pow(0.999, 255);
    ASSERT_EQ(strength.Kind, TStrength::EKind::Bits);
    EXPECT_NEAR(strength.ErrorTextChance, q, 1e-12);
    EXPECT_EQ(strength.ErrorText, u"ERROR: WRONG OPTIONS");
    EXPECT_NEAR(strength.EntropyBits, Binary(q), 1e-9);
    EXPECT_NEAR(strength.GuessingFloorBits, -Log2(q), 1e-9);
    EXPECT_EQ(DescribeStrength(strength), "Each password: 0.8 bits of entropy (guessing floor "
                                          "0.4 bits); 77.5% of results are \"ERROR: WRONG "
                                          "OPTIONS\"");
}

struct NoFigureCase {
    const char* name;
    PasswordOptions options;
    TStrength::EKind kind;
    std::u16string errorText;
    const char* text;

    friend void PrintTo(const NoFigureCase& row, std::ostream* out) { *out << row.name; }
};

class StrengthWithoutFigures : public testing::TestWithParam<NoFigureCase> {};

TEST_P(StrengthWithoutFigures, SaysWhatTheOptionsMakeInstead)
{
    const NoFigureCase& c = GetParam();
    const TStrength strength = Measure(c.options);
    EXPECT_EQ(strength.Kind, c.kind);
    EXPECT_EQ(strength.ErrorText, c.errorText);
    EXPECT_EQ(DescribeStrength(strength), c.text);
    // The same options given to the generator make exactly that.
    const std::u16string made = Generate(c.options);
    EXPECT_EQ(made, c.errorText);
}

constexpr auto kNothing = TStrength::EKind::NoPassword;
constexpr auto kError = TStrength::EKind::ErrorText;
constexpr const char* kNoPassword = "These options make no password";

const NoFigureCase kNoFigures[] = {
    {"LengthZero", {.length = 0, .upper = 1, .lower = 1}, kNothing, u"", kNoPassword},
    {"OnlyPronounceable", {.length = 8, .prononce = 1, .level = 2}, kNothing, u"", kNoPassword},
    {"NegativeLength", {.length = -3, .upper = 1}, kNothing, u"", kNoPassword},
    {"OnlyDubious",
     {.length = 8, .dubious = 1},
     kError,
     u"ERROR",
     "These options make only the text \"ERROR\""},
    {"NegativeLengthOnlyDubious",
     {.length = -3, .dubious = 1},
     kError,
     u"ERROR",
     "These options make only the text \"ERROR\""},
    {"OwnSpacesAndCommasOnly",
     {.length = 8, .other = 1, .own = u" , ,"},
     kError,
     u"ERROR",
     "These options make only the text \"ERROR\""},
    {"OwnDubiousOnlyExcluded",
     {.length = 8, .dubious = 1, .other = 1, .own = u"O0l1"},
     kError,
     u"ERROR: WRONG OPTIONS",
     "These options make only the text \"ERROR: WRONG OPTIONS\""},
};

INSTANTIATE_TEST_SUITE_P(Options, StrengthWithoutFigures, testing::ValuesIn(kNoFigures), RowName());

// Real passwords from the system source: lower case and the own symbols "aab€" at level 2, so
// the pool holds "a" three times and the own "a" counts as a vowel. The counted entropy of the
// first two characters (with the Miller-Madow correction for the outcomes never seen) agrees
// with the figure for two characters. Its standard error here is about 1.04 / sqrt(300000),
// 0.002 bits; a figure that merged duplicates or took the own "a" for a consonant would be off
// by more than 0.1 bits.
TEST(StrengthFigures, AgreeWithTheCountedEntropyOfRealPasswords)
{
    const PasswordOptions options{
        .length = 6, .lower = 1, .other = 1, .own = u"aab\u20AC", .prononce = 1, .level = 2};
    constexpr int kSamples = 300000;
    std::map<std::u16string, int> seen;
    for (int i = 0; i < kSamples; ++i)
        ++seen[Generate(options).substr(0, 2)];

    double counted = 0;
    for (const auto& [prefix, count] : seen) {
        const double p = static_cast<double>(count) / kSamples;
        counted -= p * Log2(p);
    }
    counted += static_cast<double>(seen.size() - 1) / (2.0 * kSamples * std::log(2.0));

    PasswordOptions firstTwo = options;
    firstTwo.length = 2;
    EXPECT_NEAR(counted, Measure(firstTwo).EntropyBits, 0.012);
}

}  // namespace
}  // namespace kw
