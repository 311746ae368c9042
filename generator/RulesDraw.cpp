// SPDX-License-Identifier: MIT
#include "generator/RulesDraw.h"

#include "generator/Check.h"
#include "generator/Utf16.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace kw {
namespace {

// Whole passwords tried first when at least this share of them meets the rules: two tries on
// average, fewer than one password in 10^19 left to the exact draw, which costs about as
// much as two free ones.
constexpr double kRejectionShare = 1.0 / 2;
constexpr int kRejectionTries = 64;
// Nor is a table kept that would take more memory than this.
constexpr double kMaxDrawTableBytes = 64.0 * 1024 * 1024;

// Each row's bit length and each end's first window.
void Tops(const std::vector<CBigCount>& ends, std::size_t width, std::vector<std::uint16_t>& tops,
          std::vector<int>& bits)
{
    tops.resize(ends.size());
    bits.resize(ends.size() / width);
    for (std::size_t row = 0; row < bits.size(); ++row) {
        bits[row] = ends[row * width + width - 1].BitLength();
        for (std::size_t i = row * width; i < (row + 1) * width; ++i)
            tops[i] = bits[row] == 0 ? 0 : ends[i].TopWindow(bits[row]);
    }
}

}  // namespace

CRulesDraw::CRulesDraw(TRulesAlphabet alphabet, int length, int rejectionTries,
                       std::size_t maxDrawTable)
    : m_Alphabet(std::move(alphabet))
    , m_Length(length)
    , m_MaxRun(std::min(m_Alphabet.MaxRun.value_or(length), length))
    , m_AllGroups((1u << m_Alphabet.GroupCount) - 1)
    , m_Width(m_Alphabet.Atoms() + 1)
    , m_Any(std::max<std::size_t>(m_Alphabet.Entries.size(), 1))
{
    const std::size_t atoms = m_Alphabet.Atoms();
    const std::size_t masks = std::size_t{m_AllGroups} + 1;
    for (std::size_t s = 0; s < atoms; ++s) {
        m_InAtom.emplace_back(m_Alphabet.AtomSize(s));
        m_InAtomButOne.emplace_back(std::max<std::size_t>(m_Alphabet.AtomSize(s) - 1, 1));
    }

    // Suffix(p) = Ends(p) + Suffix(p + 1), where Ends(p) counts the ways to finish when a run
    // ends just before p: at the end, 1 once every group is met; before it, a different
    // character of any atom s starting a run of 1. Completions with a run of r are the Ends from
    // p over the places the run may still grow to, a difference of two suffix sums.
    m_Suffix.resize(static_cast<std::size_t>(length + 2) * masks * m_Width);
    std::vector<CBigCount> startRun(masks * atoms);
    for (int p = length; p >= 0; --p) {
        if (p < length) {
            for (unsigned mask = 0; mask < masks; ++mask) {
                for (std::size_t s = 0; s < atoms; ++s)
                    startRun[mask * atoms + s] = Completions(p + 1, mask, s, 1);
            }
        }
        for (unsigned mask = 0; mask < masks; ++mask) {
            CBigCount anyNext;
            if (p < length) {
                for (std::size_t s = 0; s < atoms; ++s) {
                    const unsigned to = mask | m_Alphabet.AtomGroups[s];
                    anyNext += startRun[to * atoms + s].Times(m_Alphabet.AtomSize(s));
                }
            }
            for (std::size_t a = 0; a < m_Width; ++a) {
                CBigCount ends;
                if (p == length) {
                    ends = CBigCount(mask == m_AllGroups ? 1 : 0);
                } else {
                    // Any character but the last one: one fewer in the last one's atom.
                    ends = anyNext;
                    if (a < atoms)
                        ends -= startRun[(mask | m_Alphabet.AtomGroups[a]) * atoms + a];
                }
                ends += Suffix(p + 1, mask, a);
                m_Suffix[(static_cast<std::size_t>(p) * masks + mask) * m_Width + a] =
                    std::move(ends);
            }
        }
    }
    m_Count = Suffix(0, 0, atoms);
    m_Count -= Suffix(1, 0, atoms);

    if (rejectionTries == kAutomatic) {
        const double share =
            Bits() - length * std::log2(static_cast<double>(m_Alphabet.Entries.size()));
        rejectionTries = share >= std::log2(kRejectionShare) ? kRejectionTries : 0;
    }
    m_RejectionTries = rejectionTries;
    BuildDrawTables(maxDrawTable);
}

