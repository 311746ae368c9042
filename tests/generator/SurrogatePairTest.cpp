// SPDX-License-Identifier: MIT
// Own symbols beyond U+FFFF: a surrogate pair is one pool entry and one character of the length.
#include "tests/generator/PasswordOptions.h"
#include "tests/generator/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace kw {

namespace {

constexpr char16_t kHigh = 0xD83D;  // U+1F600 is D83D DE00
constexpr char16_t kLow = 0xDE00;
const std::u16string kGrin{kHigh, kLow};
const std::u16string kClef = u"\U0001D11E";

TEST(SurrogatePair, IsOneEntryAndOneCharacter)
{
    // Pool: [U+1F600, "a"]; three draws make three characters, five code units.
    CScriptedRandom random({0, 1, 0});
    EXPECT_EQ(Generate({.length = 3, .other = 1, .own = kGrin + u"a"}, random),
              kGrin + u"a" + kGrin);
    EXPECT_EQ(random.Served(), 3u);
}

TEST(SurrogatePair, IsNeverAVowelNorDubious)
{
    // Pool: upper case then U+1F600 at 26. Level 2: after a pair only a vowel may follow, drawn
    // from the vowels that are not dubious, E Y U A in pool order.
    CScriptedRandom random({26, 0});
    EXPECT_EQ(Generate({.length = 2,
                        .upper = 1,
                        .dubious = 1,
                        .other = 1,
                        .own = kGrin,
                        .prononce = 1,
                        .level = 2},
                       random),
              kGrin + u"E");
    EXPECT_EQ(random.Served(), 2u);
}

struct LoneUnitCase {
    const char* name;
    std::u16string own;
    std::vector<std::uint8_t> draws;
    std::u16string expected;

    friend void PrintTo(const LoneUnitCase& row, std::ostream* out) { *out << row.name; }
};

class SurrogateUnpaired : public testing::TestWithParam<LoneUnitCase> {};

TEST_P(SurrogateUnpaired, StaysASingleEntry)
{
    const LoneUnitCase& c = GetParam();
    CScriptedRandom random(c.draws);
    EXPECT_EQ(
        Generate({.length = static_cast<int>(c.draws.size()), .other = 1, .own = c.own}, random),
        c.expected);
}

const LoneUnitCase kLoneUnits[] = {
    {"LowBeforeHigh", {kLow, kHigh}, {1, 0}, {kHigh, kLow}},
    {"HighThenLetter", {kHigh, u'x'}, {1, 0, 0}, {u'x', kHigh, kHigh}},
    {"LowThenLetter", {kLow, u'y'}, {0, 1, 0}, {kLow, u'y', kLow}},
};

INSTANTIATE_TEST_SUITE_P(OwnSymbols, SurrogateUnpaired, testing::ValuesIn(kLoneUnits), RowName());

// Splits a password into characters, a surrogate pair being one; fails on a lone surrogate.
std::vector<std::u16string> Characters(const std::u16string& password)
{
    std::vector<std::u16string> characters;
    for (std::size_t i = 0; i < password.size(); ++i) {
        const char16_t unit = password[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < password.size() &&
            password[i + 1] >= 0xDC00 && password[i + 1] <= 0xDFFF) {
            characters.push_back(password.substr(i, 2));
            ++i;
        } else {
            EXPECT_FALSE(unit >= 0xD800 && unit <= 0xDFFF) << "lone surrogate at " << i;
            characters.emplace_back(1, unit);
        }
    }
    return characters;
}

TEST(SurrogatePair, NeverSplitOverManyPasswords)
{
    std::set<std::u16string> seen;
    for (int n = 0; n < 2000; ++n) {
        const std::u16string password = Generate({.lower = 1,
                                                  .dubious = 1,
                                                  .other = 1,
                                                  .own = kGrin + u", " + kClef,
                                                  .prononce = 1,
                                                  .level = 2});
        const std::vector<std::u16string> characters = Characters(password);
        ASSERT_EQ(characters.size(), 16u);
        for (std::size_t i = 1; i < characters.size(); ++i) {
            const bool vowel = characters[i].size() == 1 && IsVowelUnit(characters[i][0]);
            const bool previousVowel =
                characters[i - 1].size() == 1 && IsVowelUnit(characters[i - 1][0]);
            ASSERT_NE(vowel, previousVowel) << "level 2 broken at " << i << " of password " << n;
        }
        seen.insert(characters.begin(), characters.end());
    }
    EXPECT_TRUE(seen.contains(kGrin));
    EXPECT_TRUE(seen.contains(kClef));
}

}  // namespace

}  // namespace kw
