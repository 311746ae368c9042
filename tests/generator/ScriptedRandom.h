// SPDX-License-Identifier: MIT
#pragma once

#include "generator/RandomSource.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kw {

// Serves a fixed list of raw bytes and counts what it served. Running past the end throws, so a
// generator that draws more than the script allows fails the test instead of looping.
class CScriptedRandom final : public IRandomSource {
public:
    explicit CScriptedRandom(std::vector<std::uint8_t> bytes) : m_Bytes(std::move(bytes)) {}

    std::uint8_t NextByte() override
    {
        if (m_Served == m_Bytes.size())
            throw std::out_of_range("scripted random bytes exhausted");
        return m_Bytes[m_Served++];
    }

    std::size_t Served() const { return m_Served; }

private:
    std::vector<std::uint8_t> m_Bytes;
    std::size_t m_Served = 0;
};

}  // namespace kw
