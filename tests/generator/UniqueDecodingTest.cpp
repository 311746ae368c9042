// SPDX-License-Identifier: MIT
// The Sardinas-Patterson test on codes whose answer is known.
#include "generator/UniqueDecoding.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string_view>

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

// Against the plain definition on every small case: the separator occurs in a word followed by
// it only at the end. And where it does, the words so joined read one way.
TEST(UniqueDecoding, SeparatorOnlyAtEndsAsItsDefinitionSays)
{
    std::mt19937 random(7);
    auto text = [&](std::size_t longest) {
        std::u16string t(1 + random() % longest, u'a');
        for (char16_t& unit : t)
            unit = static_cast<char16_t>(u'a' + random() % 2);
        return t;
    };
    for (int round = 0; round < 3000; ++round) {
        const std::u16string separator = text(4);
        std::vector<std::u16string> words;
        for (int k = 0; k < 3; ++k)
            words.push_back(text(5));
        bool onlyAtEnds = true;
        std::vector<std::u16string> joined;
        for (const std::u16string& word : words) {
            joined.push_back(word + separator);
            onlyAtEnds = onlyAtEnds && joined.back().find(separator) == word.size();
        }
        const std::vector<std::u16string_view> views(words.begin(), words.end());
        ASSERT_EQ(SeparatorOnlyAtEnds(views, separator), onlyAtEnds)
            << std::string(separator.begin(), separator.end());
        if (onlyAtEnds && std::set(joined.begin(), joined.end()).size() == joined.size()) {
            ASSERT_EQ(CheckUniqueDecoding(joined), EDecoding::Unique);
        }
    }
}

// A word that starts 1,024 long others: every long word leaves a dangling suffix of 30,000
// letters that nothing starts. Each is read a few times, not once for each of its prefixes, so
// the test settles it within its work limit (it would take a billion steps otherwise).
TEST(UniqueDecoding, LongDanglingSuffixesCostTheirLength)
{
    std::vector<std::u16string> codewords{u"b"};
    std::mt19937 random(11);
    for (int k = 0; k < 1024; ++k) {
        std::u16string word(30001, u'b');
        for (std::size_t i = 1; i < word.size(); ++i)
            word[i] = static_cast<char16_t>(u'c' + random() % 24);
        codewords.push_back(std::move(word));
    }
    EXPECT_EQ(CheckUniqueDecoding(codewords), EDecoding::Unique);
    // The bound counts the units read: a limit below them gives up.
    EXPECT_EQ(CheckUniqueDecoding(codewords, 1024 * 30000), EDecoding::NotDecided);
    codewords.push_back(codewords[1].substr(1));  // now "b" + it is a codeword
    EXPECT_EQ(CheckUniqueDecoding(codewords), EDecoding::Ambiguous);
}

}  // namespace
}  // namespace kw
