// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes through the word-list reader, then draws phrases from whatever words it
// kept (a short list too, so the unique-decoding check and the figures meet odd words), plainly
// and under a site's rules. Beyond what the sanitizers catch, it checks the reader's and the
// draws' promises and aborts on the first one broken.
#include "generator/PhraseDraw.h"
#include "generator/PhraseRulesDraw.h"
#include "generator/RandomSource.h"
#include "generator/WordList.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_set>

namespace kw {
namespace {

void Require(bool holds, const char* promise)
{
    if (!holds) {
        std::fprintf(stderr, "word list promise broken: %s\n", promise);
        std::abort();
    }
}

bool IsSpaceOrControl(char16_t unit)
{
    return unit <= 0x20 || (unit >= 0x7F && unit <= 0xA0) || unit == 0x3000;
}

// A fixed walk through the byte values, so a run is the same every time.
class CCountingRandom final : public IRandomSource {
public:
    std::uint8_t NextByte() override { return static_cast<std::uint8_t>(m_Next++ * 167 + 13); }

private:
    unsigned m_Next = 0;
};

// The identity: the fuzzer meets the reader, not Unicode's tables.
std::u16string Unchanged(std::u16string_view word)
{
    return std::u16string(word);
}

std::u16string UpperFirst(std::u16string_view word)
{
    std::u16string out(word);
    if (!out.empty() && out[0] >= u'a' && out[0] <= u'z')
        out[0] = static_cast<char16_t>(out[0] - 32);
    return out;
}

// Phrases of the words under rules that hold them to a length, runs of two and a capital or a
// numeral, each checked the plain way.
void DrawUnderRules(const TWords& words, const TPhraseOptions& options)
{
    TSiteRules rules;
    TRulesProblem problem;
    Require(ParseSiteRules(
                U"minlength: 6; maxlength: 30; max-consecutive: 2; required: upper, "
                U"digit; allowed: unicode",
                // A stand-in: the Basic Multilingual Plane less the controls and
                // surrogates, without Unicode's tables.
                [] {
                    CCharSet members;
                    members.AddRange(0x20, 0x7E);
                    members.AddRange(0xA0, 0xD7FF);
                    members.AddRange(0xE000, 0xFFFD);
                    return members;
                },
                rules, problem),
            "the fixed rules read");
    TPhraseRulesPlan plan;
    if (PlanPhraseRules(words, options, UpperFirst, rules, plan).Kind !=
        TPhraseRulesProblem::EKind::None)
        return;
    const CPhraseRulesDraw draw(std::move(plan), options.Words, kPhraseRulesWork / 4096);
    if (draw.Problem().Kind != TPhraseRulesProblem::EKind::None) {
        Require(draw.Count().IsZero(), "a refused count is none");
        return;
    }
    Require(draw.Strength().EntropyBits >= 0, "entropy of a count");
    CCountingRandom random;
    std::u16string phrase;
    for (int i = 0; i < 4; ++i) {
        draw.Draw(random, phrase);
        Require(phrase.size() >= 6 && phrase.size() <= 30, "a phrase's length under the rules");
        bool met = false;
        for (std::size_t k = 0; k < phrase.size(); ++k) {
            met = met || (phrase[k] >= u'A' && phrase[k] <= u'Z') ||
                  (phrase[k] >= u'0' && phrase[k] <= u'9');
            Require(k < 2 || phrase[k] != phrase[k - 1] || phrase[k] != phrase[k - 2],
                    "no run of three");
        }
        Require(met, "a capital or a numeral");
    }
}

}  // namespace
}  // namespace kw

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kw;
    if (size == 0)
        return 0;
    // The first byte picks the phrase options; the rest is the list.
    const std::uint8_t choice = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const TWordList list = ParseWordList(text, Unchanged);

    std::unordered_set<std::u16string> seen;
    for (std::size_t index = 0; index < list.Words.Size(); ++index) {
        const std::u16string word(list.Words[index]);
        Require(!word.empty(), "no empty word");
        Require(!IsSpaceOrControl(word.front()) && !IsSpaceOrControl(word.back()), "words trimmed");
        for (const char16_t unit : word)
            Require(!BreaksLine(unit), "no control character, nothing that ends a line");
        Require(seen.insert(word).second, "no repeated word");
    }
    Require((list.Error == TWordList::EError::None) == (list.Words.Size() >= kMinimumDistinctWords),
            "refused exactly when too few words, or for a line");
    if (list.Words.Size() == 0 ||
        (list.Error != TWordList::EError::None && list.Error != TWordList::EError::TooFewWords))
        return 0;

    static const std::u16string kSeparators[] = {u"", u" ", u"-", u"ab"};
    TPhraseOptions options;
    options.Words = 1 + (choice & 3);
    options.Separator = kSeparators[(choice >> 2) & 3];
    options.Capitalize = static_cast<ECapitalize>(((choice >> 4) & 3) % 3);
    options.EveryClass = (choice & 0x40) != 0;
    DrawUnderRules(list.Words, options);
    const CPhraseDraw draw(list.Words, options, UpperFirst);
    const TStrength strength = draw.Strength();
    if (draw.Problem() != CPhraseDraw::EProblem::None) {
        Require(strength.Kind == TStrength::EKind::NoPassword, "a refused draw has no figures");
        return 0;
    }
    Require(std::isfinite(strength.EntropyBits) && strength.EntropyBits >= 0, "entropy finite");
    Require(strength.GuessingFloorBits <= strength.EntropyBits + 1e-9, "floor below entropy");
    Require(!draw.Count().IsZero(), "a phrase to print");
    CCountingRandom random;
    std::u16string phrase;
    for (int i = 0; i < 4; ++i) {
        draw.Draw(random, phrase);
        Require(!phrase.empty() && phrase.size() <= kMaximumPhraseUnits, "a phrase has words");
    }
    return 0;
}
