// SPDX-License-Identifier: MIT
// The Sardinas-Patterson test on codes whose answer is known.
#include "generator/UniqueDecoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

struct TCodeCase {
    const char* rule;
    std::vector<std::u16string> codewords;
    EDecoding expected;
};

TEST(UniqueDecoding, TellsAmbiguousCodesFromUniqueOnes)
{
    const TCodeCase cases[] = {
        {"prefix-free", {u"a ", u"ab ", u"b "}, EDecoding::Unique},
        {"a prefix followed by what joins it", {u"a", u"ab", u"b"}, EDecoding::Ambiguous},
        {"not prefix-free yet unique (suffix-free)", {u"0", u"01", u"11"}, EDecoding::Unique},
        {"ambiguous only after several dangling suffixes",
         {u"1", u"011", u"01110", u"1110", u"10011"},
         EDecoding::Ambiguous},
        {"ambiguity through a suffix that extends a codeword",
         {u"ab", u"abba", u"bab"},
         EDecoding::Ambiguous},
        {"a codeword listed twice", {u"a", u"b", u"a"}, EDecoding::Ambiguous},
        {"separator inside a word", {u"drop-", u"down-", u"drop-down-"}, EDecoding::Ambiguous},
        {"one codeword", {u"x"}, EDecoding::Unique},
    };
    for (const TCodeCase& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(CheckUniqueDecoding(c.codewords), c.expected);
    }
}

TEST(UniqueDecoding, GivesUpPastItsWorkLimit)
{
    // "a", "aa", ...: every codeword a prefix of the later ones.
    std::vector<std::u16string> codewords;
    for (int n = 1; n <= 200; ++n)
        codewords.emplace_back(static_cast<std::size_t>(n), u'a');
    EXPECT_EQ(CheckUniqueDecoding(codewords, 100), EDecoding::NotDecided);
    EXPECT_EQ(CheckUniqueDecoding(codewords), EDecoding::Ambiguous);
}

}  // namespace
}  // namespace kw
