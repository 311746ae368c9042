// SPDX-License-Identifier: MIT
#include "generator/PlannedDraw.h"

#include "generator/Utf16.h"

#include <algorithm>
#include <utility>

namespace kw {
namespace {

// Covers every length the dialog offers; a longer password just grows as it goes.
constexpr int kReserveUpTo = 128;

}  // namespace

// Draws a password one entry at a time, with an equal chance at each place among the entries the
// plan lets stand there. The constructor sorts the pool once into the entries that may be used
// and, under a pronounceable level, the vowels and the others among them. DrawPassword then has
// ChoiceAt pick the list for each later place from the kinds of the two entries before it. The
// lists keep pool positions beside the entries, because the caller's class table is indexed by
// position.
CPlannedDraw::CPlannedDraw(TPasswordPlan plan)
    : m_Plan(std::move(plan))
    , m_DrawIndex(std::max<std::size_t>(m_Plan.Entries.size(), 1))
    , m_Filtered(m_Plan.ExcludeDubious || m_Plan.Level != 0)
{
    if (!m_Filtered)
        return;
    for (std::size_t i = 0; i < m_Plan.Entries.size(); ++i) {
        const PoolEntry entry = m_Plan.Entries[i];
        if (m_Plan.ExcludeDubious && IsDubious(entry))
            continue;
        const auto index = static_cast<std::uint32_t>(i);
        m_Open.Indices.push_back(index);
        m_Open.Entries.push_back(entry);
        if (m_Plan.Level != 0) {
            TChoice& kind = IsVowel(entry) ? m_Vowels : m_Others;
            kind.Indices.push_back(index);
            kind.Entries.push_back(entry);
        }
    }
    for (TChoice* choice : {&m_Open, &m_Vowels, &m_Others})
        choice->Finish();
}

// Looks only at the places after the first. With no vowels, level 1 passes a length of 2 but not
// 3, while level 2 already fails at 2.
bool CPlannedDraw::CanFinish() const
{
    if (m_Plan.Length < 2 || !m_Filtered)
        return true;
    switch (m_Plan.Level) {
    case 1:  // the third place after two non-vowels needs a vowel
        return m_Plan.Length < 3 || !m_Vowels.Indices.empty();
    case 2:  // whatever comes first, the other kind follows
        return !m_Vowels.Indices.empty() && !m_Others.Indices.empty();
    default:
        return true;
    }
}

const CPlannedDraw::TChoice* CPlannedDraw::ChoiceAt(int position, bool previousIsVowel,
                                                    bool secondPreviousIsVowel) const
{
    // Which entries pass does not depend on the candidate beyond its being a vowel, so each
    // place allows all of them, only the vowels or only the non-vowels.
    const bool vowelPasses = PassesPronounceableRule(m_Plan.Level, position, true, previousIsVowel,
                                                     secondPreviousIsVowel);
    const bool otherPasses = PassesPronounceableRule(m_Plan.Level, position, false, previousIsVowel,
                                                     secondPreviousIsVowel);
    if (vowelPasses && otherPasses)
        return &m_Open;
    return vowelPasses ? &m_Vowels : &m_Others;
}

bool CPlannedDraw::Draw(IRandomSource& random, std::u16string& password,
                        const std::uint8_t* entryClasses, std::uint8_t* classesSeen) const
{
    return DrawPassword(random, password, entryClasses, classesSeen, false);
}

// False means no entry was found for some place, and password may then hold the start of one.
// firstAccepted takes the first entry from m_Open in one draw instead of redrawing until one
// passes. entryClasses and classesSeen may be null.
bool CPlannedDraw::DrawPassword(IRandomSource& random, std::u16string& password,
                                const std::uint8_t* entryClasses, std::uint8_t* classesSeen,
                                bool firstAccepted) const
{
    password.clear();
    password.reserve(static_cast<std::size_t>(std::min(m_Plan.Length, kReserveUpTo)));
    if (m_Plan.Length <= 0)
        return true;

    // Only the dubious test refuses a first character: the rules accept any there.
    std::size_t index = 0;
    if (firstAccepted && m_Filtered) {
        if (m_Open.Indices.empty())
            return false;
        index = m_Open.Indices[m_Open.Index.Draw(random)];
    }
    // Skipped when the first entry is already chosen. Redrawing from the whole pool leaves the
    // entries that pass equally likely, and the cap ends the loop when dubious ones keep coming
    // up. Without the dubious test the first draw stands.
    for (int draws = 0; !(firstAccepted && m_Filtered); ++draws) {
        if (draws == kMaxFirstCharacterDraws)
            return false;
        index = m_DrawIndex.Draw(random);
        if (!m_Plan.ExcludeDubious || !IsDubious(m_Plan.Entries[index]))
            break;
    }
    std::uint8_t seen = entryClasses ? entryClasses[index] : 0;
    bool previousIsVowel = m_Plan.Level != 0 && IsVowel(m_Plan.Entries[index]);
    bool secondPreviousIsVowel = false;
    AppendUtf16(password, m_Plan.Entries[index]);

    for (int position = 1; position < m_Plan.Length; ++position) {
        PoolEntry entry = 0;
        if (m_Filtered) {
            const TChoice* choice = ChoiceAt(position, previousIsVowel, secondPreviousIsVowel);
            if (choice->Entries.empty())
                return false;  // CanFinish says so first
            const std::size_t drawn = choice->Index.Draw(random);
            entry = choice->Entries[drawn];
            // drawn counts within the chosen list, so Indices turns it back into a pool position
            // before the class table is read.
            if (entryClasses)
                seen |= entryClasses[choice->Indices[drawn]];
        } else {
            index = m_DrawIndex.Draw(random);
            entry = m_Plan.Entries[index];
            if (entryClasses)
                seen |= entryClasses[index];
        }
        AppendUtf16(password, entry);
        // The older kind must be saved before the newer one replaces it, or both would describe
        // the same entry.
        secondPreviousIsVowel = previousIsVowel;
        previousIsVowel = m_Plan.Level != 0 && IsVowel(entry);
    }
    if (classesSeen)
        *classesSeen = seen;
    return true;
}

}  // namespace kw
