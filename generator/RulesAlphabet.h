// SPDX-License-Identifier: MIT
#pragma once

#include "generator/CharSet.h"
#include "generator/PasswordRules.h"
#include "generator/SiteRules.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kw {

// The characters a site's rules let a password hold, less the excluded ones, cut into atoms: the
// characters that belong to exactly the same required groups. A required group that holds
// another is met whenever that one is, so it is left out.
struct TRulesAlphabet {
    Pool Entries;                            // atom after atom, each in code point order
    std::vector<std::uint16_t> EntryGroups;  // the groups that hold each entry, one bit a group
    std::vector<std::size_t> AtomStart;      // where each atom begins, and the end of the last
    std::vector<std::uint16_t> AtomGroups;   // the groups that hold each atom
    int GroupCount = 0;
    std::optional<int> MaxRun;  // max-consecutive
    int Shortest = 1;           // the fewest characters that hold every group

    std::size_t Atoms() const { return AtomGroups.size(); }
    std::size_t AtomSize(std::size_t atom) const { return AtomStart[atom + 1] - AtomStart[atom]; }
};

// The lengths a password under the rules can have, at most limit, and the one used when none is
// asked for: 20, or the nearest length in range.
struct TRulesLengths {
    int Shortest = 1;
    int Longest = 1;
    int Default = 1;
};
inline constexpr int kDefaultRulesLength = 20;

// Builds the alphabet, or says why no password can meet the rules less the excluded characters
// (a class all of whose characters are excluded, or too many overlapping required groups to count
// exactly even the shortest password).
std::optional<TRulesProblem> BuildRulesAlphabet(const TSiteRules& rules, const CCharSet& excluded,
                                                TRulesAlphabet& alphabet);

// Whether the passwords of length can be counted exactly within the bounds of time and memory set
// for the count table, which grows with the length, the atoms and the sets of groups.
bool CountTableFits(const TRulesAlphabet& alphabet, int length);

// The lengths, or why no length up to limit works. The longest is also the longest whose
// passwords can be counted (CountTableFits).
std::optional<TRulesProblem> RulesLengths(const TSiteRules& rules, const TRulesAlphabet& alphabet,
                                          int limit, TRulesLengths& lengths);

// Why a password of length cannot meet the rules, or cannot be counted, or nothing when it can.
std::optional<TRulesProblem> CheckRulesLength(const TSiteRules& rules,
                                              const TRulesAlphabet& alphabet,
                                              const TRulesLengths& lengths, int length);

}  // namespace kw
