// SPDX-License-Identifier: MIT
#pragma once

#include "generator/BigCount.h"
#include "generator/EntryGroups.h"
#include "generator/PlannedDraw.h"
#include "generator/UniformIndex.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kw {

class IRandomSource;

// Passwords that hold every chosen class at least once, drawn from exactly the distribution of
// CPlannedDraw restricted to them. A few whole passwords are drawn and those without every class
// thrown away; when that fails, or would mostly fail, the password is drawn straight from the
// restricted distribution, character by character, with each character's weight the exact count
// of ways to finish the password from it. Either way the result has the same distribution, and
// the work for one password has a bound.
class CEveryClassDraw {
public:
    static constexpr int kAutomatic = -1;

    // plan: Outcome Draw. rejectionTries: whole passwords to try before the exact draw, or
    // kAutomatic to choose by the chance that one holds every class.
    explicit CEveryClassDraw(TPasswordPlan plan, int rejectionTries = kAutomatic);

    // Whether any password of the plan holds every chosen class; Draw needs one that can.
    bool Possible() const { return !m_Completions.front().IsZero(); }

    void Draw(IRandomSource& random, std::u16string& password) const;

private:
    void DrawExact(IRandomSource& random, std::u16string& password) const;
    // The groups that the rules allow after state at position, and their entries in all.
    std::uint64_t Allowed(int position, std::size_t state, std::vector<bool>& allowed) const;
    std::uint64_t Factor(std::uint64_t total) const;
    const CBigCount& Completions(int position, std::size_t state) const;

    CPlannedDraw m_Plain;
    std::vector<std::uint8_t> m_EntryClasses;
    std::uint8_t m_Wanted;
    int m_RejectionTries;

    std::vector<TEntryGroup> m_Groups;
    std::vector<CUniformIndex> m_InGroup;
    // The entries allowed at a place come to one of at most three totals (all, the vowels, the
    // non-vowels); a step's weight is the product of the other two, so that every password's
    // weight is a whole number proportional to its chance.
    std::vector<std::uint64_t> m_Totals;
    // For each position and state, the weight of every way to finish a password that holds
    // every class from there.
    std::vector<CBigCount> m_Completions;
};

}  // namespace kw
