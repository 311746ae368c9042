// SPDX-License-Identifier: MIT
#include "generator/EveryClassDraw.h"

#include "generator/Check.h"
#include "generator/Strength.h"
#include "generator/Utf16.h"

#include <algorithm>
#include <utility>

namespace kw {
namespace {

// State: bit 0 set when the last character is a vowel, bit 1 when the one before it is; above
// them the classes seen so far.
constexpr int kVowelBits = 2;
constexpr std::size_t kStates = std::size_t{1} << (kVowelBits + kClassCount);

// Class bits are only ever added. From state 1 (last a vowel), a consonant group with Classes 2
// gives 2 | 2 << 2 = 10.
std::size_t NextState(std::size_t state, const TEntryGroup& group)
{
    return (group.Vowel ? 1u : 0u) | ((state & 1) << 1) | (state & ~std::size_t{3}) |
           (std::size_t{group.Classes} << kVowelBits);
}

// Whole passwords tried before the exact draw when at least this share of them holds every
// class; a share of 1/8 leaves the exact draw to fewer than one password in five thousand.
constexpr double kRejectionShare = 1.0 / 8;
constexpr int kRejectionTries = 64;

}  // namespace

// Fills, from the last position back to the first, a table of the weighted ways to finish a
// password from each state with every wanted class seen. DrawExact later walks it forwards.
CEveryClassDraw::CEveryClassDraw(TPasswordPlan plan, int rejectionTries)
    : m_Plain(std::move(plan))
    , m_EntryClasses(EntryClasses(m_Plain.Plan()))
    , m_Wanted(m_Plain.Plan().ClassesOn)
    , m_Groups(GroupEntries(m_Plain.Plan(), true))
{
    const int length = m_Plain.Plan().Length;
    for (const TEntryGroup& group : m_Groups)
        m_InGroup.emplace_back(group.Entries.size());

    // Factor needs every total that can occur to be listed here. Positions from 3 on are taken to
    // bring no new ones, so a rule that looks further back needs a longer loop.
    std::vector<bool> allowed;
    for (int position = 0; position < std::min(length, 3); ++position) {
        for (std::size_t vowels = 0; vowels < 4; ++vowels) {
            const std::uint64_t total = Allowed(position, vowels, allowed);
            if (total != 0 && std::find(m_Totals.begin(), m_Totals.end(), total) == m_Totals.end())
                m_Totals.push_back(total);
        }
    }

    m_Completions.resize(static_cast<std::size_t>(length + 1) * kStates);
    // A finished password counts once if it holds every wanted class; the other end states stay
    // zero, which gives no weight to paths that lead there.
    for (std::size_t state = 0; state < kStates; ++state) {
        const auto seen = static_cast<std::uint8_t>(state >> kVowelBits);
        if ((seen & m_Wanted) == m_Wanted)
            m_Completions[static_cast<std::size_t>(length) * kStates + state] = CBigCount(1);
    }
    for (int position = length - 1; position >= 0; --position) {
        for (std::size_t state = 0; state < kStates; ++state) {
            const std::uint64_t total = Allowed(position, state, allowed);
            if (total == 0)
                continue;
            CBigCount sum;
            for (std::size_t g = 0; g < m_Groups.size(); ++g) {
                if (allowed[g])
                    sum += Completions(position + 1, NextState(state, m_Groups[g]))
                               .Times(m_Groups[g].Entries.size());
            }
            m_Completions[static_cast<std::size_t>(position) * kStates + state] =
                sum.Times(Factor(total));
        }
    }

    if (rejectionTries == kAutomatic)
        rejectionTries =
            Possible() && EveryClassChance(m_Plain.Plan()) >= kRejectionShare ? kRejectionTries : 0;
    m_RejectionTries = rejectionTries;
}

// Only the two vowel bits of state matter, so the constructor can pass 0 to 3 when it collects
// totals. A total of 0 marks a dead end.
std::uint64_t CEveryClassDraw::Allowed(int position, std::size_t state,
                                       std::vector<bool>& allowed) const
{
    allowed.assign(m_Groups.size(), false);
    std::uint64_t total = 0;
    for (std::size_t g = 0; g < m_Groups.size(); ++g) {
        allowed[g] = PassesPronounceableRule(m_Plain.Plan().Level, position, m_Groups[g].Vowel,
                                             (state & 1) != 0, (state & 2) != 0);
        if (allowed[g])
            total += m_Groups[g].Entries.size();
    }
    return total;
}

// Puts places with different numbers of allowed entries on one scale without fractions. With
// totals 30 and 20, an entry weighs 20 at a place allowing 30 and 30 at one allowing 20: 1/30 and
// 1/20 of 600.
std::uint64_t CEveryClassDraw::Factor(std::uint64_t total) const
{
    std::uint64_t factor = 1;
    for (const std::uint64_t other : m_Totals) {
        if (other != total)
            factor *= other;
    }
    return factor;
}

const CBigCount& CEveryClassDraw::Completions(int position, std::size_t state) const
{
    return m_Completions[static_cast<std::size_t>(position) * kStates + state];
}

void CEveryClassDraw::Draw(IRandomSource& random, std::u16string& password) const
{
    // Rejecting whole passwords leaves the accepted ones with their relative chances unchanged,
    // the same chances that the weights in DrawExact follow.
    for (int tries = 0; tries < m_RejectionTries; ++tries) {
        std::uint8_t seen = 0;
        if (m_Plain.Draw(random, password, m_EntryClasses.data(), &seen) &&
            (seen & m_Wanted) == m_Wanted)
            return;
    }
    DrawExact(random, password);
}

void CEveryClassDraw::DrawExact(IRandomSource& random, std::u16string& password) const
{
    KW_CHECK(Possible());
    // Drops what a rejected try may have left behind.
    password.clear();
    std::vector<bool> allowed;
    std::size_t state = 0;
    for (int position = 0; position < m_Plain.Plan().Length; ++position) {
        const std::uint64_t factor = Factor(Allowed(position, state, allowed));
        CBigCount pick = Completions(position, state).DrawBelow(random);
        const std::size_t before = password.size();
        for (std::size_t g = 0; g < m_Groups.size(); ++g) {
            if (!allowed[g])
                continue;
            const std::size_t next = NextState(state, m_Groups[g]);
            // This must be the same product the constructor summed, or the weights would not add
            // up to the bound of pick.
            const CBigCount weight =
                Completions(position + 1, next).Times(m_Groups[g].Entries.size()).Times(factor);
            // With weights 50 and 30, a pick of 60 passes the first group, becomes 10 and lands in
            // the second. A group of weight zero is never taken, and the subtraction below cannot
            // go under zero because pick is at least weight there.
            if (pick < weight) {
                AppendUtf16(password, m_Groups[g].Entries[m_InGroup[g].Draw(random)]);
                state = next;
                break;
            }
            pick -= weight;
        }
        // The weights add up to the completions drawn below, so one of them holds the pick.
        KW_CHECK(password.size() > before);
    }
}

}  // namespace kw
