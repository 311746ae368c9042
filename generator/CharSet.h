// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace kw {

// A set of Unicode code points as sorted, disjoint, non-adjacent ranges, so that a class as large
// as `unicode` costs a few dozen ranges and not a table of its members.
class CCharSet {
public:
    using TRange = std::pair<char32_t, char32_t>;  // first and last, both members

    CCharSet() = default;
    static CCharSet Of(std::u32string_view members);

    void AddRange(char32_t first, char32_t last);
    void Add(char32_t member) { AddRange(member, member); }
    void Unite(const CCharSet& other);
    void Remove(const CCharSet& other);

    bool Contains(char32_t c) const;
    bool Empty() const { return m_Ranges.empty(); }
    std::size_t Size() const;
    // Every member of other is a member of this.
    bool Holds(const CCharSet& other) const;
    const std::vector<TRange>& Ranges() const { return m_Ranges; }

    friend bool operator==(const CCharSet&, const CCharSet&) = default;

private:
    std::vector<TRange> m_Ranges;
};

}  // namespace kw
