// SPDX-License-Identifier: MIT
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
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
    // The number, when it is below 2^64.
    std::optional<std::uint64_t> ToUint64() const;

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
    // but drawn 16 bits at a time from the top and only as far as it takes to tell which
    // interval it falls in, nearly always one window, and without allocating.
    static std::size_t DrawInterval(IRandomSource& random, const CBigCount* ends,
                                    std::size_t count);
    // The same, with each end's top window (TopWindow of the last end's bit length) at hand,
    // so that the ends are read only when the first window does not tell.
    static std::size_t DrawInterval(IRandomSource& random, const CBigCount* ends,
                                    const std::uint16_t* tops, int bits, std::size_t count);
    int BitLength() const;
    // The 16 bits (fewer for a shorter number) that DrawInterval compares first, for a number
    // whose last end is bits long.
    std::uint16_t TopWindow(int bits) const;

private:
    void Trim();
    // The width bits (at most 32) from bit shift up.
    std::uint32_t Window(int shift, int width) const;
    // Narrows the ends tied with the number drawn, [low, high), over the windows below shift;
    // gives the first end above the number (the count of ends when none is).
    static std::size_t Narrow(IRandomSource& random, const CBigCount* ends, std::size_t low,
                              std::size_t high, int shift);

    std::vector<std::uint32_t> m_Limbs;  // least significant first, no zero limb at the top
};

}  // namespace kw
