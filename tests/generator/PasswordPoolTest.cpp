// SPDX-License-Identifier: MIT
// Pool order and content, and the draw limit for the first character, shown with scripted bytes.
// Every pool here is under 256 entries, so one raw byte below the rejection limit is one index.
#include "tests/generator/PasswordOptions.h"
#include "tests/generator/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

namespace kw {

namespace {

std::vector<std::uint8_t> Indices(std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return bytes;
}

struct PoolOrderCase {
    const char* name;
    PasswordOptions options;
    std::u16string pool;

    friend void PrintTo(const PoolOrderCase& row, std::ostream* out) { *out << row.name; }
};

class PasswordPoolOrder : public testing::TestWithParam<PoolOrderCase> {};

// Drawing indices 0, 1, 2, ... spells the pool out in order.
TEST_P(PasswordPoolOrder, IndexSelectsCharacterInSourceOrder)
{
    PasswordOptions options = GetParam().options;
    const std::u16string& pool = GetParam().pool;
    options.length = static_cast<int>(pool.size());
    CScriptedRandom random(Indices(pool.size()));
    EXPECT_EQ(Generate(options, random), pool);
    EXPECT_EQ(random.Served(), pool.size());
}

const PoolOrderCase kPoolOrders[] = {
    {"AllSourcesWithOwnSymbols",
     {.upper = 1, .lower = 1, .numerals = 1, .special = 1, .other = 1, .own = u"\u20ACx"},
     u"QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm0123456789~!@#$%^&*()-,.=+<>\u20ACx"},
    {"NumeralsSpecialAndOwnSymbols",
     {.numerals = 1, .special = 1, .other = 1, .own = u"z, y z"},
     u"0123456789~!@#$%^&*()-,.=+<>zyz"},
    // Line breaks, tabs and the other C0 and C1 controls never reach a password.
    {"OwnSymbolsSkipControlCharacters",
     {.other = 1, .own = std::u16string(u"p\nq\tr\r\n\0\x1F s\x7F\x80\x9F\xA0", 15)},
     u"pqrs\xA0"},
    {"LowerCaseThenOwnSymbols",
     {.lower = 1, .other = 1, .own = u"QQ"},
     u"qwertyuiopasdfghjklzxcvbnmQQ"},
};

INSTANTIATE_TEST_SUITE_P(Sources, PasswordPoolOrder, testing::ValuesIn(kPoolOrders), RowName());

// Lower case plus four own "a": 30 entries, five of them "a". Every byte value once, the 16
// surplus ones (240 to 255) first: those are skipped, and bytes 0 to 239 hit each entry
// 240 / 30 = 8 times, so "a" comes out 40 times.
TEST(PasswordPool, RepeatedCharactersAreNotMerged)
{
    std::vector<std::uint8_t> bytes = Indices(256);
    std::rotate(bytes.begin(), bytes.begin() + 240, bytes.end());
    CScriptedRandom random(bytes);
    const std::u16string password =
        Generate({.length = 240, .lower = 1, .other = 1, .own = u"aaaa"}, random);
    ASSERT_EQ(password.size(), 240u);
    EXPECT_EQ(random.Served(), 256u);
    EXPECT_EQ(std::count(password.begin(), password.end(), u'a'), 40);
    for (char16_t letter : kLowerLetters) {
        if (letter != u'a') {
            EXPECT_EQ(std::count(password.begin(), password.end(), letter), 8) << char(letter);
        }
    }
}

// Own symbols "O0l1a" with dubious symbols excluded: indices 0-3 are rejected, 4 is "a".
std::vector<std::uint8_t> RejectedDraws(std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(i % 4);
    return bytes;
}

constexpr std::uint8_t kAcceptedA = 4;

TEST(PasswordDrawLimit, GivesUpAfterExactly255DrawsForTheFirstCharacter)
{
    CScriptedRandom random(RejectedDraws(300));
    EXPECT_EQ(Generate({.length = 8, .dubious = 1, .other = 1, .own = u"O0l1a"}, random),
              u"ERROR: WRONG OPTIONS");
    EXPECT_EQ(random.Served(), 255u);
}

TEST(PasswordDrawLimit, The255thDrawMayStillSucceed)
{
    std::vector<std::uint8_t> bytes = RejectedDraws(255);
    bytes.back() = kAcceptedA;
    CScriptedRandom random(bytes);
    EXPECT_EQ(Generate({.length = 1, .dubious = 1, .other = 1, .own = u"O0l1a"}, random), u"a");
    EXPECT_EQ(random.Served(), 255u);
}

// After the first character no entry is drawn only to be refused: with "a" the one entry that
// passes, later places take no random byte at all.
TEST(PasswordDrawLimit, LaterPositionsDrawOnlyFromAcceptedEntries)
{
    CScriptedRandom random({kAcceptedA});
    EXPECT_EQ(Generate({.length = 3, .dubious = 1, .other = 1, .own = u"O0l1a"}, random), u"aaa");
    EXPECT_EQ(random.Served(), 1u);
}

}  // namespace

}  // namespace kw
