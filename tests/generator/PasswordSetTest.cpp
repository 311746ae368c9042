// SPDX-License-Identifier: MIT
// The run's uniqueness set: equal only unit for unit, whatever the table's size.
#include "generator/PasswordSet.h"

#include <gtest/gtest.h>

#include <string>

namespace kw {
namespace {

TEST(PasswordSet, TellsPasswordsApartUnitForUnit)
{
    CPasswordSet set;
    // Case, a prefix, the empty text, and a surrogate pair against its units the other way round.
    for (const std::u16string text :
         {u"abc", u"abC", u"ab", u"abcd", u"", u"\U0001F600", u"\xDE00\xD83D"})
        EXPECT_TRUE(set.Insert(text)) << "first time";
    for (const std::u16string text : {u"abc", u"", u"\U0001F600"})
        EXPECT_FALSE(set.Insert(text)) << "second time";
    EXPECT_EQ(set.Size(), 7u);
    EXPECT_TRUE(set.Contains(u"abC"));
    EXPECT_FALSE(set.Contains(u"ABC"));
}

// More passwords than it was told to expect: the table grows and keeps every one.
TEST(PasswordSet, KeepsEveryPasswordWhenItGrows)
{
    CPasswordSet set(4);
    for (int i = 0; i < 5000; ++i)
        ASSERT_TRUE(set.Insert(std::u16string(u"p") + std::u16string(i % 7 + 1, u'x') +
                               std::u16string(1, static_cast<char16_t>(0x4E00 + i))));
    EXPECT_EQ(set.Size(), 5000u);
    for (int i = 0; i < 5000; ++i)
        ASSERT_FALSE(set.Insert(std::u16string(u"p") + std::u16string(i % 7 + 1, u'x') +
                                std::u16string(1, static_cast<char16_t>(0x4E00 + i))));
    EXPECT_FALSE(set.Contains(u"px"));
}

}  // namespace
}  // namespace kw