void CRulesDraw::BuildDrawTables(std::size_t maxDrawTable)
{
    // Each count at most as long as the whole count, half that on average, with its vector.
    const double bytesEach = sizeof(CBigCount) + 16 + 4 * (Bits() / 64 + 1);
    maxDrawTable = std::min(maxDrawTable, static_cast<std::size_t>(kMaxDrawTableBytes / bytesEach));
    const std::size_t atoms = m_Alphabet.Atoms();
    const std::size_t masks = std::size_t{m_AllGroups} + 1;
    const bool runsLimited = m_MaxRun < m_Length;
    // Without a limit on runs the last character matters only through the groups it met.
    const std::size_t lasts = runsLimited ? m_Width : 1;
    // Left out when too large, as the run table is: each row is then worked out as needed.
    const std::size_t atomTable = static_cast<std::size_t>(m_Length) * masks * lasts * atoms;
    if (atomTable > maxDrawTable)
        return;
    m_AtomEnds.resize(atomTable);
    for (int p = 0; p < m_Length; ++p) {
        for (unsigned mask = 0; mask < masks; ++mask) {
            for (std::size_t a = 0; a < lasts; ++a)
                AtomRowEnds(p, mask, a, &m_AtomEnds[AtomRow(p, mask, a) * atoms]);
        }
    }
    // Rows of the same character again, then the atoms' ends after it, for every run that may
    // still grow: one draw a character.
    const std::size_t runs = static_cast<std::size_t>(m_MaxRun);
    const std::size_t table =
        static_cast<std::size_t>(m_Length) * masks * atoms * runs * (atoms + 1);
    Tops(m_AtomEnds, atoms, m_AtomTops, m_AtomBits);
    if (!runsLimited || table > maxDrawTable)
        return;
    m_RunEnds.resize(table);
    for (int p = 1; p < m_Length; ++p) {
        for (unsigned mask = 0; mask < masks; ++mask) {
            for (std::size_t a = 0; a < atoms; ++a) {
                // The atom table is there: it is never larger than this one.
                const CBigCount* others = &m_AtomEnds[AtomRow(p, mask, a) * atoms];
                for (std::size_t r = 1; r < runs; ++r) {
                    CBigCount* row = &m_RunEnds[RunRow(p, mask, a, static_cast<int>(r))];
                    row[0] = Completions(p + 1, mask, a, static_cast<int>(r) + 1);
                    for (std::size_t s = 0; s < atoms; ++s) {
                        row[1 + s] = row[0];
                        row[1 + s] += others[s];
                    }
                }
            }
        }
    }
    Tops(m_RunEnds, atoms + 1, m_RunTops, m_RunBits);
}

std::size_t CRulesDraw::RunRow(int position, unsigned groups, std::size_t atom, int run) const
{
    const std::size_t atoms = m_Alphabet.Atoms();
    const std::size_t masks = std::size_t{m_AllGroups} + 1;
    const auto runs = static_cast<std::size_t>(m_MaxRun);
    return (((static_cast<std::size_t>(position) * masks + groups) * atoms + atom) * runs +
            static_cast<std::size_t>(run)) *
           (atoms + 1);
}

std::size_t CRulesDraw::AtomRow(int position, unsigned groups, std::size_t last) const
{
    const std::size_t masks = std::size_t{m_AllGroups} + 1;
    const bool runsLimited = m_MaxRun < m_Length;
    const std::size_t lasts = runsLimited ? m_Width : 1;
    const std::size_t a = runsLimited ? last : 0;
    return (static_cast<std::size_t>(position) * masks + groups) * lasts + a;
}

void CRulesDraw::AtomRowEnds(int position, unsigned groups, std::size_t last, CBigCount* ends) const
{
    const bool runsLimited = m_MaxRun < m_Length;
    CBigCount sum;
    for (std::size_t s = 0; s < m_Alphabet.Atoms(); ++s) {
        // With runs limited, the last character is not among the others of its atom.
        const std::size_t size = m_Alphabet.AtomSize(s) - (runsLimited && s == last ? 1 : 0);
        sum += Completions(position + 1, groups | m_Alphabet.AtomGroups[s], s, 1).Times(size);
        ends[s] = sum;
    }
}

