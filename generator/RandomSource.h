// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace kw {

// A supply of raw random bytes. CUniformIndex turns them into indices, so the system source and
// a scripted test source go through the same mapping.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;

    // One fresh random byte.
    virtual std::uint8_t NextByte() = 0;
};

}  // namespace kw
