// SPDX-License-Identifier: MIT
#pragma once

#include "generator/BigCount.h"
#include "generator/Strength.h"
#include "generator/UniformIndex.h"
#include "generator/WordList.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

class IRandomSource;

inline constexpr int kMinimumPhraseWords = 1;
inline constexpr int kMaximumPhraseWords = 64;
// The longest phrase a draw makes, in UTF-16 units: a megabyte of text or more. Past it a
// phrase is no password anyone types, and a run of them would only fill memory.
inline constexpr std::size_t kMaximumPhraseUnits = std::size_t{1} << 20;

enum class ECapitalize {
    None,
    First,   // every word's first letter capitalised
    Random,  // each word's first letter capitalised or not, with a fair coin
};

// A word with its first letter capitalised, or unchanged when it has none with another case.
// Handed in like the list reader's normaliser, since case needs Unicode tables.
using TCapitalizer = std::function<std::u16string(std::u16string_view)>;

struct TPhraseOptions {
    int Words = 6;
    std::u16string Separator = u" ";
    ECapitalize Capitalize = ECapitalize::None;
    // One numeral and one special symbol more, each put right after a word drawn at random (the
    // numeral first when both follow the same word). They are drawn from the numerals and the
    // special symbols that no word and not the separator holds, so the phrase shows where they
    // went and its strength counts every placement.
    bool EveryClass = false;
};

// Phrases of words drawn independently and uniformly from a list, and their exact strength.
// The figures are those of the printed text: capitalised forms that coincide ("Apple" from both
// "apple" and "Apple", or a word with nothing to capitalise drawn with either coin) are merged and
// weighted by how many draws give them. Words and separator must join unambiguously: a phrase of
// two or more words is refused when two different sequences of forms could read the same
// (CheckUniqueDecoding on each form followed by the separator), rather than counting the texts.
class CPhraseDraw {
public:
    enum class EProblem {
        None,
        WordCount,         // outside kMinimumPhraseWords to kMaximumPhraseWords
        NoWords,           // the list is empty
        SeparatorControl,  // the separator holds a control character (BreaksLine)
        TooLong,           // the longest phrase would pass kMaximumPhraseUnits
        ReadsTwoWays,      // two different phrases can print the same text
        NotDecided,        // whether they can was too costly to settle
        NoNumeralLeft,     // with EveryClass, the words and separator hold every numeral
        NoSymbolLeft,      // or every special symbol
    };

    // words: distinct, as ParseWordList gives them.
    CPhraseDraw(TWords words, TPhraseOptions options, const TCapitalizer& capitalize);

    EProblem Problem() const { return m_Problem; }
    // Kind Bits with the figures when Problem() is None, NoPassword otherwise.
    TStrength Strength() const;
    // Replaces phrase with a new one; Problem() must be None.
    void Draw(IRandomSource& random, std::u16string& phrase) const;
    // How many different phrases Draw can print: every one is told apart by its text.
    CBigCount Count() const;

    std::u16string_view Numerals() const { return m_Numerals; }
    std::u16string_view Symbols() const { return m_Symbols; }

private:
    EProblem Plan(const TCapitalizer& capitalize);
    void MeasureForms();
    std::u16string_view Form(std::size_t index) const;

    TPhraseOptions m_Options;
    EProblem m_Problem = EProblem::None;
    std::size_t m_WordCount = 0;
    // Every word's form as printed, one after another: the words as listed, then (when
    // capitalising) the same words capitalised.
    TWords::TText m_Forms;
    TWords::TStarts m_Starts;  // where each form starts, and where the last one ends
    CUniformIndex m_WordIndex{1};
    CUniformIndex m_PlaceIndex{1};
    CUniformIndex m_NumeralIndex{1};
    CUniformIndex m_SymbolIndex{1};
    std::u16string m_Numerals;
    std::u16string m_Symbols;
    double m_WordEntropy = 0;         // of one printed word, in bits
    double m_WordFloor = 0;           // -log2 of the likeliest printed word
    std::size_t m_DistinctForms = 0;  // the different texts a printed word can take
};

}  // namespace kw
