// SPDX-License-Identifier: MIT
#include "generator/PlannedDraw.h"

#include <algorithm>
#include <utility>

namespace kw {
namespace {

// Covers every length the dialog offers; a longer password just grows as it goes.
constexpr int kReserveUpTo = 128;

}  // namespace

void AppendEntry(std::u16string& password, PoolEntry entry)
{
    if (entry > 0xFFFF) {
        const char32_t offset = entry - 0x10000;
        password.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
        password.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    } else {
        password.push_back(static_cast<char16_t>(entry));
    }
}

CPlannedDraw::CPlannedDraw(TPasswordPlan plan)
    : m_Plan(std::move(plan))
    , m_DrawIndex(std::max<std::size_t>(m_Plan.Entries.size(), 1))
{}

bool CPlannedDraw::Draw(IRandomSource& random, std::u16string& password,
                        const std::uint8_t* entryClasses, std::uint8_t* classesSeen) const
{
    password.clear();
    password.reserve(static_cast<std::size_t>(std::min(m_Plan.Length, kReserveUpTo)));
    std::uint8_t seen = 0;
    int position = 0;
    int draws = 0;
    bool previousIsVowel = false;
    bool secondPreviousIsVowel = false;

    while (position < m_Plan.Length) {
        if (++draws > kMaxFirstCharacterDraws && password.empty())
            return false;

        const std::size_t index = m_DrawIndex.Draw(random);
        const PoolEntry candidate = m_Plan.Entries[index];
        if (m_Plan.ExcludeDubious && IsDubious(candidate))
            continue;
        const bool candidateIsVowel = m_Plan.Level != 0 && IsVowel(candidate);
        if (!PassesPronounceableRule(m_Plan.Level, position, candidateIsVowel, previousIsVowel,
                                     secondPreviousIsVowel))
            continue;

        AppendEntry(password, candidate);
        if (entryClasses)
            seen |= entryClasses[index];
        ++position;
        draws = 0;
        secondPreviousIsVowel = previousIsVowel;
        previousIsVowel = candidateIsVowel;
    }
    if (classesSeen)
        *classesSeen = seen;
    return true;
}

}  // namespace kw
