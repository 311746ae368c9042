// SPDX-License-Identifier: MIT
#include "generator/UniformIndex.h"

#include "generator/Check.h"
#include "generator/RandomSource.h"

#include <limits>

namespace kw {

namespace {

// Largest value that `width` bytes can hold (width 1 to 8).
std::uint64_t MaxRawValue(unsigned width)
{
    return width >= 8 ? std::numeric_limits<std::uint64_t>::max()
                      : (std::uint64_t{1} << (8 * width)) - 1;
}

}  // namespace

CUniformIndex::CUniformIndex(std::size_t bound) : m_Bound(bound), m_Width(0), m_LastAccepted(0)
{
    if (bound <= 1)
        return;
    m_Width = 1;
    while (MaxRawValue(m_Width) < bound - 1)
        ++m_Width;
    // The count of raw values, maxRaw + 1, may not fit in 64 bits: take its remainder from maxRaw.
    const std::uint64_t maxRaw = MaxRawValue(m_Width);
    const std::uint64_t surplus = (maxRaw % bound + 1) % bound;
    m_LastAccepted = maxRaw - surplus;
}

std::size_t CUniformIndex::Draw(IRandomSource& source) const
{
    if (m_Width == 0)
        return 0;
    // At least half of the raw values are kept: the largest multiple of bound is above half.
    for (int round = 0; round < kMaxRejectionRounds; ++round) {
        std::uint64_t raw = 0;
        for (unsigned i = 0; i < m_Width; ++i)
            raw = (raw << 8) | source.NextByte();
        if (raw > m_LastAccepted)
            continue;
        // Pools fit 32 bits in practice, and a 32-bit division is several times faster.
        if (m_Width <= 4)
            return static_cast<std::uint32_t>(raw) % static_cast<std::uint32_t>(m_Bound);
        return static_cast<std::size_t>(raw % m_Bound);
    }
    CheckFailed("a uniform index within the rounds", __FILE__, __LINE__);
}

}  // namespace kw
