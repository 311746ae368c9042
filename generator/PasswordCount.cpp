// SPDX-License-Identifier: MIT
#include "generator/PasswordCount.h"

#include "generator/EntryGroups.h"

#include <algorithm>
#include <vector>

namespace kw {
namespace {

// State: bit 0 set when the last character is a vowel, bit 1 when the one before it is; above
// them the classes seen so far. A character's group fixes both, so a text has one state.
constexpr int kVowelBits = 2;
constexpr std::size_t kStates = std::size_t{1} << (kVowelBits + kClassCount);

}  // namespace

CBigCount CountPasswords(const TPasswordPlan& plan, bool everyClass)
{
    const std::vector<TEntryGroup> groups = GroupEntries(plan, everyClass);
    std::vector<std::uint64_t> distinct;
    for (const TEntryGroup& group : groups) {
        Pool entries = group.Entries;  // sorted
        distinct.push_back(static_cast<std::uint64_t>(std::unique(entries.begin(), entries.end()) -
                                                      entries.begin()));
    }

    std::vector<CBigCount> count(kStates);
    count[0] = CBigCount(1);
    std::vector<CBigCount> next(kStates);
    for (int position = 0; position < plan.Length; ++position) {
        std::fill(next.begin(), next.end(), CBigCount());
        for (std::size_t state = 0; state < kStates; ++state) {
            if (count[state].IsZero())
                continue;
            for (std::size_t g = 0; g < groups.size(); ++g) {
                if (!PassesPronounceableRule(plan.Level, position, groups[g].Vowel,
                                             (state & 1) != 0, (state & 2) != 0))
                    continue;
                const std::size_t to = (groups[g].Vowel ? 1u : 0u) | ((state & 1) << 1) |
                                       (state & ~std::size_t{3}) |
                                       (std::size_t{groups[g].Classes} << kVowelBits);
                next[to] += count[state].Times(distinct[g]);
            }
        }
        count.swap(next);
    }

    const std::uint8_t wanted = everyClass ? plan.ClassesOn : 0;
    CBigCount total;
    for (std::size_t state = 0; state < kStates; ++state) {
        const auto seen = static_cast<std::uint8_t>(state >> kVowelBits);
        if ((seen & wanted) == wanted)
            total += count[state];
    }
    return total;
}

}  // namespace kw
