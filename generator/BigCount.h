// SPDX-License-Identifier: MIT
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kw {

class IRandomSource;

// A whole number of any size, with just what exact weighted draws need: sums, products with a
// 64-bit factor, differences, comparison, and a uniform draw below it.
class CBigCount {
public:
    CBigCount() = default;
    explicit CBigCount(std::uint64_t value);

    bool IsZero() const { return m_Limbs.empty(); }

    CBigCount& operator+=(const CBigCount& other);
    // other must not exceed *this.
    CBigCount& operator-=(const CBigCount& other);
    CBigCount Times(std::uint64_t factor) const;
    // log2 of the number, to about 1e-15 relative error; -infinity for zero.
    double Log2() const;

    friend std::strong_ordering operator<=>(const CBigCount& a, const CBigCount& b);
    friend bool operator==(const CBigCount& a, const CBigCount& b) = default;

    // Uniform over [0, *this), which must be positive: random bits as wide as the number, drawn
    // again while they come to *this or more.
    CBigCount DrawBelow(IRandomSource& random) const;

    // Draws i with chance (ends[i] - ends[i - 1]) / ends[count - 1], ends[-1] being 0: ends
    // ascending, the last positive. The same uniform number below the last end as DrawBelow,
    // but drawn a limb at a time from the top and only as far as it takes to tell which
    // interval it falls in, usually one limb, and without allocating.
    static std::size_t DrawInterval(IRandomSource& random, const CBigCount* ends,
                                    std::size_t count);

private:
    void Trim();

    std::vector<std::uint32_t> m_Limbs;  // least significant first, no zero limb at the top
};

}  // namespace kw
