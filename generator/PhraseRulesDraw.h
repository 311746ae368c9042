// SPDX-License-Identifier: MIT
#pragma once

#include "generator/BigCount.h"
#include "generator/PhraseRulesPlan.h"
#include "generator/Strength.h"
#include "generator/UniformIndex.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kw {

class IRandomSource;

// Beyond this many steps of counting, or counts kept for the draw, a phrase under rules is
// refused rather than counted slowly.
inline constexpr std::size_t kPhraseRulesWork = std::size_t{1} << 25;
inline constexpr std::size_t kPhraseRulesCounts = std::size_t{1} << 20;

// Phrases of a fixed number of words under a site's rules, each exactly as likely as any other.
// What is uniform is the printed text: every distinct text that the phrase options can print
// from the allowed forms and that meets the rules (its length, every required group, no run
// longer than max-consecutive, across words, the separator, the numeral and the symbol alike).
// Forms that coincide are one form (TPhraseRulesPlan), and the phrases read one way only, so a
// text is a sequence of forms with the numeral's and the symbol's choice and place, and these
// are what is counted.
//
// Counted exactly, word by word from the end: for each count of words placed, the length so far
// (capped where it no longer matters), the groups met, the run at the end where the next piece
// can carry it on, and which of the numeral and the symbol are placed, the number of ways to
// finish. Forms with the same shape share one count, so the work grows with the distinct shapes,
// not the words. A few phrases drawn freely are tried first when at least half of them meet the
// rules; otherwise, or when they all fail, each word is drawn with the ways to finish from it as
// its weight.
class CPhraseRulesDraw {
public:
    static constexpr int kAutomatic = -1;

    CPhraseRulesDraw(TPhraseRulesPlan plan, int words, std::size_t workLimit = kPhraseRulesWork,
                     int rejectionTries = kAutomatic);

    // None, NoLengthFits, NoPhrase or TooLarge.
    const TPhraseRulesProblem& Problem() const { return m_Problem; }
    const CBigCount& Count() const { return m_Count; }
    // Entropy and guessing floor, equal since every phrase is as likely as any other.
    TStrength Strength() const;
    // Problem() must be None. Not to be called from two threads at once.
    void Draw(IRandomSource& random, std::u16string& phrase) const;
    // Whether a printed text meets the rules (not whether the options could print it).
    bool MeetsRules(std::u16string_view phrase) const;
    std::size_t TypicalLength() const { return m_TypicalLength; }

private:
    // Forms of one shape, as far as the counting tells shapes apart.
    struct TMove {
        int Length = 0;
        std::uint16_t Groups = 0;
        bool Joins = false;  // its first unit may carry on the run before it
        char16_t First = 0;
        int Lead = 0;
        bool Uniform = false;
        int Out = 0;  // the run state after it, unless it carries one on
        std::vector<std::uint32_t> Forms;
        CUniformIndex Pick{1};
    };
    // The numeral (or none) and the symbol (or none) put after one word, by the groups they meet.
    struct TExtra {
        int Numeral = -1;  // index into m_NumeralGroups
        int Symbol = -1;
        std::uint64_t Ways = 1;
    };
    struct TState {
        int Length = 0;
        unsigned Groups = 0;
        int Run = 0;
        unsigned Placed = 0;
    };

    void BuildRuns();
    std::vector<TMove> BuildMoves(const std::vector<TPieceShape>& shapes) const;
    void BuildExtras();
    bool Sized(std::size_t workLimit);
    void CountPhrases();
    std::size_t Index(const TState& state) const;
    TState StateOf(std::size_t index) const;
    int RunState(char16_t unit, int run) const;
    // The state after move from state, or nothing when the move breaks a rule.
    std::optional<TState> After(const TState& state, const TMove& move) const;
    std::optional<TState> After(const TState& state, const TExtra& extra) const;
    bool Finished(const TState& state) const;
    bool DrawFree(IRandomSource& random, std::u16string& phrase) const;
    void DrawExact(IRandomSource& random, std::u16string& phrase) const;

    TPhraseRulesPlan m_Plan;
    int m_Words;
    TPhraseRulesProblem m_Problem;
    std::vector<TMove> m_First;  // the first word's moves
    std::vector<TMove> m_Later;  // the separator and a word
    std::vector<TExtra> m_Extras;
    std::vector<std::u16string> m_NumeralGroups;
    std::vector<std::u16string> m_SymbolGroups;
    std::vector<CUniformIndex> m_NumeralPick;
    std::vector<CUniformIndex> m_SymbolPick;
    // Runs that the next piece may carry on: for each unit that can start one, the shortest run
    // of it that can matter and where its states begin. State 0 is every other end.
    std::vector<char16_t> m_RunUnits;
    std::vector<int> m_RunFrom;
    std::vector<int> m_RunBase;
    int m_RunStates = 1;
    int m_LengthStates = 1;
    unsigned m_AllGroups = 0;
    unsigned m_AllPlaced = 0;
    std::size_t m_States = 0;
    // By words placed: the ways to finish before the next word, and after it before its extras.
    std::vector<std::vector<CBigCount>> m_Before;
    std::vector<std::vector<CBigCount>> m_Middle;
    CBigCount m_Count;
    // The weights of the choices from each state the exact draw has met, by step and state:
    // drawing them again costs no arithmetic. Filled as draws go, so one draw must not be shared
    // between threads.
    mutable std::unordered_map<std::size_t, std::vector<CBigCount>> m_Rows;
    mutable std::size_t m_RowEntries = 0;
    int m_RejectionTries = 0;
    CUniformIndex m_AnyForm{1};
    CUniformIndex m_AnyPlace{1};
    CUniformIndex m_AnyNumeral{1};
    CUniformIndex m_AnySymbol{1};
    std::size_t m_TypicalLength = 0;
};

// The fewest words whose phrases under the plan's rules reach bits, or nothing when no count of
// words up to kMaximumPhraseWords does; problem says why when counting was refused.
std::optional<int> FewestPhraseWords(const TPhraseRulesPlan& plan, double bits,
                                     TPhraseRulesProblem& problem);

}  // namespace kw
