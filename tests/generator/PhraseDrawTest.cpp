// SPDX-License-Identifier: MIT
// Passphrases: exact figures worked by hand, the draw read off scripted bytes, and the refusals.
#include "generator/PhraseDraw.h"

#include "tests/generator/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace kw {
namespace {

// ASCII only, as the test lists are: a lower-case first letter becomes upper case.
std::u16string CapitalizeAscii(std::u16string_view word)
{
    std::u16string out(word);
    // A word such as "7up" stays as it is, and the empty check comes first because out[0] is read
    // next.
    if (!out.empty() && out[0] >= u'a' && out[0] <= u'z')
        out[0] = static_cast<char16_t>(out[0] - u'a' + u'A');
    return out;
}

// count distinct words of letters only: "aaaa", "aaab", ... in base 26.
std::vector<std::u16string> LetterWords(std::size_t count)
{
    std::vector<std::u16string> words;
    for (std::size_t n = 0; n < count; ++n) {
        std::u16string word(4, u'a');
        // The last letter changes fastest. Four letters give 26^4 = 456,976 different words; a
        // larger count would start to repeat them.
        for (std::size_t k = 4, v = n; k-- > 0; v /= 26)
            word[k] = static_cast<char16_t>(u'a' + v % 26);
        words.push_back(word);
    }
    return words;
}

// Keeps the order of the vector, so a word's place there is the index that scripted bytes select.
TWords Listed(const std::vector<std::u16string>& words)
{
    TWords listed;
    for (const std::u16string& word : words)
        listed.Add(word);
    return listed;
}

TStrength StrengthOf(const std::vector<std::u16string>& words, const TPhraseOptions& options)
{
    const CPhraseDraw draw(Listed(words), options, CapitalizeAscii);
    // An ASSERT cannot be used in a function that returns a value. After a refusal the strength is
    // of kind NoPassword, which the caller's own check of Kind stops at.
    EXPECT_EQ(draw.Problem(), CPhraseDraw::EProblem::None);
    return draw.Strength();
}

// Entropy averages over all phrases, while the guessing floor looks at the likeliest one alone.
// They agree as long as all phrases are equally likely and part when capitalising makes some words
// coincide: "Apple" at 2 in 1,024 has a floor of 9 bits, though the entropy is 10 - 2/1024, about
// 9.998.
TEST(PhraseDraw, FiguresWorkedByHand)
{
    const auto diceware = LetterWords(7776);
    const double perWord = std::log2(7776.0);  // 12.925 bits
    struct TFigureCase {
        const char* rule;
        std::vector<std::u16string> words;
        TPhraseOptions options;
        double entropy;
        double floor;
        // Null where the wording is not checked.
        const char* described;
    };
    // 1,024 words of which "apple" and "Apple" capitalise alike, and "7up" has no letter first.
    auto mixed = LetterWords(1021);
    // 1,021 and 3 make 1,024 words, so a draw of one is worth exactly 10 bits before anything
    // merges.
    mixed.insert(mixed.end(), {u"apple", u"Apple", u"7up"});
    // Empty options stand for six words, uncapitalised, with no numeral or symbol added. The
    // described texts show one decimal: 6 * 12.9248 = 77.549 reads 77.5, and six coins make it
    // 83.5. The numeral and the symbol pick their places independently, which is why log2 6 comes
    // in twice.
    const TFigureCase cases[] = {
        {"6 of 7,776 words: 6 log2 7776",
         diceware,
         {},
         6 * perWord,
         6 * perWord,
         "Each password: 77.5 bits of entropy (guessing floor 77.5 bits)"},
        {"capitalising every first letter adds nothing",
         diceware,
         {.Capitalize = ECapitalize::First},
         6 * perWord,
         6 * perWord,
         nullptr},
        {"a fair coin per word adds a bit each",
         diceware,
         {.Capitalize = ECapitalize::Random},
         6 * perWord + 6,
         6 * perWord + 6,
         "Each password: 83.5 bits of entropy (guessing floor 83.5 bits)"},
        // Numeral 10 ways, symbol 18 ways, each after one of 6 words.
        {"every class: numeral and symbol after a word each",
         diceware,
         {.EveryClass = true},
         6 * perWord + 2 * std::log2(6.0) + std::log2(10.0 * 18),
         6 * perWord + 2 * std::log2(6.0) + std::log2(10.0 * 18),
         nullptr},
        {"one word", diceware, {.Words = 1}, perWord, perWord, nullptr},
        // "Apple" twice in 1,024: -(1022/1024 log2(1/1024) + 2/1024 log2(2/1024)) = 10 - 2/1024.
        {"coinciding capitals merge",
         mixed,
         {.Words = 1, .Capitalize = ECapitalize::First},
         10 - 2.0 / 1024,
         9,
         nullptr},
        // Of 2,048 draws: "7up" twice, "Apple" three times (apple up, Apple either way), the
        // others once: 11 - (2 log2 2 + 3 log2 3) / 2048.
        {"coins that change nothing merge",
         mixed,
         {.Words = 2, .Capitalize = ECapitalize::Random},
         2 * (11 - (2 + 3 * std::log2(3.0)) / 2048),
         2 * (11 - std::log2(3.0)),
         nullptr},
    };
    for (const TFigureCase& c : cases) {
        SCOPED_TRACE(c.rule);
        const TStrength strength = StrengthOf(c.words, c.options);
        // The two figures below mean something only for a strength of this kind, so another kind
        // ends the test here.
        ASSERT_EQ(strength.Kind, TStrength::EKind::Bits);
        EXPECT_NEAR(strength.EntropyBits, c.entropy, 1e-9);
        EXPECT_NEAR(strength.GuessingFloorBits, c.floor, 1e-9);
        if (c.described) {
            EXPECT_EQ(DescribeStrength(strength), c.described);
        }
    }
}

// A numeral or symbol that already occurs in a word or the separator could not be told from an
// added one, so it is taken out of the choice and the figures shrink with it. Here "r2d2" takes
// the 2, "t-shirt" the hyphen and the separator the full stop, leaving 9 of 10 numerals and 16 of
// 18 symbols.
TEST(PhraseDraw, SymbolsThatWordsOrSeparatorHoldAreLeftOut)
{
    auto words = LetterWords(1024);
    words.push_back(u"t-shirt");
    words.push_back(u"r2d2");
    const CPhraseDraw draw(Listed(words), {.Separator = u".", .EveryClass = true}, CapitalizeAscii);
    ASSERT_EQ(draw.Problem(), CPhraseDraw::EProblem::None);
    EXPECT_EQ(draw.Numerals(), u"013456789");
    EXPECT_EQ(draw.Symbols().size(), 16u);
    EXPECT_EQ(draw.Symbols().find_first_of(u"-."), std::u16string_view::npos);
    // The two extra words count as well: 1,024 + 2 = 1,026 choices at each of the six default
    // places.
    EXPECT_NEAR(draw.Strength().EntropyBits,
                6 * std::log2(1026.0) + 2 * std::log2(6.0) + std::log2(9.0 * 16), 1e-9);
}

// 1,024 words take two bytes an index with nothing rejected: index = the two bytes mod 1,024.
TEST(PhraseDraw, DrawsWhatTheBytesSay)
{
    const auto words = LetterWords(1024);  // index 1 is "aaab", 27 is "aabb", 1023 is "abnj"
    struct TDrawCase {
        const char* rule;
        TPhraseOptions options;
        std::vector<std::uint8_t> bytes;
        std::u16string phrase;
    };
    // The high byte of an index comes first: 0x04 0x1B is 1,051, and less 1,024 that is 27,
    // "aabb". With every class on, four bytes go before the words: numeral, its word, symbol, its
    // word, with words counted from 0. So 3, 1, 0, 0 puts "3" after the second word and "!" after
    // the first. The coin byte is fetched only when the first word needs it, so it stands between
    // the first index and the second.
    const TDrawCase cases[] = {
        {"words joined by the separator",
         {.Words = 3, .Separator = u"--"},
         {0x00, 0x01, 0x04, 0x1B, 0xFF, 0xFF},
         u"aaab--aabb--abnj"},
        {"no separator", {.Words = 2, .Separator = u""}, {0x00, 0x01, 0x00, 0x1B}, u"aaabaabb"},
        {"first letters capitalised",
         {.Words = 2, .Capitalize = ECapitalize::First},
         {0x00, 0x01, 0x00, 0x1B},
         u"Aaab Aabb"},
        // One coin byte for up to 8 words, lowest bit first: 0b10 leaves the first word as is.
        {"coins from the low bits",
         {.Words = 2, .Capitalize = ECapitalize::Random},
         {0x00, 0x01, 0x02, 0x00, 0x1B},
         u"aaab Aabb"},
        // Numeral index 7 of "0..9", after word 1; symbol index 0 of the ASCII-ordered
        // specials ("!"), also after word 1: numeral first.
        {"numeral then symbol after the same word",
         {.Words = 2, .EveryClass = true},
         {7, 1, 0, 1, 0x00, 0x01, 0x00, 0x1B},
         u"aaab aabb7!"},
        {"numeral and symbol after different words",
         {.Words = 2, .EveryClass = true},
         {3, 1, 0, 0, 0x00, 0x01, 0x00, 0x1B},
         u"aaab! aabb3"},
    };
    for (const TDrawCase& c : cases) {
        SCOPED_TRACE(c.rule);
        const CPhraseDraw draw(Listed(words), c.options, CapitalizeAscii);
        ASSERT_EQ(draw.Problem(), CPhraseDraw::EProblem::None);
        // Each row gets its own script, so bytes left over from one cannot feed the next.
        CScriptedRandom random(c.bytes);
        std::u16string phrase;
        draw.Draw(random, phrase);
        EXPECT_EQ(phrase, c.phrase);
        // The phrase alone would not show a byte taken and thrown away; the count pins down the
        // order and number of draws.
        EXPECT_EQ(random.Served(), c.bytes.size());
    }
}

// Each row breaks one rule and names the problem it has to give. Most concern phrases that two
// different draws could spell alike, for which a count of draws would no longer be a count of
// phrases.
TEST(PhraseDraw, RefusesWhatCannotBeCountedExactly)
{
    const auto base = LetterWords(1024);
    // Copies the base list for each call, so no row sees another's extra words.
    auto with = [&](std::vector<std::u16string> extra) {
        auto words = base;
        words.insert(words.end(), extra.begin(), extra.end());
        return words;
    };
    // "x0" to "x9" use up all ten numerals between them, so none is left to add.
    std::vector<std::u16string> digitsAndSymbols = base;
    for (const char16_t c : std::u16string_view(u"0123456789"))
        digitsAndSymbols.push_back(std::u16string(u"x") + c);
    struct TRefusalCase {
        const char* rule;
        std::vector<std::u16string> words;
        TPhraseOptions options;
        CPhraseDraw::EProblem problem;
    };
    // With no separator, "aa" + "abaa" and "aaab" + "aa" both spell "aaabaa". With a hyphen, the
    // listed "aaaa-aaab" followed by "aaaa" and "aaab" reads the same as those two followed by it.
    // In the last row the words hold 11 and 6 of the 18 symbols and the separator holds the
    // remaining one.
    const TRefusalCase cases[] = {
        {"no word asked for", base, {.Words = 0}, CPhraseDraw::EProblem::WordCount},
        {"65 words", base, {.Words = 65}, CPhraseDraw::EProblem::WordCount},
        {"an empty list", {}, {.Words = 2}, CPhraseDraw::EProblem::NoWords},
        {"a tab separator", base, {.Separator = u"\t"}, CPhraseDraw::EProblem::SeparatorControl},
        {"a line break separator",
         base,
         {.Separator = u"\n"},
         CPhraseDraw::EProblem::SeparatorControl},
        {"a LINE SEPARATOR separator",
         base,
         {.Separator = u"\u2028"},
         CPhraseDraw::EProblem::SeparatorControl},
        {"a PARAGRAPH SEPARATOR in the separator",
         base,
         {.Separator = u"-\u2029-"},
         CPhraseDraw::EProblem::SeparatorControl},
        // 64 words of 4 letters and 63 separators of 16,700: 1,052,358 units with the two
        // that --every-class may add, past 2^20; one word fewer fits.
        {"a phrase past a megabyte",
         base,
         {.Words = 64, .Separator = std::u16string(16700, u'-')},
         CPhraseDraw::EProblem::TooLong},
        // "aaab" + "aaac" = "aaabaaac" and so on: every word is 4 letters, so this one is
        // unique; "aa" + "aaab..." is not.
        {"empty separator, a word that is a prefix of two joined",
         with({u"aa", u"abaa"}),
         {.Separator = u""},
         CPhraseDraw::EProblem::ReadsTwoWays},
        {"the separator inside a word",
         with({u"aaaa-aaab"}),
         {.Separator = u"-"},
         CPhraseDraw::EProblem::ReadsTwoWays},
        {"a space separator and a two-word entry",
         with({u"pomme de", u"pomme", u"de"}),
         {},
         CPhraseDraw::EProblem::ReadsTwoWays},
        // "Aaaa" (from "aaaa") + "x" + "aaab" is the listed word "Aaaaxaaab".
        {"a capital that joins two words into a third",
         with({u"Aaaaxaaab"}),
         {.Words = 2, .Separator = u"x", .Capitalize = ECapitalize::Random},
         CPhraseDraw::EProblem::ReadsTwoWays},
        {"every numeral in the words",
         digitsAndSymbols,
         {.EveryClass = true},
         CPhraseDraw::EProblem::NoNumeralLeft},
        {"every symbol in words and separator",
         with({u"~!@#$%^&*()", u"-,.=+<"}),
         {.Separator = u">", .EveryClass = true},
         CPhraseDraw::EProblem::NoSymbolLeft},
    };
    for (const TRefusalCase& c : cases) {
        SCOPED_TRACE(c.rule);
        const CPhraseDraw draw(Listed(c.words), c.options, CapitalizeAscii);
        EXPECT_EQ(draw.Problem(), c.problem);
        // A refused draw has to give no figure either, for a caller that looks at the strength
        // without asking for the problem.
        EXPECT_EQ(draw.Strength().Kind, TStrength::EKind::NoPassword);
    }
}

// The counterpart of the refusals: lists and separators close to the refused ones that still have
// to pass, so that the check does not turn away more than it must.
TEST(PhraseDraw, AcceptsWhatReadsOneWayOnly)
{
    const auto base = LetterWords(1024);
    auto with = [&](std::vector<std::u16string> extra) {
        auto words = base;
        words.insert(words.end(), extra.begin(), extra.end());
        return words;
    };
    auto prefixes = base;
    // "aa" begins many of the listed words. That matters only where words touch, so it passes with
    // a separator between them or with a single word.
    prefixes.push_back(u"aa");
    struct TAcceptCase {
        const char* rule;
        std::vector<std::u16string> words;
        TPhraseOptions options;
    };
    // 63 words come to 252 letters and 62 * 16,700 = 1,035,400 separator units, 1,035,654 with two
    // added characters, below the 1,048,576 of 2^20. In the last row nothing is capitalised, so
    // "aaaa" and "aaab" join to "aaaaxaaab", which differs from the listed word in its first
    // letter.
    const TAcceptCase cases[] = {
        {"empty separator, words of one length", base, {.Separator = u""}},
        {"one word, prefixes and all", prefixes, {.Words = 1, .Separator = u""}},
        {"a separator of several characters no word spans", prefixes, {.Separator = u" - "}},
        {"the default space", prefixes, {}},
        {"63 words, just under a megabyte",
         base,
         {.Words = 63, .Separator = std::u16string(16700, u'-')}},
        {"the same list and separator uncapitalised",
         with({u"Aaaaxaaab"}),
         {.Words = 2, .Separator = u"x"}},
    };
    for (const TAcceptCase& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(CPhraseDraw(Listed(c.words), c.options, CapitalizeAscii).Problem(),
                  CPhraseDraw::EProblem::None);
    }
}

// The count is of texts: capitalised forms that coincide count once, and every placement of
// the numeral and the symbol counts.
TEST(PhraseDraw, CountsThePhrasesItCanPrint)
{
    auto words = LetterWords(1024);
    words.push_back(u"Aaab");  // what "aaab" becomes capitalised
    // As listed, "aaab" and "Aaab" are different texts, so all 1,025 count.
    const CBigCount listed(1025);
    // 1,024 lower-case words and their 1,024 capitalised forms; the added "Aaab" is already among
    // the latter.
    const CBigCount forms(2048);
    struct TCountCase {
        const char* rule;
        TPhraseOptions options;
        CBigCount count;
    };
    // Capitalising each word folds "Aaab" and "aaab" together, which leaves 1,024 forms a place
    // and not 1,025.
    const TCountCase cases[] = {
        {"one word as listed", {.Words = 1}, listed},
        {"three words as listed", {.Words = 3}, listed.Times(1025).Times(1025)},
        {"capitals at random", {.Words = 2, .Capitalize = ECapitalize::Random}, forms.Times(2048)},
        {"capitalised", {.Words = 2, .Capitalize = ECapitalize::First}, CBigCount(1024 * 1024)},
    };
    for (const TCountCase& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(CPhraseDraw(Listed(words), c.options, CapitalizeAscii).Count(), c.count);
    }
    const CPhraseDraw every(Listed(words), {.Words = 3, .EveryClass = true}, CapitalizeAscii);
    // The 9 is three places for the numeral times three for the symbol. Both after the same word
    // is one text, since the numeral goes first.
    EXPECT_EQ(every.Count(), listed.Times(1025)
                                 .Times(1025)
                                 .Times(9)
                                 .Times(every.Numerals().size())
                                 .Times(every.Symbols().size()));
    EXPECT_EQ(every.Numerals().size(), 10u);
    // Options that are refused count as zero phrases.
    EXPECT_TRUE(CPhraseDraw(Listed(words), {.Words = 0}, CapitalizeAscii).Count().IsZero());
}

}  // namespace
}  // namespace kw
