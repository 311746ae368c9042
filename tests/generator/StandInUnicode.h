// SPDX-License-Identifier: MIT
#pragma once
// Unicode tables in miniature for the generator's tests, which run without Qt: ASCII, Latin-1
// letters (é with its canonical decomposition), the combining diacritics, the modern Hangul jamo
// and syllables, the ANGSTROM SIGN singleton and the main CJK block; everything else unassigned.
// The command line's tests check the class that Qt's real tables give.

#include "generator/TextCharacters.h"

namespace kw {

inline TCodePointFacts StandInFacts(char32_t c)
{
    using K = TCodePointFacts::EKind;
    constexpr char32_t kHangulFirst = 0xAC00;
    constexpr char32_t kHangulLast = 0xD7A3;
    constexpr char32_t kFinals = 28;  // no final, then U+11A8 to U+11C2
    TCodePointFacts facts;
    if (c == 0x20 || c == 0xA0 || c == 0x3000)
        facts.Kind = K::Separator;
    else if ((c >= 0x21 && c <= 0x7E) || (c >= 0x1100 && c <= 0x1112) ||
             (c >= 0x1161 && c <= 0x1175) || (c >= 0x11A8 && c <= 0x11C2) ||
             (c >= 0x4E00 && c <= 0x9FFF))
        facts.Kind = K::Letter;
    else if (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7)
        facts.Kind = K::Letter;
    else if (c >= 0x300 && c <= 0x36F)
        facts = {K::Mark, 230, {}, true};
    if (c == 0xE9)
        facts.Decomposition = {U'e', 0x301};
    if (c == 0x212B)
        facts = {K::Letter, 0, {0xC5}, false};
    if (c >= kHangulFirst && c <= kHangulLast) {
        // A syllable with a final decomposes into the one without it and the final.
        const char32_t index = c - kHangulFirst;
        facts.Kind = K::Letter;
        if (index % kFinals == 0)
            facts.Decomposition = {0x1100 + index / (21 * kFinals), 0x1161 + index / kFinals % 21};
        else
            facts.Decomposition = {c - index % kFinals, 0x11A7 + index % kFinals};
    }
    return facts;
}

inline CCharSet StandInUnicode()
{
    return TextCharacters(StandInFacts);
}

}  // namespace kw
