// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kw {

enum class EDecoding {
    Unique,      // no two different sequences of the codewords join to the same text
    Ambiguous,   // some two do (or a codeword is listed twice)
    NotDecided,  // the check would take more than its work limit
};

// The Sardinas-Patterson test. It follows the dangling suffixes left when one codeword, or a
// dangling suffix, is a proper prefix of another; the code is ambiguous exactly when a codeword
// turns up among them. There are at most as many dangling suffixes as codeword characters, but
// following them can cost far more on unlucky lists, so the work is bounded: a test that would
// pass workLimit steps answers NotDecided. A prefix-free code is decided at the cost of a sort.
EDecoding CheckUniqueDecoding(const std::vector<std::u16string>& codewords,
                              std::size_t workLimit = 20'000'000);

}  // namespace kw
