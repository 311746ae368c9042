// SPDX-License-Identifier: MIT
#include "generator/Exclusion.h"

namespace kw {

// Compacts the pool in place, keeping its order, and gathers the classes of the entries that stay,
// so that the pool, the boundary of the own symbols and the mask of chosen classes change
// together.
std::uint8_t ExcludeFromPlan(TPasswordPlan& plan, const CCharSet& excluded)
{
    if (plan.Outcome != TPasswordPlan::EOutcome::Draw || excluded.Empty())
        return 0;
    std::uint8_t kept = 0;
    std::size_t builtInKept = 0;
    std::size_t to = 0;
    for (std::size_t from = 0; from < plan.Entries.size(); ++from) {
        const PoolEntry entry = plan.Entries[from];
        if (excluded.Contains(entry))
            continue;
        // The built-in classes' texts are disjoint and come first, the own symbols after them.
        if (from < plan.OwnStart) {
            kept |= BuiltInClassesOf(entry);
            ++builtInKept;
        } else {
            kept |= kOwnClass;
        }
        plan.Entries[to++] = entry;
    }
    plan.Entries.resize(to);
    // With 26 upper case letters, three own symbols and two of the letters excluded, the boundary
    // moves from 26 to 24.
    plan.OwnStart = builtInKept;
    // Worked out before the mask is narrowed, which would lose these bits.
    const auto emptied = static_cast<std::uint8_t>(plan.ClassesOn & ~kept);
    plan.ClassesOn &= kept;
    if (plan.Entries.empty())
        plan.Outcome = TPasswordPlan::EOutcome::EmptyPool;
    return emptied;
}

}  // namespace kw
