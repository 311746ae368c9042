// SPDX-License-Identifier: MIT
#pragma once

#include "generator/HugePages.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace kw {

// The one hash table of the generator: open addressing over items that its owner keeps and
// numbers from 0. A slot holds an item's hash and number, so the table grows without asking the
// owner to hash again; whether two items with the same hash are the same is the owner's answer,
// so the table is as exact as that answer. It starts small and doubles, so that its size follows
// what it holds, not what a caller guessed.
class CHashIndex {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    explicit CHashIndex(std::size_t expected = 0)
        : m_Slots(std::bit_ceil(std::max<std::size_t>(16, 2 * expected + 1)))
    {}

    // The number of the item with hash that same(number) says is the one sought, or kNone.
    template <typename TSame>
    std::uint32_t Find(std::uint64_t hash, TSame&& same) const
    {
        return m_Slots[SlotOf(hash, same)].Number;
    }

    // The same, adding number (the next one the owner gives out) when there is none.
    template <typename TSame>
    std::uint32_t FindOrAdd(std::uint64_t hash, std::uint32_t number, TSame&& same)
    {
        if (2 * (m_Size + 1) > m_Slots.size())
            Grow();
        TSlot& slot = m_Slots[SlotOf(hash, same)];
        if (slot.Number != kNone)
            return slot.Number;
        slot = {hash, number};
        ++m_Size;
        return number;
    }

    // Asks the processor to fetch where hash would go, so that lookups can overlap.
    void Prefetch(std::uint64_t hash) const
    {
        __builtin_prefetch(&m_Slots[hash & (m_Slots.size() - 1)]);
    }

    std::size_t Size() const { return m_Size; }

private:
    struct TSlot {
        std::uint64_t Hash = 0;
        std::uint32_t Number = kNone;
    };

    template <typename TSame>
    std::size_t SlotOf(std::uint64_t hash, TSame& same) const
    {
        const std::size_t mask = m_Slots.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const TSlot& s = m_Slots[slot];
            if (s.Number == kNone || (s.Hash == hash && same(s.Number)))
                return slot;
        }
    }

    void Grow()
    {
        TSlots old(2 * m_Slots.size());
        old.swap(m_Slots);
        const std::size_t mask = m_Slots.size() - 1;
        for (const TSlot& s : old) {
            if (s.Number == kNone)
                continue;
            std::size_t slot = s.Hash & mask;
            while (m_Slots[slot].Number != kNone)
                slot = (slot + 1) & mask;
            m_Slots[slot] = s;
        }
    }

    using TSlots = std::vector<TSlot, CHugePageAllocator<TSlot>>;
    TSlots m_Slots;  // a power of two, never more than half full
    std::size_t m_Size = 0;
};

// A text's hash for the table, where the owner compares the texts themselves.
inline std::uint64_t HashOfText(std::u16string_view text)
{
    return std::hash<std::u16string_view>{}(text);
}

}  // namespace kw
