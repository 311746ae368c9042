// SPDX-License-Identifier: MIT
// Options that make no password, and the characters each choice of sources may produce.
#include "tests/generator/PasswordOptions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <string_view>

namespace kw {

namespace {

struct FixedResultCase {
    const char* name;
    PasswordOptions options;
    std::u16string expected;

    // GoogleTest finds this friend by argument-dependent lookup when it prints a parameter;
    // without it a failing row would show as raw bytes.
    friend void PrintTo(const FixedResultCase& row, std::ostream* out) { *out << row.name; }
};

class PasswordFixedResult : public testing::TestWithParam<FixedResultCase> {};

// No random source is passed in, so a row belongs here only if its result is the same whatever is
// drawn.
TEST_P(PasswordFixedResult, GivesTheFixedText)
{
    EXPECT_EQ(Generate(GetParam().options), GetParam().expected);
}

// Three results are told apart: an empty text, ERROR for a pool with nothing in it, and the longer
// error for a pool whose entries are all refused as dubious. The empty pool goes before the
// length: -3 with only the dubious switch gives ERROR, -3 with upper case gives an empty text. The
// control character row states its length of 8 because the literal starts with a null, where a
// plain conversion would stop.
const FixedResultCase kFixedResults[] = {
    {"ZeroLengthWithEveryOption",
     {.length = 0,
      .upper = 1,
      .lower = 1,
      .numerals = 1,
      .dubious = 1,
      .special = 1,
      .other = 1,
      .own = u"abc",
      .prononce = 1,
      .level = 2},
     u""},
    {"OnlyPronounceable", {.length = 8, .prononce = 1, .level = 1}, u""},
    {"OwnSymbolsTypedButNotChosen", {.length = 8, .own = u"abc"}, u""},
    {"OnlyDubiousExclusion", {.length = 8, .dubious = 1}, u"ERROR"},
    {"OwnSymbolsOnlySpacesAndCommas", {.length = 8, .other = 1, .own = u" , ,, "}, u"ERROR"},
    {"OwnSymbolsEmpty", {.length = 8, .other = 1}, u"ERROR"},
    {"OwnSymbolsOnlyControlCharacters",
     {.length = 8, .other = 1, .own = std::u16string(u"\0\t\n\r\x1F\x7F\x85\x9F", 8)},
     u"ERROR"},
    {"OwnSymbolsAllDubious",
     {.length = 8, .dubious = 1, .other = 1, .own = u"O0l1"},
     u"ERROR: WRONG OPTIONS"},
    {"OwnDubiousLeftAfterSpacesAndCommasGo",
     {.length = 8, .dubious = 1, .other = 1, .own = u". ,.!"},
     u"ERROR: WRONG OPTIONS"},
    {"NegativeLength", {.length = -3, .upper = 1}, u""},
    {"NegativeLengthEmptyPool", {.length = -3, .dubious = 1}, u"ERROR"},
    {"NegativeLengthOwnSpacesOnly", {.length = -3, .other = 1, .own = u"  "}, u"ERROR"},
};

INSTANTIATE_TEST_SUITE_P(EdgeCases, PasswordFixedResult, testing::ValuesIn(kFixedResults),
                         RowName());

// Every password holds only characters of the expected alphabet, and across many passwords
// every character of it shows up: too wide and too narrow a pool both fail.
struct AlphabetCase {
    const char* name;
    PasswordOptions options;
    std::u16string_view alphabet;

    friend void PrintTo(const AlphabetCase& row, std::ostream* out) { *out << row.name; }
};

class PasswordAlphabet : public testing::TestWithParam<AlphabetCase> {};

// The rows keep the default length of 16, so 2,000 passwords give 32,000 characters. The widest
// alphabet below has 48, about 667 hits for each, so a character missing by chance is out of the
// question.
TEST_P(PasswordAlphabet, UsesExactlyTheChosenCharacters)
{
    const AlphabetCase& c = GetParam();
    std::set<char16_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::u16string password = Generate(c.options);
        // This also catches the error texts, which are 5 and 20 characters long, not 16.
        ASSERT_EQ(password.size(), static_cast<std::size_t>(c.options.length));
        for (char16_t ch : password) {
            ASSERT_NE(c.alphabet.find(ch), std::u16string_view::npos)
                << "unexpected U+" << std::hex << int{ch};
            seen.insert(ch);
        }
    }
    // The loop has already refused strangers, so only a character that never came up can fail
    // here.
    EXPECT_EQ(seen, std::set<char16_t>(c.alphabet.begin(), c.alphabet.end()));
}

// The alphabets are views, so they have to point at literals or constants that outlive the tests.
// A comma is dropped from own symbols but stays among the special ones, unless dubious symbols are
// excluded.
const AlphabetCase kAlphabets[] = {
    {"UpperCase", {.upper = 1}, kUpperLetters},
    {"LowerCase", {.lower = 1}, kLowerLetters},
    {"Numerals", {.numerals = 1}, kDigits},
    {"Special", {.special = 1}, kSymbols},
    {"OwnSymbolsLoseSpacesAndCommas", {.other = 1, .own = u"a, b ,c"}, u"abc"},
    {"DubiousOutOfNumeralsAndSpecial",
     {.numerals = 1, .dubious = 1, .special = 1},
     u"23456789~@#$%&*()-=+<>"},
    {"DubiousOutOfLetters",
     {.upper = 1, .lower = 1, .dubious = 1},
     u"QWERTYUPASDFGHJKLZXCVBNMqwertyuipasdfghjkzxcvbnm"},
    {"DubiousOutOfOwnSymbols", {.dubious = 1, .other = 1, .own = u"a !1b"}, u"ab"},
};

INSTANTIATE_TEST_SUITE_P(Sources, PasswordAlphabet, testing::ValuesIn(kAlphabets), RowName());

TEST(PasswordOwnSymbols, CallersStringIsUntouched)
{
    const std::u16string typed = u" a, b ,c ";
    std::u16string own = typed;
    // The blanks and commas in the argument have to be dropped from the draw without editing the
    // caller's string, so a named variable is passed and compared afterwards.
    const std::u16string password = CPassword().Generate(12, 0, 0, 0, 0, 0, 1, own, 0, 0);
    EXPECT_EQ(password.size(), 12u);
    EXPECT_EQ(own, typed);
}

}  // namespace

}  // namespace kw
