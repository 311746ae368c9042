#include "RandomSource.h"

#include <limits>

namespace {

// Largest value that `width` bytes can hold (width 1 to 8).
std::uint64_t MaxRawValue(unsigned width)
{
    return width >= 8 ? std::numeric_limits<std::uint64_t>::max()
                      : (std::uint64_t{1} << (8 * width)) - 1;
}

} // namespace

std::size_t IRandomSource::Index(std::size_t bound)
{
    if (bound <= 1)
        return 0;

    const std::uint64_t largestIndex = bound - 1;
    unsigned width = 1;
    while (MaxRawValue(width) < largestIndex)
        ++width;

    // rawCount = maxRaw + 1 may not fit in 64 bits, so its remainder is taken from maxRaw.
    const std::uint64_t maxRaw = MaxRawValue(width);
    const std::uint64_t surplus = (maxRaw % bound + 1) % bound;
    const std::uint64_t lastAccepted = maxRaw - surplus;

    for (;;) {
        std::uint64_t raw = 0;
        for (unsigned i = 0; i < width; ++i)
            raw = (raw << 8) | NextByte();
        if (raw <= lastAccepted)
            return static_cast<std::size_t>(raw % bound);
    }
}
