// SPDX-License-Identifier: MIT
#pragma once

#include "generator/HugePages.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

// The passwords of one run, for the Generate command's uniqueness test: two are the same only
// if they are equal UTF-16 unit for unit. The texts stand one after another in one buffer and an
// open-addressing table of their hashes finds them, so that a run of 100000 passwords costs no
// allocation per password and about one cache miss per test.
class CPasswordSet {
public:
    // expected: how many passwords the run will hold at most, and expectedUnits about how many
    // UTF-16 units each has, so that neither the table nor the buffer has to grow.
    explicit CPasswordSet(std::size_t expected = 0, std::size_t expectedUnits = 0);

    // Adds text unless the set holds it already; returns whether it was added.
    bool Insert(std::u16string_view text);
    // Asks the processor to fetch where text would go, so that a caller that knows its next few
    // passwords ahead can have their lookups overlap; changes nothing in the set.
    void Prefetch(std::u16string_view text) const;
    bool Contains(std::u16string_view text) const;
    std::size_t Size() const { return m_Starts.size() - 1; }

private:
    struct TSlot {
        std::uint32_t Tag = 0;    // high bits of the hash, to pass over most others unread
        std::uint32_t Index = 0;  // the password's number plus one; 0 for an empty slot
    };

    std::u16string_view Text(std::uint32_t index) const;
    // The slot that holds text, or the empty slot where it would go.
    std::size_t Find(std::u16string_view text, std::size_t hash) const;
    void Grow();

    using TSlots = std::vector<TSlot, CHugePageAllocator<TSlot>>;
    using TTexts =
        std::basic_string<char16_t, std::char_traits<char16_t>, CHugePageAllocator<char16_t>>;

    TSlots m_Slots;                        // a power of two, never more than half full
    TTexts m_Texts;                        // every password, one after another
    std::vector<std::size_t> m_Starts{0};  // where each begins, and where the last one ends
};

}  // namespace kw
