// SPDX-License-Identifier: MIT
#include "generator/TextCharacters.h"

#include <vector>

namespace kw {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kLastOfBasicPlane = 0xFFFF;
// Letters and a symbol with nothing to see: the Hangul fillers and the blank braille pattern.
constexpr char32_t kBlanks[] = {0x115F, 0x1160, 0x2800, 0x3164, 0xFFA0};

bool Visible(TCodePointFacts::EKind kind)
{
    using K = TCodePointFacts::EKind;
    return kind == K::Letter || kind == K::Number || kind == K::Punctuation || kind == K::Symbol;
}

// The characters that compose with the one before them: every part but the first of the
// decomposition of a character that normalisation form C composes again.
CCharSet ComposingWithPrevious(const TCodePointFactsOf& factsOf)
{
    CCharSet later;
    for (char32_t c = 0; c <= kLastCodePoint; ++c) {
        const TCodePointFacts facts = factsOf(c);
        if (facts.Decomposition.size() < 2 || !facts.StableUnderNfc)
            continue;
        for (std::size_t i = 1; i < facts.Decomposition.size(); ++i)
            later.Add(facts.Decomposition[i]);
    }
    return later;
}

}  // namespace

CCharSet TextCharacters(const TCodePointFactsOf& factsOf)
{
    const CCharSet later = ComposingWithPrevious(factsOf);
    const CCharSet blanks = CCharSet::Of({kBlanks, std::size(kBlanks)});
    CCharSet text;
    for (char32_t c = 0; c <= kLastOfBasicPlane; ++c) {
        const TCodePointFacts facts = factsOf(c);
        if (!Visible(facts.Kind) || facts.CombiningClass != 0 || !facts.StableUnderNfc ||
            later.Contains(c) || blanks.Contains(c))
            continue;
        // A character whose decomposition starts with one that composes with the character
        // before it would compose with that one too.
        if (!facts.Decomposition.empty() && later.Contains(facts.Decomposition.front()))
            continue;
        text.Add(c);
    }
    return text;
}

}  // namespace kw
