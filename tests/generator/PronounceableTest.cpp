// SPDX-License-Identifier: MIT
// The level-1 and level-2 rules: their exact decisions, the distribution of the direct draw
// against drawing until one passes, then the shapes they promise over thousands of passwords.
#include "generator/PasswordRules.h"
#include "tests/generator/PasswordOptions.h"
#include "tests/generator/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace kw {

namespace {

struct DecisionCase {
    const char* name;
    int prononce;
    int level;
    std::u16string candidates;  // offered in this order to the rule
    std::u16string expected;    // the ones it accepts

    friend void PrintTo(const DecisionCase& row, std::ostream* out) { *out << row.name; }
};

// Upper case plus the own symbol "e": which candidates the rule of the options lets stand, each
// judged after the ones accepted before it.
class PronounceableDecision : public testing::TestWithParam<DecisionCase> {};

TEST_P(PronounceableDecision, AcceptsAndRejectsAsTheRuleSays)
{
    const DecisionCase& c = GetParam();
    const TPasswordPlan plan = PlanPassword(16, 1, 0, 0, 0, 0, 1, u"e", c.prononce, c.level);
    std::u16string accepted;
    for (const char16_t candidate : c.candidates) {
        const auto at = accepted.size();
        const bool vowel = plan.Level != 0 && IsVowel(candidate);
        if (PassesPronounceableRule(plan.Level, static_cast<int>(at), vowel,
                                    at >= 1 && plan.Level != 0 && IsVowel(accepted[at - 1]),
                                    at >= 2 && plan.Level != 0 && IsVowel(accepted[at - 2])))
            accepted += candidate;
    }
    EXPECT_EQ(accepted, c.expected);
}

const DecisionCase kDecisions[] = {
    {"Level1FirstTwoFree", 1, 1, u"QW", u"QW"},
    {"Level1ThirdNonVowelAfterTwoRejected", 1, 1, u"QWRE", u"QWE"},
    {"Level1NonVowelAfterVowelThenNonVowel", 1, 1, u"EQW", u"EQW"},
    {"Level1NonVowelRightAfterVowel", 1, 1, u"QEW", u"QEW"},
    {"Level1OwnVowelBreaksTheRun", 1, 1, u"QWeRTSE", u"QWeRTE"},
    {"Level1VowelRunsUnlimited", 1, 1, u"EeAYUIO", u"EeAYUIO"},
    {"Level2FirstFree", 1, 2, u"Q", u"Q"},
    {"Level2Alternates", 1, 2, u"QWERRTY", u"QERY"},
    {"Level2OwnVowelNeverAfterVowel", 1, 2, u"AeReeQ", u"AReQ"},
    {"Level2OwnVowelFirstThenUpperVowelRejected", 1, 2, u"eEAQ", u"eQ"},
    {"Level2YIsAVowel", 1, 2, u"YeQ", u"YQ"},
    {"Level3AppliesNoRule", 1, 3, u"QWRTEe", u"QWRTEe"},
    {"LevelMinus1AppliesNoRule", 1, -1, u"QWRTEe", u"QWRTEe"},
    {"Level0AppliesNoRule", 1, 0, u"QWRTEe", u"QWRTEe"},
    {"UncheckedAppliesNoRule", 0, 2, u"QWRTEe", u"QWRTEe"},
};

INSTANTIATE_TEST_SUITE_P(Rules, PronounceableDecision, testing::ValuesIn(kDecisions), RowName());

// The generator draws each character straight from the entries the rule accepts at its place;
// that must give what drawing from the whole pool until one passes gives. Worked out here by
// brute force over every password of upper case and an own "e" (27 entries, 4 characters), and
// compared by the vowel pattern and the places of the own "e".
double ChanceByRedrawing(const std::u32string& pool, const std::u32string& password, int level)
{
    double chance = 1;
    for (std::size_t p = 0; p < password.size(); ++p) {
        const bool previous = p >= 1 && IsVowel(password[p - 1]);
        const bool second = p >= 2 && IsVowel(password[p - 2]);
        double passing = 0;
        double same = 0;
        for (const char32_t c : pool) {
            if (!PassesPronounceableRule(level, static_cast<int>(p), IsVowel(c), previous, second))
                continue;
            ++passing;
            same += c == password[p];
        }
        chance *= same / passing;
    }
    return chance;
}

int Cell(std::u32string_view password)
{
    int cell = 0;
    for (const char32_t c : password)
        cell = cell * 3 + (c == U'e' ? 2 : IsVowel(c) ? 1 : 0);
    return cell;
}

class PronounceableDistribution : public testing::TestWithParam<int> {};

TEST_P(PronounceableDistribution, MatchesDrawingUntilOnePasses)
{
    const int level = GetParam();
    constexpr int kLength = 4;
    constexpr int kCells = 81;
    std::u32string pool(kUpperLetters.begin(), kUpperLetters.end());
    pool += U'e';
    std::vector<double> expected(kCells, 0);
    std::u32string password(kLength, U' ');
    for (std::size_t n = 0; n < 27 * 27 * 27 * 27; ++n) {
        for (std::size_t i = 0, rest = n; i < kLength; ++i, rest /= 27)
            password[i] = pool[rest % 27];
        expected[static_cast<std::size_t>(Cell(password))] +=
            ChanceByRedrawing(pool, password, level);
    }

    constexpr int kDraws = 40000;
    std::vector<int> seen(kCells, 0);
    for (int n = 0; n < kDraws; ++n) {
        const std::u16string drawn = Generate({.length = kLength,
                                               .upper = 1,
                                               .other = 1,
                                               .own = u"e",
                                               .prononce = 1,
                                               .level = level});
        ++seen[static_cast<std::size_t>(Cell(std::u32string(drawn.begin(), drawn.end())))];
    }
    double chiSquare = 0;
    int cells = 0;
    for (std::size_t c = 0; c < kCells; ++c) {
        if (expected[c] == 0) {
            EXPECT_EQ(seen[c], 0) << "cell " << c << " is out of the rule";
            continue;
        }
        const double e = expected[c] * kDraws;
        chiSquare += (seen[c] - e) * (seen[c] - e) / e;
        ++cells;
    }
    // Beyond what chance gives once in a million runs at up to 80 degrees of freedom.
    EXPECT_LT(chiSquare, cells + 6.0 * std::sqrt(2.0 * cells) + 20) << cells << " cells";
}

INSTANTIATE_TEST_SUITE_P(Levels, PronounceableDistribution, testing::Values(1, 2));

// Without a letter class the rules are off, even with vowels among the own symbols.
TEST(PronounceableDecision, NoLetterClassAppliesNoRule)
{
    // Numerals, special symbols, own "e": "e" is index 28.
    CScriptedRandom random({0, 1, 2, 28, 28, 10});
    EXPECT_EQ(Generate({.length = 6,
                        .numerals = 1,
                        .special = 1,
                        .other = 1,
                        .own = u"e",
                        .prononce = 1,
                        .level = 2},
                       random),
              u"012ee~");
}

constexpr int kPasswords = 5000;

// Each non-vowel run of every password is at most maxNonVowelRun long; with strict set, vowels
// also never touch. Counts the passwords that open with two non-vowels.
struct Shape {
    int openingWithTwoNonVowels = 0;
    int ownVowels = 0;
};

Shape CheckShapes(const PasswordOptions& options, int level)
{
    Shape shape;
    for (int n = 0; n < kPasswords; ++n) {
        const std::u16string password = Generate(options);
        EXPECT_EQ(password.size(), static_cast<std::size_t>(options.length));
        if (password.size() >= 2 && !IsVowelUnit(password[0]) && !IsVowelUnit(password[1]))
            ++shape.openingWithTwoNonVowels;
        for (std::size_t i = 0; i < password.size(); ++i) {
            shape.ownVowels += password[i] == u'e' && options.other;
            if (level == 2 && i >= 1 && IsVowelUnit(password[i]) == IsVowelUnit(password[i - 1])) {
                ADD_FAILURE() << "level 2 broken at " << i << " of password " << n;
                return shape;
            }
            if (level == 1 && i >= 2 && !IsVowelUnit(password[i]) &&
                !IsVowelUnit(password[i - 1]) && !IsVowelUnit(password[i - 2])) {
                ADD_FAILURE() << "three non-vowels end at " << i << " of password " << n;
                return shape;
            }
        }
    }
    return shape;
}

TEST(PronounceableShapes, Level2LowerCaseAlternates)
{
    CheckShapes({.lower = 1, .prononce = 1, .level = 2}, 2);
}

TEST(PronounceableShapes, Level1UpperCaseAndNumeralsNeverThreeNonVowels)
{
    const Shape shape = CheckShapes({.upper = 1, .numerals = 1, .prononce = 1, .level = 1}, 1);
    // About 69% of openings are two non-vowels when the first two positions are free.
    EXPECT_GT(shape.openingWithTwoNonVowels, kPasswords / 2);
}

TEST(PronounceableShapes, Level2OwnVowelCountsAsVowel)
{
    const Shape shape =
        CheckShapes({.upper = 1, .other = 1, .own = u"e", .prononce = 1, .level = 2}, 2);
    EXPECT_GT(shape.ownVowels, 0);
}

TEST(PronounceableShapes, Level1OwnVowelCountsAsVowel)
{
    const Shape shape = CheckShapes({.lower = 1,
                                     .numerals = 1,
                                     .special = 1,
                                     .other = 1,
                                     .own = u"e",
                                     .prononce = 1,
                                     .level = 1},
                                    1);
    EXPECT_GT(shape.ownVowels, 0);
}

}  // namespace

}  // namespace kw
