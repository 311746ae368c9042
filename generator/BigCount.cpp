// SPDX-License-Identifier: MIT
#include "generator/BigCount.h"

#include "generator/Check.h"
#include "generator/RandomSource.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace kw {

CBigCount::CBigCount(std::uint64_t value)
{
    for (; value != 0; value >>= 32)
        m_Limbs.push_back(static_cast<std::uint32_t>(value));
}

std::optional<std::uint64_t> CBigCount::ToUint64() const
{
    if (m_Limbs.size() > 2)
        return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = m_Limbs.size(); i-- > 0;)
        value = (value << 32) | m_Limbs[i];
    return value;
}

void CBigCount::Trim()
{
    while (!m_Limbs.empty() && m_Limbs.back() == 0)
        m_Limbs.pop_back();
}

CBigCount& CBigCount::operator+=(const CBigCount& other)
{
    m_Limbs.resize(std::max(m_Limbs.size(), other.m_Limbs.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < m_Limbs.size(); ++i) {
        carry += m_Limbs[i];
        if (i < other.m_Limbs.size())
            carry += other.m_Limbs[i];
        m_Limbs[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    Trim();
    return *this;
}

CBigCount& CBigCount::operator-=(const CBigCount& other)
{
    KW_CHECK(other.m_Limbs.size() <= m_Limbs.size());
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < m_Limbs.size(); ++i) {
        std::int64_t value = std::int64_t{m_Limbs[i]} - borrow;
        if (i < other.m_Limbs.size())
            value -= other.m_Limbs[i];
        borrow = value < 0 ? 1 : 0;
        m_Limbs[i] = static_cast<std::uint32_t>(value + (borrow << 32));
    }
    // A borrow out of the top limb: other was the larger, and a count would have gone below 0.
    KW_CHECK(borrow == 0);
    Trim();
    return *this;
}

CBigCount CBigCount::Times(std::uint64_t factor) const
{
    // Limb by limb with each 32-bit half of the factor: the high half's product one limb up.
    CBigCount product;
    if (factor == 0 || IsZero())
        return product;
    product.m_Limbs.assign(m_Limbs.size() + 2, 0);
    for (const int half : {0, 1}) {
        const std::uint64_t part = half == 0 ? factor & 0xFFFFFFFF : factor >> 32;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < m_Limbs.size(); ++i) {
            std::uint32_t& limb = product.m_Limbs[i + static_cast<std::size_t>(half)];
            carry += std::uint64_t{m_Limbs[i]} * part + limb;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        for (std::size_t i = m_Limbs.size() + static_cast<std::size_t>(half); carry != 0; ++i) {
            carry += product.m_Limbs[i];
            product.m_Limbs[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
    }
    product.Trim();
    return product;
}

double CBigCount::Log2() const
{
    if (IsZero())
        return -std::numeric_limits<double>::infinity();
    // The top three limbs carry more bits than a double holds.
    double top = 0;
    const std::size_t n = m_Limbs.size();
    const std::size_t used = std::min<std::size_t>(n, 3);
    for (std::size_t i = 0; i < used; ++i)
        top = top * 4294967296.0 + m_Limbs[n - 1 - i];
    return std::log2(top) + 32.0 * static_cast<double>(n - used);
}

std::strong_ordering operator<=>(const CBigCount& a, const CBigCount& b)
{
    if (a.m_Limbs.size() != b.m_Limbs.size())
        return a.m_Limbs.size() <=> b.m_Limbs.size();
    for (std::size_t i = a.m_Limbs.size(); i-- > 0;) {
        if (a.m_Limbs[i] != b.m_Limbs[i])
            return a.m_Limbs[i] <=> b.m_Limbs[i];
    }
    return std::strong_ordering::equal;
}

CBigCount CBigCount::DrawBelow(IRandomSource& random) const
{
    KW_CHECK(!IsZero());
    // The top limb drawn to as many bits as the bound's top limb has, so that at least half of
    // the draws are kept.
    const int topBits = std::bit_width(m_Limbs.back());
    const int topBytes = (topBits + 7) / 8;
    const std::uint32_t topMask =
        topBits == 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << topBits) - 1;
    CBigCount drawn;
    drawn.m_Limbs.resize(m_Limbs.size());
    int round = 0;
    do {
        KW_CHECK(round++ < kMaxRejectionRounds);
        for (std::size_t i = 0; i + 1 < m_Limbs.size(); ++i) {
            std::uint32_t limb = 0;
            for (int b = 0; b < 4; ++b)
                limb = (limb << 8) | random.NextByte();
            drawn.m_Limbs[i] = limb;
        }
        std::uint32_t limb = 0;
        for (int b = 0; b < topBytes; ++b)
            limb = (limb << 8) | random.NextByte();
        drawn.m_Limbs.resize(m_Limbs.size());
        drawn.m_Limbs.back() = limb & topMask;
        drawn.Trim();
    } while (drawn >= *this);
    return drawn;
}

namespace {

constexpr int kWindow = 16;

std::uint32_t DrawBits(IRandomSource& random, int width)
{
    std::uint32_t drawn = 0;
    for (int b = 0; b < (width + 7) / 8; ++b)
        drawn = (drawn << 8) | random.NextByte();
    return drawn & ((std::uint32_t{1} << width) - 1);
}

// Moves low past the ends whose window is below drawn and high down to the first above it.
template <typename WindowOf>
void NarrowBy(std::uint32_t drawn, std::size_t& low, std::size_t& high, WindowOf windowOf)
{
    while (low < high && windowOf(low) < drawn)
        ++low;
    std::size_t equal = low;
    while (equal < high && windowOf(equal) == drawn)
        ++equal;
    high = equal;
}

}  // namespace

int CBigCount::BitLength() const
{
    return IsZero() ? 0
                    : 32 * static_cast<int>(m_Limbs.size() - 1) + std::bit_width(m_Limbs.back());
}

std::uint32_t CBigCount::Window(int shift, int width) const
{
    const auto limb = static_cast<std::size_t>(shift / 32);
    const std::uint64_t low = limb < m_Limbs.size() ? m_Limbs[limb] : 0;
    const std::uint64_t high = limb + 1 < m_Limbs.size() ? m_Limbs[limb + 1] : 0;
    return static_cast<std::uint32_t>(((high << 32 | low) >> (shift % 32)) &
                                      ((std::uint64_t{1} << width) - 1));
}

std::uint16_t CBigCount::TopWindow(int bits) const
{
    const int width = std::min(kWindow, bits);
    return static_cast<std::uint16_t>(Window(bits - width, width));
}

std::size_t CBigCount::Narrow(IRandomSource& random, const CBigCount* ends, std::size_t low,
                              std::size_t high, int shift)
{
    while (low < high) {
        if (shift == 0)
            return high;  // an end equal to the number lies at or below it
        const int width = std::min(kWindow, shift);
        shift -= width;
        NarrowBy(DrawBits(random, width), low, high,
                 [&](std::size_t i) { return ends[i].Window(shift, width); });
    }
    return high;
}

std::size_t CBigCount::DrawInterval(IRandomSource& random, const CBigCount* ends, std::size_t count)
{
    KW_CHECK(count > 0 && !ends[count - 1].IsZero());
    const int bits = ends[count - 1].BitLength();
    const int width = std::min(kWindow, bits);
    // The number drawn is below twice the last end, so each round keeps it with a chance of at
    // least a half.
    for (int round = 0; round < kMaxRejectionRounds; ++round) {
        // The ends below the number drawn so far are [0, low), those above it [high, count);
        // between them the ends that agree with it on every bit drawn yet.
        std::size_t low = 0;
        std::size_t high = count;
        NarrowBy(DrawBits(random, width), low, high,
                 [&](std::size_t i) { return ends[i].Window(bits - width, width); });
        // The interval of the first end above the number; above them all, drawn again.
        const std::size_t found = Narrow(random, ends, low, high, bits - width);
        if (found < count)
            return found;
    }
    CheckFailed("an interval drawn within the rounds", __FILE__, __LINE__);
}

std::size_t CBigCount::DrawInterval(IRandomSource& random, const CBigCount* ends,
                                    const std::uint16_t* tops, int bits, std::size_t count)
{
    KW_CHECK(count > 0 && bits > 0 && bits == ends[count - 1].BitLength());
    const int width = std::min(kWindow, bits);
    for (int round = 0; round < kMaxRejectionRounds; ++round) {
        std::size_t low = 0;
        std::size_t high = count;
        NarrowBy(DrawBits(random, width), low, high, [&](std::size_t i) { return tops[i]; });
        const std::size_t found = Narrow(random, ends, low, high, bits - width);
        if (found < count)
            return found;
    }
    CheckFailed("an interval drawn within the rounds", __FILE__, __LINE__);
}

}  // namespace kw
