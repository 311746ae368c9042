// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

namespace kw {

class IRandomSource;

// Uniform indices in [0, bound) from raw random bytes, with the rejection limit worked out once
// per bound. A raw value is the fewest whole bytes that cover the bound, most significant first;
// values at or above the largest multiple of bound that those bytes can hold are drawn again, so
// every index is equally likely.
class CUniformIndex {
public:
    explicit CUniformIndex(std::size_t bound);  // bound >= 1

    std::size_t Draw(IRandomSource& source) const;

private:
    std::uint64_t m_Bound;
    unsigned m_Width;              // bytes per raw value; 0 when there is only one index
    std::uint64_t m_LastAccepted;  // largest raw value kept
};

}  // namespace kw
