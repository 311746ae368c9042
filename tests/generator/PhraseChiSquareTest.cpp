// SPDX-License-Identifier: MIT
// Goodness of fit of real phrases from the system source: each position's word, its coin, and
// where and which numeral and symbol, all uniform.
#include "generator/PhraseDraw.h"
#include "generator/SystemRandom.h"

#include "tests/generator/ChiSquare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

constexpr std::size_t kWords = 1024;
constexpr int kPositions = 4;
constexpr int kPhrases = 51200;  // 50 a word at each position
// The limit holds for one check. The test makes 12, two at each of four positions and four on the
// totals, so a sound draw fails about 12 times in a million runs.
constexpr double kFalseAlarm = 1e-6;

// "aaaa" to "abnj": the word's number in base 26.
TWords LetterWords()
{
    // All words have four lower-case letters. The test relies on it: what follows the fourth
    // letter of a token is an added numeral or symbol, and a capital in front can only come from
    // the coin.
    TWords words;
    for (std::size_t n = 0; n < kWords; ++n) {
        std::u16string word(4, u'a');
        // Letters are filled in from the last place: 27 leaves "b" and carries 1, giving "aabb".
        for (std::size_t k = 4, v = n; k-- > 0; v /= 26)
            word[k] = static_cast<char16_t>(u'a' + v % 26);
        words.Add(word);
    }
    return words;
}

// Needs a word that starts with a lower-case ASCII letter, as those of LetterWords do; other first
// characters would be shifted to something else.
std::u16string CapitalizeAscii(std::u16string_view word)
{
    std::u16string out(word);
    out[0] = static_cast<char16_t>(out[0] - u'a' + u'A');
    return out;
}

// Words and coins are tallied by position first, so a bias at one position is not evened out by
// the others.
struct TCounts {
    std::vector<std::vector<long>> Word{kPositions, std::vector<long>(kWords)};
    std::vector<std::vector<long>> Capital{kPositions, std::vector<long>(2)};
    // The parentheses matter: braces would make a single element with the value 4.
    std::vector<long> NumeralPlace = std::vector<long>(kPositions);
    std::vector<long> SymbolPlace = std::vector<long>(kPositions);
    std::vector<long> Numeral = std::vector<long>(10);
    // Sized in the test, once the draw has told how many symbols it uses.
    std::vector<long> Symbol;
};

TEST(PhraseChiSquare, EveryChoiceIsUniform)
{
    const CPhraseDraw draw(LetterWords(),
                           {.Words = kPositions,
                            .Separator = u" ",
                            .Capitalize = ECapitalize::Random,
                            .EveryClass = true},
                           CapitalizeAscii);
    ASSERT_EQ(draw.Problem(), CPhraseDraw::EProblem::None);
    const std::u16string_view symbols = draw.Symbols();
    ASSERT_EQ(symbols.size(), 18u);
    TCounts counts;
    counts.Symbol.assign(symbols.size(), 0);

    CSystemRandom random;
    std::u16string phrase;
    for (int n = 0; n < kPhrases; ++n) {
        draw.Draw(random, phrase);
        std::size_t at = 0;
        for (int position = 0; position < kPositions; ++position) {
            // After the last word find gives npos, which min turns into the end of the phrase.
            const std::size_t end = std::min(phrase.find(u' ', at), phrase.size());
            const std::u16string_view token(phrase.data() + at, end - at);
            ASSERT_GE(token.size(), 4u);
            const bool capital = token[0] >= u'A' && token[0] <= u'Z';
            std::size_t index = 0;
            for (std::size_t k = 0; k < 4; ++k) {
                const char16_t letter = k == 0 && capital ? token[0] - u'A' + u'a' : token[k];
                // Undoes LetterWords: "aabb" gives 0, 0, 1, then 1 * 26 + 1 = 27.
                index = index * 26 + static_cast<std::size_t>(letter - u'a');
            }
            ASSERT_LT(index, kWords);
            ++counts.Word[position][index];
            ++counts.Capital[position][capital ? 1 : 0];
            // A word may carry the numeral, the symbol, both or neither.
            for (const char16_t c : token.substr(4)) {
                if (c >= u'0' && c <= u'9') {
                    ++counts.NumeralPlace[position];
                    ++counts.Numeral[c - u'0'];
                } else {
                    const std::size_t symbol = symbols.find(c);
                    ASSERT_NE(symbol, symbols.npos);
                    ++counts.SymbolPlace[position];
                    ++counts.Symbol[symbol];
                }
            }
            at = end + 1;
        }
        // The last word ends at the phrase's size and one is added for a separator that is not
        // there, so this holds only if the phrase had exactly four tokens.
        ASSERT_EQ(at, phrase.size() + 1);
    }

    auto check = [](const char* what, const std::vector<long>& observed) {
        // The total is fixed, which takes one degree away: 1,023 for words, 1 for the coin, 3 for
        // places.
        const int degrees = static_cast<int>(observed.size()) - 1;
        const double statistic = ChiSquareOfEqualCounts(observed);
        EXPECT_LT(statistic, ChiSquareCritical(degrees, kFalseAlarm)) << what << ", df " << degrees;
    };
    for (int position = 0; position < kPositions; ++position) {
        SCOPED_TRACE(position);
        check("word", counts.Word[position]);
        check("capital", counts.Capital[position]);
    }
    // Each phrase adds one numeral and one symbol, so 12,800 are expected at a place, 5,120 for a
    // numeral and about 2,844 for a symbol.
    check("numeral place", counts.NumeralPlace);
    check("symbol place", counts.SymbolPlace);
    check("numeral", counts.Numeral);
    check("symbol", counts.Symbol);
}

}  // namespace
}  // namespace kw
