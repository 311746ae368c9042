// SPDX-License-Identifier: MIT
#include "generator/PasswordSet.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace kw {
namespace {

constexpr std::size_t kFewestSlots = 16;

std::size_t HashOf(std::u16string_view text)
{
    return std::hash<std::u16string_view>{}(text);
}

std::uint32_t TagOf(std::size_t hash)
{
    return static_cast<std::uint32_t>(hash >> 32);
}

}  // namespace

CPasswordSet::CPasswordSet(std::size_t expected, std::size_t expectedUnits)
    : m_Slots(std::bit_ceil(std::max(kFewestSlots, 2 * expected + 1)))
{
    m_Texts.reserve(expected * expectedUnits);
    m_Starts.reserve(expected + 1);
}

std::u16string_view CPasswordSet::Text(std::uint32_t index) const
{
    const std::size_t start = m_Starts[index];
    return std::u16string_view(m_Texts).substr(start, m_Starts[index + 1] - start);
}

std::size_t CPasswordSet::Find(std::u16string_view text, std::size_t hash) const
{
    const std::size_t mask = m_Slots.size() - 1;
    const std::uint32_t tag = TagOf(hash);
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const TSlot& s = m_Slots[slot];
        if (s.Index == 0 || (s.Tag == tag && Text(s.Index - 1) == text))
            return slot;
    }
}

bool CPasswordSet::Contains(std::u16string_view text) const
{
    return m_Slots[Find(text, HashOf(text))].Index != 0;
}

void CPasswordSet::Prefetch(std::u16string_view text) const
{
    __builtin_prefetch(&m_Slots[HashOf(text) & (m_Slots.size() - 1)]);
}

bool CPasswordSet::Insert(std::u16string_view text)
{
    if (2 * (Size() + 1) > m_Slots.size())
        Grow();
    const std::size_t hash = HashOf(text);
    TSlot& slot = m_Slots[Find(text, hash)];
    if (slot.Index != 0)
        return false;
    m_Texts.append(text);
    m_Starts.push_back(m_Texts.size());
    slot = {TagOf(hash), static_cast<std::uint32_t>(Size())};
    return true;
}

void CPasswordSet::Grow()
{
    TSlots old(2 * m_Slots.size());
    old.swap(m_Slots);
    for (const TSlot& s : old) {
        if (s.Index != 0)
            m_Slots[Find(Text(s.Index - 1), HashOf(Text(s.Index - 1)))] = s;
    }
}

}  // namespace kw
