// SPDX-License-Identifier: MIT
#pragma once

#include "generator/CharSet.h"

#include <functional>
#include <string>

namespace kw {

// What the caller's Unicode tables say of one code point. The generator has no Unicode tables of
// its own, so the caller hands these in, as it hands in the word lists' normaliser.
struct TCodePointFacts {
    // The general category's major class; Other holds the controls, format characters,
    // surrogates, private use and unassigned code points.
    enum class EKind { Letter, Mark, Number, Punctuation, Symbol, Separator, Other };
    EKind Kind = EKind::Other;
    int CombiningClass = 0;
    std::u32string Decomposition;  // the canonical decomposition, empty when there is none
    bool StableUnderNfc = true;    // normalisation form C leaves the character alone as it is
};
using TCodePointFactsOf = std::function<TCodePointFacts(char32_t)>;

// The characters that can stand in a line of text, one after another in any order: the assigned
// letters, numbers, punctuation and symbols of the Basic Multilingual Plane, less
// - what has a combining class (a mark on the character before it),
// - what normalisation form C changes (singletons such as U+212B ANGSTROM SIGN, composition
//   exclusions),
// - what composes with a character before it (the Hangul medial vowels and final consonants
//   after an initial consonant or a syllable), and what decomposes into such a character,
// - the Hangul fillers and the blank braille pattern, letters and symbols that show nothing.
// So every password drawn from them is unchanged by normalisation form C.
CCharSet TextCharacters(const TCodePointFactsOf& factsOf);

}  // namespace kw
