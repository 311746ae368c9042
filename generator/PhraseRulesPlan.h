// SPDX-License-Identifier: MIT
#pragma once

#include "generator/PhraseDraw.h"
#include "generator/SiteRules.h"
#include "generator/WordList.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

// The required groups that each UTF-16 unit meets, or that the rules do not allow it. A unit of
// a surrogate pair is never allowed: the rules' classes end at the Basic Multilingual Plane.
class CRulesCharacters {
public:
    CRulesCharacters();
    explicit CRulesCharacters(const TSiteRules& rules, std::optional<TRulesProblem>& problem);

    bool Allowed(char16_t unit) const { return m_Groups[unit] >= 0; }
    std::uint16_t GroupsOf(char16_t unit) const
    {
        return static_cast<std::uint16_t>(m_Groups[unit] < 0 ? 0 : m_Groups[unit]);
    }
    int GroupCount() const { return m_GroupCount; }

private:
    std::vector<std::int32_t> m_Groups;
    int m_GroupCount = 0;
};

// What a piece of a phrase (a word alone, or the separator and a word) brings to the rules: its
// length, the groups it meets and the runs at its edges, which may join those of its neighbours.
struct TPieceShape {
    bool Valid = true;  // every unit allowed, no run inside longer than max-consecutive
    int Length = 0;
    std::uint16_t Groups = 0;
    char16_t First = 0;
    char16_t Last = 0;
    int Lead = 0;   // the run of its first unit
    int Trail = 0;  // the run of its last unit
    bool Uniform() const { return Length > 0 && Lead == Length; }
};

// maxRun: max-consecutive, 0 for none.
TPieceShape ShapeOf(std::u16string_view head, std::u16string_view tail,
                    const CRulesCharacters& characters, int maxRun);

struct TPhraseRulesProblem {
    enum class EKind {
        None,
        WordCount,           // outside kMinimumPhraseWords to kMaximumPhraseWords
        NoWords,             // the list is empty
        SeparatorControl,    // the separator holds a control character
        TooLong,             // the longest phrase would pass kMaximumPhraseUnits
        Rules,               // Rules says what is wrong with the rules themselves
        SeparatorForbidden,  // the separator holds a character the rules refuse, or a long run
        NoWordAllowed,       // no word, in any form printed, has only allowed characters
        GroupUnmet,          // Group: a required group nothing that a phrase holds can meet
        NoNumeralLeft,       // with EveryClass: no numeral the words leave and the rules allow
        NoSymbolLeft,        // nor special symbol
        ReadsTwoWays,        // two different phrases can print the same text
        NotDecided,          // whether they can was too costly to settle
        NoLengthFits,        // Shortest, Longest: the lengths the list's phrases can have
        NoPhrase,            // no phrase meets the rules otherwise (runs across words)
        TooLarge,            // counting them exactly would take too long or too much memory
    };
    // What would let a group be met.
    enum class EFix {
        None,
        Capitalize,  // capitals
        EveryClass,  // a numeral and a symbol
    };
    EKind Kind = EKind::None;
    std::size_t Group = 0;  // an index into the rules' Required
    EFix Fix = EFix::None;
    int Shortest = 0;
    int Longest = 0;
    TRulesProblem Rules;
};

// Everything about a phrase under a site's rules that does not depend on how many words it has.
// The forms are the words as printed (listed, capitalised, or both with random capitals), each
// distinct form once, and only those whose every character the rules allow: the rest are left
// out of the list for the run.
struct TPhraseRulesPlan {
    TWords Forms;
    std::vector<TPieceShape> Alone;  // each form as a phrase's first word
    std::vector<TPieceShape> After;  // each form after the separator
    std::u16string Separator;
    bool EveryClass = false;
    // With EveryClass, the numerals and special symbols that no form and not the separator
    // holds, and that the rules allow.
    std::u16string Numerals;
    std::u16string Symbols;
    CRulesCharacters Characters;
    int MaxRun = 0;  // 0 for no limit
    int MinLength = 0;
    std::optional<int> MaxLength;
};

// What capitals on the words can bring, and what a numeral and a symbol can (EveryClass).
inline constexpr std::u16string_view kPhraseCapitals = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::u16string_view kPhraseExtras = u"0123456789~!@#$%^&*()-,.=+<>";
bool HoldsAnyOf(const CCharSet& set, std::u16string_view units);

// words: distinct, as ParseWordList gives them. Refuses what no phrase of options.Words words
// can get past: the separator, a group nothing can meet, phrases that read two ways.
TPhraseRulesProblem PlanPhraseRules(const TWords& words, const TPhraseOptions& options,
                                    const TCapitalizer& capitalize, const TSiteRules& rules,
                                    TPhraseRulesPlan& plan);

}  // namespace kw
