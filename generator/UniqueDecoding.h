// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

enum class EDecoding {
    Unique,      // no two different sequences of the codewords join to the same text
    Ambiguous,   // some two do (or a codeword is listed twice)
    NotDecided,  // the check would take more than its work limit
};

// About a second's work on this machine's kind, in UTF-16 units read or hashed.
inline constexpr std::size_t kUniqueDecodingWork = std::size_t{1} << 27;

// The Sardinas-Patterson test. It follows the dangling suffixes left when one codeword, or a
// dangling suffix, is a proper prefix of another; the code is ambiguous exactly when a codeword
// turns up among them. Each suffix is looked at once (they are told apart by their text), and
// the codewords that are prefixes of it are found by one rolling hash along it, checked at the
// codewords' lengths only. Every unit read, hashed or compared after the sort counts as a step
// of work, and a test that would pass workLimit steps stops there and answers NotDecided; the
// sort before reads each codeword at most about log2(n) times, at the speed of memory. A
// prefix-free code is decided at the cost of that sort. The views must stay valid.
EDecoding CheckUniqueDecoding(std::vector<std::u16string_view> codewords,
                              std::size_t workLimit = kUniqueDecodingWork);
EDecoding CheckUniqueDecoding(const std::vector<std::u16string>& codewords,
                              std::size_t workLimit = kUniqueDecodingWork);

// Whether separator (not empty) occurs in no word followed by it except at its end. Then the
// words, each followed by separator, are uniquely decodable: in any text of them the earliest
// occurrence of separator ends the first word's. Linear in the words and the separator (one
// pass of a string matcher over each word), and needs no word joined to the separator.
bool SeparatorOnlyAtEnds(const std::vector<std::u16string_view>& words,
                         std::u16string_view separator);

}  // namespace kw
