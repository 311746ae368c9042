#pragma once

#include <cstddef>
#include <cstdint>

// Raw random bytes in, unbiased indices out. Implementations supply only the bytes, so the
// mapping to indices is the same code for the system source and for a scripted test source.
class IRandomSource
{
public:
    virtual ~IRandomSource() = default;

    // One fresh random byte.
    virtual std::uint8_t NextByte() = 0;

    // A uniform index in [0, bound), bound >= 1. Takes the fewest whole bytes that cover the
    // bound, reads them most significant first, and rejects raw values at or above the largest
    // multiple of bound that the byte width can hold, so every index is equally likely.
    std::size_t Index(std::size_t bound);
};
