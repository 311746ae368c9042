// SPDX-License-Identifier: MIT
#pragma once

#include "generator/PasswordRules.h"

#include <cstdint>
#include <vector>

namespace kw {

// The drawable pool entries of one plan that look alike to the pronounceable rules and to the
// test that a password holds every chosen class: each accepted character is uniform over the
// entries allowed at its place, so a group counts as a whole.
struct TEntryGroup {
    std::uint8_t Classes = 0;  // the chosen classes that hold its characters (EClassBit)
    bool Vowel = false;        // as the rules see it: false for all when no rule is in force
    Pool Entries;              // sorted, duplicates kept: n copies are drawn n times as often
    double EntriesLog = 0;     // the sum over its characters of n log2 n
    double Largest = 0;        // the largest n
};

// The groups of plan.Entries without the excluded dubious entries; with byClass false every
// group has Classes 0, so that only the rules tell them apart.
std::vector<TEntryGroup> GroupEntries(const TPasswordPlan& plan, bool byClass);

// The chosen classes that hold each entry of plan.Entries, in the same order.
std::vector<std::uint8_t> EntryClasses(const TPasswordPlan& plan);

}  // namespace kw
