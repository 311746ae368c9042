// SPDX-License-Identifier: MIT
// The level-1 and level-2 rules: exact decisions with scripted draws, then the shapes they
// promise over thousands of real passwords.
#include "tests/generator/PasswordOptions.h"
#include "tests/generator/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kw {

namespace {

// Upper case plus the own symbol "e": "e" is pool index 26.
std::uint8_t IndexOf(char16_t c)
{
    if (c == u'e')
        return 26;
    return static_cast<std::uint8_t>(kUpperLetters.find(c));
}

std::vector<std::uint8_t> Draws(std::u16string_view candidates)
{
    std::vector<std::uint8_t> bytes;
    for (char16_t c : candidates)
        bytes.push_back(IndexOf(c));
    return bytes;
}

struct DecisionCase {
    const char* name;
    int prononce;
    int level;
    std::u16string candidates;  // drawn in this order; the script must be used up exactly
    std::u16string expected;

    friend void PrintTo(const DecisionCase& row, std::ostream* out) { *out << row.name; }
};

class PronounceableDecision : public testing::TestWithParam<DecisionCase> {};

TEST_P(PronounceableDecision, AcceptsAndRejectsAsTheRuleSays)
{
    const DecisionCase& c = GetParam();
    CScriptedRandom random(Draws(c.candidates));
    const PasswordOptions options{.length = static_cast<int>(c.expected.size()),
                                  .upper = 1,
                                  .other = 1,
                                  .own = u"e",
                                  .prononce = c.prononce,
                                  .level = c.level};
    EXPECT_EQ(Generate(options, random), c.expected);
    EXPECT_EQ(random.Served(), c.candidates.size());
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
