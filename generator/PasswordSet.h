// SPDX-License-Identifier: MIT
#pragma once

#include "generator/HashIndex.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kw {

// The passwords of one run, for the Generate command's uniqueness test. It keeps no password,
// only a 128-bit keyed hash of each (SipHash-2-4 under a key drawn from the system's random
// source for each set), so that its memory is about 50 bytes a password however long they are.
// Equal texts always have equal hashes, so a repeat is never let through. Two different texts
// are taken for one only if their hashes meet: the key is secret and fresh, so for any texts
// chosen without it that is a chance of 2^-128 a pair, under 2^-90 for a run of 100000 (about
// 5 * 10^9 pairs), far below any failure of the machine itself; the cost of such a meeting would
// be one password drawn again, never a repeat printed.
class CPasswordSet {
public:
    using THash = std::array<std::uint64_t, 2>;

    // expected: about how many passwords the run will hold, so the table need not grow.
    explicit CPasswordSet(std::size_t expected = 0);

    THash Hash(std::u16string_view text) const;

    // Adds text unless the set holds it already; returns whether it was added.
    bool Insert(std::u16string_view text) { return Insert(Hash(text)); }
    bool Insert(const THash& hash);
    // Asks the processor to fetch where hash would go, so that a caller that knows its next few
    // passwords ahead can have their lookups overlap; changes nothing in the set.
    void Prefetch(const THash& hash) const { m_Index.Prefetch(hash[0]); }
    bool Contains(std::u16string_view text) const;
    std::size_t Size() const { return m_Index.Size(); }

private:
    std::array<std::uint64_t, 2> m_Key;
    CHashIndex m_Index;                  // by the hash's first half
    std::vector<std::uint64_t> m_Other;  // each password's second half, by number
};

}  // namespace kw
