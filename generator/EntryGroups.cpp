// SPDX-License-Identifier: MIT
#include "generator/EntryGroups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numeric>

namespace kw {
namespace {

// One pass of a radix sort: from[0, n) into to, stably ordered by the 11 bits at shift.
constexpr int kRadixBits = 11;

void RadixPass(const PoolEntry* from, PoolEntry* to, std::size_t n, int shift)
{
    constexpr char32_t kMask = (1u << kRadixBits) - 1;
    std::array<std::size_t, kMask + 2> next{};
    for (std::size_t i = 0; i < n; ++i)
        ++next[((from[i] >> shift) & kMask) + 1];
    std::partial_sum(next.begin(), next.end(), next.begin());
    for (std::size_t i = 0; i < n; ++i)
        to[next[(from[i] >> shift) & kMask]++] = from[i];
}

// Pool entries are below 0x110000, 21 bits, so two passes sort them: time linear in the size of
// the pool, however many own symbols it holds.
void SortEntries(Pool& entries)
{
    const std::size_t n = entries.size();
    const auto scratch = std::make_unique_for_overwrite<PoolEntry[]>(n);
    RadixPass(entries.data(), scratch.get(), n, 0);
    RadixPass(scratch.get(), entries.data(), n, kRadixBits);
}

// A character is in the own class when it stands among the own symbols, wherever it was drawn.
class COwnSymbols {
public:
    explicit COwnSymbols(const TPasswordPlan& plan)
    {
        if (plan.ClassesOn & kOwnClass) {
            m_Sorted.assign(plan.Entries.begin() + static_cast<std::ptrdiff_t>(plan.OwnStart),
                            plan.Entries.end());
            SortEntries(m_Sorted);
        }
    }

    std::uint8_t ClassesOf(const TPasswordPlan& plan, PoolEntry entry) const
    {
        const bool own = std::binary_search(m_Sorted.begin(), m_Sorted.end(), entry);
        return static_cast<std::uint8_t>((BuiltInClassesOf(entry) & plan.ClassesOn) |
                                         (own ? kOwnClass : 0));
    }

private:
    Pool m_Sorted;
};

}  // namespace

std::vector<TEntryGroup> GroupEntries(const TPasswordPlan& plan, bool byClass)
{
    Pool entries = plan.Entries;
    if (plan.ExcludeDubious)
        std::erase_if(entries, IsDubious);
    SortEntries(entries);
    const COwnSymbols own(plan);

    std::array<TEntryGroup, 2 << kClassCount> groups;
    for (auto run = entries.begin(); run != entries.end();) {
        const auto end = std::find_if(run, entries.end(), [&](PoolEntry e) { return e != *run; });
        const auto n = static_cast<double>(end - run);
        // Without pronounceable rules Generate never asks, and every entry may follow any other.
        const bool vowel = plan.Level != 0 && IsVowel(*run);
        const std::uint8_t classes = byClass ? own.ClassesOf(plan, *run) : 0;
        TEntryGroup& g = groups[(vowel ? 1u << kClassCount : 0u) | classes];
        g.Classes = classes;
        g.Vowel = vowel;
        g.Entries.append(run, end);
        g.EntriesLog += n * std::log2(n);
        g.Largest = std::max(g.Largest, n);
        run = end;
    }

    std::vector<TEntryGroup> found;
    for (TEntryGroup& g : groups) {
        if (!g.Entries.empty())
            found.push_back(std::move(g));
    }
    return found;
}

std::vector<std::uint8_t> EntryClasses(const TPasswordPlan& plan)
{
    const COwnSymbols own(plan);
    std::vector<std::uint8_t> classes;
    classes.reserve(plan.Entries.size());
    for (const PoolEntry entry : plan.Entries)
        classes.push_back(own.ClassesOf(plan, entry));
    return classes;
}

}  // namespace kw