std::size_t CRulesDraw::DrawAtom(IRandomSource& random, int position, unsigned groups,
                                 std::size_t last) const
{
    const std::size_t atoms = m_Alphabet.Atoms();
    if (m_AtomEnds.empty()) {
        std::vector<CBigCount> ends(atoms);
        AtomRowEnds(position, groups, last, ends.data());
        return CBigCount::DrawInterval(random, ends.data(), atoms);
    }
    const std::size_t row = AtomRow(position, groups, last);
    return CBigCount::DrawInterval(random, &m_AtomEnds[row * atoms], &m_AtomTops[row * atoms],
                                   m_AtomBits[row], atoms);
}

std::size_t CRulesDraw::DrawInAtom(IRandomSource& random, std::size_t atom, std::size_t last,
                                   bool butLast) const
{
    const std::size_t start = m_Alphabet.AtomStart[atom];
    if (!butLast)
        return start + m_InAtom[atom].Draw(random);
    const std::size_t j = m_InAtomButOne[atom].Draw(random);
    return start + j + (start + j >= last ? 1 : 0);
}

TStrength CRulesDraw::Strength() const
{
    TStrength strength;
    strength.Kind = TStrength::EKind::Bits;
    strength.EntropyBits = Bits();
    strength.GuessingFloorBits = Bits();
    return strength;
}

const CBigCount& CRulesDraw::Suffix(int position, unsigned groups, std::size_t atom) const
{
    static const CBigCount kZero;
    if (position > m_Length)
        return kZero;
    const std::size_t masks = std::size_t{m_AllGroups} + 1;
    return m_Suffix[(static_cast<std::size_t>(position) * masks + groups) * m_Width + atom];
}

CBigCount CRulesDraw::Completions(int position, unsigned groups, std::size_t atom, int run) const
{
    CBigCount ways = Suffix(position, groups, atom);
    ways -= Suffix(std::min(position + m_MaxRun - run, m_Length) + 1, groups, atom);
    return ways;
}

void CRulesDraw::Draw(IRandomSource& random, std::u16string& password) const
{
    const std::vector<std::uint16_t>& groupsOf = m_Alphabet.EntryGroups;
    for (int tries = 0; tries < m_RejectionTries; ++tries) {
        password.clear();
        unsigned seen = 0;
        std::size_t last = SIZE_MAX;
        int run = 0;
        int position = 0;
        for (; position < m_Length; ++position) {
            const std::size_t index = m_Any.Draw(random);
            run = index == last ? run + 1 : 1;
            if (run > m_MaxRun)
                break;
            last = index;
            seen |= groupsOf[index];
            AppendUtf16(password, m_Alphabet.Entries[index]);
        }
        if (position == m_Length && seen == m_AllGroups)
            return;
    }
    DrawExact(random, password);
}

void CRulesDraw::DrawExact(IRandomSource& random, std::u16string& password) const
{
    KW_CHECK(!m_Count.IsZero());
    password.clear();
    const std::size_t atoms = m_Alphabet.Atoms();
    const bool runsLimited = m_MaxRun < m_Length;
    unsigned seen = 0;
    std::size_t atom = atoms;  // none yet
    std::size_t last = 0;
    int run = 0;
    for (int p = 0; p < m_Length; ++p) {
        std::size_t s = 0;
        if (runsLimited && p > 0 && run < m_MaxRun) {
            // The same character again is one more choice, first in the row.
            std::size_t choice = 0;
            if (m_RunEnds.empty()) {
                const std::array<CBigCount, 2> ends = {Completions(p + 1, seen, atom, run + 1),
                                                       Completions(p, seen, atom, run)};
                if (CBigCount::DrawInterval(random, ends.data(), 2) != 0)
                    choice = 1 + DrawAtom(random, p, seen, atom);
            } else {
                const std::size_t row = RunRow(p, seen, atom, run);
                choice = CBigCount::DrawInterval(random, &m_RunEnds[row], &m_RunTops[row],
                                                 m_RunBits[row / (atoms + 1)], atoms + 1);
            }
            if (choice == 0) {
                AppendUtf16(password, m_Alphabet.Entries[last]);
                ++run;
                continue;
            }
            s = choice - 1;
        } else {
            s = DrawAtom(random, p, seen, atom);
        }
        // With runs limited the last character is not among the others of its atom.
        const std::size_t index = DrawInAtom(random, s, last, runsLimited && s == atom);
        AppendUtf16(password, m_Alphabet.Entries[index]);
        seen |= m_Alphabet.AtomGroups[s];
        atom = s;
        last = index;
        run = 1;
    }
}

}  // namespace kw
