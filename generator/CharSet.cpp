// SPDX-License-Identifier: MIT
#include "generator/CharSet.h"

#include <algorithm>

namespace kw {

// Builds and queries a code point set kept as sorted ranges with a gap between neighbours.
// Additions all end in AddRange, which merges whatever touches the new range, while Remove
// rebuilds the list in one pass over both sets. That order lets Contains use a binary search, and
// Holds tests for a subset by subtracting.
CCharSet CCharSet::Of(std::u32string_view members)
{
    CCharSet set;
    for (const char32_t c : members)
        set.Add(c);
    return set;
}

void CCharSet::AddRange(char32_t first, char32_t last)
{
    if (first > last)
        return;
    // Ranges that overlap or touch [first, last] merge into it.
    auto begin = std::lower_bound(m_Ranges.begin(), m_Ranges.end(), first,
                                  [](const TRange& r, char32_t c) { return r.second + 1 < c; });
    auto end = begin;
    // Adding d to a-c and e-g takes in both and leaves a-g.
    while (end != m_Ranges.end() && end->first <= last + 1) {
        first = std::min(first, end->first);
        last = std::max(last, end->second);
        ++end;
    }
    // The erase invalidates begin, so the insert uses the position it returns.
    begin = m_Ranges.erase(begin, end);
    m_Ranges.insert(begin, {first, last});
}

void CCharSet::Unite(const CCharSet& other)
{
    for (const TRange& r : other.m_Ranges)
        AddRange(r.first, r.second);
}

void CCharSet::Remove(const CCharSet& other)
{
    std::vector<TRange> kept;
    auto cut = other.m_Ranges.begin();
    for (TRange r : m_Ranges) {
        while (cut != other.m_Ranges.end() && cut->second < r.first)
            ++cut;
        // r shrinks from the left: a-z less d-f and x-z keeps a-c, then g-w. cut stays put here,
        // since one removed range can reach into the next r too.
        for (auto c = cut; c != other.m_Ranges.end() && c->first <= r.second; ++c) {
            if (c->first > r.first)
                kept.emplace_back(r.first, c->first - 1);
            if (c->second >= r.second) {
                r.first = r.second + 1;  // nothing left of r
                break;
            }
            r.first = c->second + 1;
        }
        if (r.first <= r.second)
            kept.push_back(r);
    }
    m_Ranges = std::move(kept);
}

bool CCharSet::Contains(char32_t c) const
{
    const auto r =
        std::lower_bound(m_Ranges.begin(), m_Ranges.end(), c,
                         [](const TRange& range, char32_t x) { return range.second < x; });
    return r != m_Ranges.end() && r->first <= c;
}

std::size_t CCharSet::Size() const
{
    std::size_t size = 0;
    for (const TRange& r : m_Ranges)
        size += static_cast<std::size_t>(r.second - r.first) + 1;
    return size;
}

bool CCharSet::Holds(const CCharSet& other) const
{
    CCharSet rest = other;
    rest.Remove(*this);
    return rest.Empty();
}

}  // namespace kw
