// SPDX-License-Identifier: MIT
#pragma once

#include "generator/RandomSource.h"

#include <cstdint>

namespace kw {

// The operating system's generator (getrandom). A system call costs about as much here as all
// the rest of a password, so each thread keeps one buffer of random bytes across calls, refilled
// a few kilobytes at a time; a byte is wiped as it is handed out, and a forked child drops what
// it inherited instead of repeating its parent's bytes. Fails hard: there is no weaker fallback.
class CSystemRandom final : public IRandomSource {
public:
    std::uint8_t NextByte() override;
};

}  // namespace kw
