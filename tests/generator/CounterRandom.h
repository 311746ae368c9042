// SPDX-License-Identifier: MIT
#pragma once

#include "generator/RandomSource.h"

#include <cstddef>
#include <cstdint>

namespace kw {

// Serves the raw values 0, 1, 2, ... each as `width` bytes, most significant first: fed to
// CUniformIndex with a bound of that width, it walks every raw value the width can hold.
class CCounterRandom final : public IRandomSource {
public:
    explicit CCounterRandom(unsigned width) : m_Width(width) {}

    std::uint8_t NextByte() override
    {
        const unsigned shift = 8 * (m_Width - 1 - m_ByteInValue);
        const auto byte = static_cast<std::uint8_t>(m_Value >> shift);
        if (++m_ByteInValue == m_Width) {
            m_ByteInValue = 0;
            ++m_Value;
        }
        ++m_Served;
        return byte;
    }

    std::size_t Served() const { return m_Served; }

private:
    unsigned m_Width;
    unsigned m_ByteInValue = 0;
    std::uint64_t m_Value = 0;
    std::size_t m_Served = 0;
};

}  // namespace kw
