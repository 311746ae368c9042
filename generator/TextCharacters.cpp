// SPDX-License-Identifier: MIT
#include "generator/TextCharacters.h"

#include <vector>

namespace kw {
namespace {

constexpr char32_t kLastOfBasicPlane = 0xFFFF;
// Letters and a symbol with nothing to see: the Hangul fillers and the blank braille pattern.
constexpr char32_t kBlanks[] = {0x115F, 0x1160, 0x2800, 0x3164, 0xFFA0};

bool Visible(TCodePointFacts::EKind kind)
{
    using K = TCodePointFacts::EKind;
    return kind == K::Letter || kind == K::Number || kind == K::Punctuation || kind == K::Symbol;
}

// The characters that compose with the one before them: every part but the first of the
// decomposition of a character that normalisation form C composes again. Only the Basic
// Multilingual Plane is asked: the characters that two of its characters compose to all stand in
// it, since Unicode keeps every character encoded later with such a decomposition out of
// composition.
CCharSet ComposingWithPrevious(const std::vector<TCodePointFacts>& facts)
{
    CCharSet later;
    for (const TCodePointFacts& f : facts) {
        if (f.Decomposition.size() < 2 || !f.StableUnderNfc)
            continue;
        for (std::size_t i = 1; i < f.Decomposition.size(); ++i)
            later.Add(f.Decomposition[i]);
    }
    return later;
}

}  // namespace

CCharSet TextCharacters(const TCodePointFactsOf& factsOf)
{
    std::vector<TCodePointFacts> plane;
    plane.reserve(kLastOfBasicPlane + 1);
    for (char32_t c = 0; c <= kLastOfBasicPlane; ++c)
        plane.push_back(factsOf(c));
    const CCharSet later = ComposingWithPrevious(plane);
    const CCharSet blanks = CCharSet::Of({kBlanks, std::size(kBlanks)});
    CCharSet text;
    for (char32_t c = 0; c <= kLastOfBasicPlane; ++c) {
        const TCodePointFacts& facts = plane[c];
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
