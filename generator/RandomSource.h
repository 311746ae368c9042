// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace kw {

// Rounds of a rejection draw that keeps at least half of what it draws. Past this many, which
// chance alone brings fewer than once in 2^128 draws, the source or the bound is broken, and the
// draw stops the program rather than loop on.
inline constexpr int kMaxRejectionRounds = 128;

// A supply of raw random bytes. CUniformIndex turns them into indices, so the system source and
// a scripted test source go through the same mapping.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;

    // One fresh random byte.
    virtual std::uint8_t NextByte() = 0;
};

}  // namespace kw
