// SPDX-License-Identifier: MIT
#pragma once

#include "generator/BigCount.h"
#include "generator/RulesAlphabet.h"
#include "generator/Strength.h"
#include "generator/UniformIndex.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kw {

class IRandomSource;

// Passwords of one length that meet a site's rules, each exactly as likely as any other.
// Counted exactly: for each place, set of required groups met, atom of the last character and
// length of its run, the number of ways to finish the password. A few passwords drawn freely from
// the whole alphabet are tried first when at least one in two meets the rules; otherwise, or
// when they all fail, each character is drawn with the exact count of ways to finish from it as
// its weight. Either way every password that meets the rules is equally likely and the work has a
// bound: no filling of required characters and shuffling, no drawing until one fits.
class CRulesDraw {
public:
    static constexpr int kAutomatic = -1;
    // Beyond this many counts a table for the exact draw is left out, and its counts worked out
    // as each is needed: slower, but memory stays bounded.
    static constexpr std::size_t kMaxDrawTable = std::size_t{1} << 17;

    // length: at least alphabet.Shortest, and a password of it must be possible (RulesLengths).
    CRulesDraw(TRulesAlphabet alphabet, int length, int rejectionTries = kAutomatic,
               std::size_t maxDrawTable = kMaxDrawTable);

    // How many passwords meet the rules: the draw is uniform over them, so its entropy and its
    // guessing floor are both log2 of this.
    const CBigCount& Count() const { return m_Count; }
    int Length() const { return m_Length; }
    double Bits() const { return m_Count.Log2(); }
    // Entropy and guessing floor, equal since every password is as likely as any other.
    TStrength Strength() const;

    void Draw(IRandomSource& random, std::u16string& password) const;

private:
    void BuildDrawTables(std::size_t maxDrawTable);
    void DrawExact(IRandomSource& random, std::u16string& password) const;
    const CBigCount& Suffix(int position, unsigned groups, std::size_t atom) const;
    // The ways to finish from position when the character before it, of atom, ends a run of run.
    CBigCount Completions(int position, unsigned groups, std::size_t atom, int run) const;
    // The cumulative weights of the atoms the character at position can come from.
    std::size_t AtomRow(int position, unsigned groups, std::size_t last) const;
    // The weights of the atoms the character at position can come from, each added to those
    // before it; last is the last character's atom (or none), which matters when runs are limited.
    void AtomRowEnds(int position, unsigned groups, std::size_t last, CBigCount* ends) const;
    // The atom of the character at position, by the weights of the atoms it can come from.
    std::size_t DrawAtom(IRandomSource& random, int position, unsigned groups,
                         std::size_t last) const;
    std::size_t RunRow(int position, unsigned groups, std::size_t atom, int run) const;
    std::size_t DrawInAtom(IRandomSource& random, std::size_t atom, std::size_t last,
                           bool butLast) const;

    TRulesAlphabet m_Alphabet;
    int m_Length;
    int m_MaxRun;  // max-consecutive, or the length when there is none
    unsigned m_AllGroups;
    std::size_t m_Width;  // atoms plus one, for "no character yet"
    // For each position (to the length plus one), groups met and last atom: the sum over the
    // positions from there on of the ways to finish with a run that ends at that position.
    std::vector<CBigCount> m_Suffix;
    CBigCount m_Count;
    int m_RejectionTries = 0;
    CUniformIndex m_Any;
    std::vector<CUniformIndex> m_InAtom;
    std::vector<CUniformIndex> m_InAtomButOne;
    // For the exact draw, by position, groups met and last atom (or none): each atom's weight
    // for the next character added to those of the atoms before it, the last character itself
    // left out when runs are limited, so that a character is drawn without arithmetic.
    std::vector<CBigCount> m_AtomEnds;
    // With runs limited, by position, groups met, last atom and run: the ways to finish with the
    // same character again, then those added of each atom's other characters; empty when too
    // large, and then worked out as needed.
    std::vector<CBigCount> m_RunEnds;
    // Each end's first window and each row's bit length, for DrawInterval.
    std::vector<std::uint16_t> m_AtomTops;
    std::vector<int> m_AtomBits;
    std::vector<std::uint16_t> m_RunTops;
    std::vector<int> m_RunBits;
};

}  // namespace kw
