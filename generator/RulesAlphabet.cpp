// SPDX-License-Identifier: MIT
#include "generator/RulesAlphabet.h"

#include "generator/BigCount.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>

namespace kw {
namespace {

// Beyond this many counts, or this much memory, of the exact draw's count table a length is
// refused, not counted slowly.
constexpr std::size_t kMaxTableEntries = std::size_t{1} << 18;
constexpr double kMaxTableBytes = 64.0 * 1024 * 1024;
// Group sets are kept in std::uint16_t masks, one bit a group, so 16 is the most they can hold;
// raising it needs wider AtomGroups and EntryGroups.
constexpr int kMaxGroups = 16;

// Looks at each class by itself, so a class with nothing left is reported with its own offset and
// text even when another class of its group still has characters.
std::optional<TRulesProblem> EmptiedClass(const std::vector<TRulesGroup>& groups,
                                          const CCharSet& excluded)
{
    for (const TRulesGroup& group : groups) {
        for (const TRulesClass& cls : group.Classes) {
            CCharSet left = cls.Members;
            left.Remove(excluded);
            if (left.Empty())
                return TRulesProblem{TRulesProblem::EKind::ExcludedClass, cls.Offset, cls.Text, 0};
        }
    }
    return std::nullopt;
}

// The groups that hold no other group, each once.
std::vector<CCharSet> Essential(std::vector<CCharSet> groups)
{
    std::vector<CCharSet> kept;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        bool implied = false;
        for (std::size_t j = 0; j < groups.size() && !implied; ++j) {
            if (i == j || !groups[i].Holds(groups[j]))
                continue;
            // Of two equal groups the first stays.
            implied = !(groups[j] == groups[i]) || j < i;
        }
        if (!implied)
            kept.push_back(groups[i]);
    }
    return kept;
}

// The fewest atoms whose groups together make every group: a breadth-first walk over the sets of
// groups met.
int FewestCharacters(const TRulesAlphabet& a)
{
    // With no groups full is 0 and steps has one element; with 16 groups it has 65536.
    const unsigned full = (1u << a.GroupCount) - 1;
    std::vector<int> steps(full + 1, -1);
    std::queue<unsigned> next;
    steps[0] = 0;
    next.push(0);
    while (!next.empty()) {
        const unsigned mask = next.front();
        next.pop();
        for (const std::uint16_t g : a.AtomGroups) {
            const unsigned to = mask | g;
            // The walk goes in order of step count, so the first visit to a set is by the fewest
            // atoms. With atoms of masks 01 and 10, set 11 takes two steps; an atom of mask 11
            // reaches it in one.
            if (steps[to] < 0) {
                steps[to] = steps[mask] + 1;
                next.push(to);
            }
        }
    }
    // Without groups the walk ends at 0 steps, but a password still needs one character.
    return std::max(steps[full], 1);
}

std::size_t LastRequiredOffset(const TSiteRules& rules)
{
    return rules.Required.empty() ? 0 : rules.Required.back().Offset;
}

}  // namespace

// The alphabet is cleared first and filled as the checks pass, so after a returned problem it may
// be partly built.
std::optional<TRulesProblem> BuildRulesAlphabet(const TSiteRules& rules, const CCharSet& excluded,
                                                TRulesAlphabet& a)
{
    a = {};
    if (auto problem = EmptiedClass(rules.Required, excluded))
        return problem;
    if (auto problem = EmptiedClass(rules.Allowed, excluded))
        return problem;

    CCharSet all;
    std::vector<CCharSet> groups;
    for (const TRulesGroup& group : rules.Required) {
        groups.push_back(group.Members());
        groups.back().Remove(excluded);
        all.Unite(groups.back());
    }
    for (const TRulesGroup& group : rules.Allowed)
        all.Unite(group.Members());
    if (rules.Required.empty() && rules.Allowed.empty())
        all = NamedClass(U"ascii-printable");
    all.Remove(excluded);
    if (all.Empty())
        return TRulesProblem{TRulesProblem::EKind::ExcludedClass, 0, U"ascii-printable", 0};

    // Reduced before the limit is checked, so only groups that survive use up mask bits: requiring
    // digits and also letters or digits leaves just the digits. The characters of the dropped
    // groups are already in all.
    groups = Essential(std::move(groups));
    if (groups.size() > static_cast<std::size_t>(kMaxGroups))
        return TRulesProblem{TRulesProblem::EKind::TooManyGroups, LastRequiredOffset(rules), {}, 0};
    a.GroupCount = static_cast<int>(groups.size());
    a.MaxRun = rules.MaxConsecutive;

    // The places where some set begins or ends cut the code points into stretches that belong to
    // the same sets; stretches with the same groups make one atom.
    std::vector<char32_t> cuts;
    for (const CCharSet& set : groups) {
        for (const auto& [first, last] : set.Ranges()) {
            cuts.push_back(first);
            // Ranges include their last character while a cut starts a new stretch, hence the + 1.
            // Digits and lowercase letters give cuts at '0', ':', 'a' and '{', and the stretch
            // from ':' up to 'a' is skipped below as outside all.
            cuts.push_back(last + 1);
        }
    }
    for (const auto& [first, last] : all.Ranges()) {
        cuts.push_back(first);
        cuts.push_back(last + 1);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::map<std::uint16_t, Pool> atoms;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (!all.Contains(cuts[i]))
            continue;
        std::uint16_t mask = 0;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            // No set begins or ends inside a stretch, so its first character answers for all of
            // it.
            if (groups[g].Contains(cuts[i]))
                mask |= static_cast<std::uint16_t>(1u << g);
        }
        Pool& entries = atoms[mask];
        for (char32_t c = cuts[i]; c < cuts[i + 1]; ++c)
            entries.push_back(c);
    }
    // The map is ordered by mask, which fixes the order of the atoms and so the index of each
    // entry.
    for (auto& [mask, entries] : atoms) {
        a.AtomStart.push_back(a.Entries.size());
        a.AtomGroups.push_back(mask);
        a.Entries += entries;
        a.EntryGroups.insert(a.EntryGroups.end(), entries.size(), mask);
    }
    // The closing end lets AtomSize subtract neighbours for the last atom too.
    a.AtomStart.push_back(a.Entries.size());

    a.Shortest = FewestCharacters(a);
    // The table only grows with length, so if the shortest password's does not fit, no longer
    // one's does.
    if (!CountTableFits(a, a.Shortest))
        return TRulesProblem{TRulesProblem::EKind::TooManyGroups, LastRequiredOffset(rules), {}, 0};
    return std::nullopt;
}

// The entry count matches the size of m_Suffix in CRulesDraw. Length 20 with three groups and
// three atoms gives 22 * 8 * 4 = 704 counts. Working in double keeps large lengths from
// overflowing.
bool CountTableFits(const TRulesAlphabet& a, int length)
{
    // For each place and the end, set of groups met and last atom or none, a count of at most
    // length * log2(entries) bits, half that on average, with the vector that holds it.
    const double entries =
        (length + 2.0) * std::ldexp(1.0, a.GroupCount) * (static_cast<double>(a.Atoms()) + 1);
    const double bits = length * std::log2(std::max<double>(a.Entries.size(), 2));
    const double bytes = entries * (sizeof(CBigCount) + 16 + 4 * (bits / 64 + 1));
    return entries <= static_cast<double>(kMaxTableEntries) && bytes <= kMaxTableBytes;
}

// Writes lengths only on success.
std::optional<TRulesProblem> RulesLengths(const TSiteRules& rules, const TRulesAlphabet& a,
                                          int limit, TRulesLengths& lengths)
{
    using K = TRulesProblem::EKind;
    const int minimum = std::max(rules.MinLength.value_or(1), 1);
    int longest = std::min(rules.MaxLength.value_or(limit), limit);
    if (rules.MinLength && rules.MaxLength && *rules.MinLength > *rules.MaxLength)
        return TRulesProblem{K::MinAboveMax, rules.MinLengthOffset, {}, *rules.MaxLength};
    if (minimum > limit)
        return TRulesProblem{K::TooLong, rules.MinLengthOffset, {}, limit};
    if (a.Shortest > longest) {
        const std::size_t at = rules.MaxLength && *rules.MaxLength < limit
                                   ? rules.MaxLengthOffset
                                   : LastRequiredOffset(rules);
        return TRulesProblem{K::TooFewCharacters, at, {}, a.Shortest};
    }
    // One character can only repeat, as far as max-consecutive lets it.
    if (a.Entries.size() == 1 && a.MaxRun)
        longest = std::min(longest, *a.MaxRun);
    const int shortest = std::max(minimum, a.Shortest);
    // The earlier checks leave shortest within longest, so only the run limit on a single
    // character gets here: a minimum of 8 with runs of at most 3.
    if (shortest > longest)
        return TRulesProblem{K::NoRunPossible, rules.MaxConsecutiveOffset, {}, 0};
    // The longest length whose passwords can be counted exactly, by halving.
    if (!CountTableFits(a, shortest))
        return TRulesProblem{K::TooManyGroups, LastRequiredOffset(rules), {}, 0};
    for (int low = shortest; low < longest;) {
        // The length low always fits. Rounding up makes low = middle advance: from 8 and 9 the
        // middle is 9, where rounding down would give 8 forever.
        const int middle = low + (longest - low + 1) / 2;
        if (CountTableFits(a, middle))
            low = middle;
        else
            longest = middle - 1;
    }
    // A range of 8 to 16 gives a default of 16, and 24 to 64 gives 24.
    lengths = {shortest, longest, std::clamp(kDefaultRulesLength, shortest, longest)};
    return std::nullopt;
}

std::optional<TRulesProblem> CheckRulesLength(const TSiteRules& rules, const TRulesAlphabet& a,
                                              const TRulesLengths& lengths, int length)
{
    if (length < a.Shortest)
        return TRulesProblem{
            TRulesProblem::EKind::TooFewCharacters, LastRequiredOffset(rules), {}, a.Shortest};
    const bool rulesAllow = !rules.MaxLength || length <= *rules.MaxLength;
    // Longest may also come from the caller's limit or the run limit, so the table is tested again
    // before it is named as the reason.
    if (length > lengths.Longest && rulesAllow && !CountTableFits(a, length))
        return TRulesProblem{
            TRulesProblem::EKind::TooManyGroups, LastRequiredOffset(rules), {}, length};
    if (length < lengths.Shortest || length > lengths.Longest) {
        const bool low = length < lengths.Shortest;
        std::size_t at = low ? rules.MinLengthOffset : rules.MaxLengthOffset;
        // With one character the run limit may be what capped the length, so the problem points
        // there instead of at the maximum length.
        if (!low && a.Entries.size() == 1 && a.MaxRun && length > *a.MaxRun)
            at = rules.MaxConsecutiveOffset;
        return TRulesProblem{TRulesProblem::EKind::LengthOutside, at, {}, length};
    }
    return std::nullopt;
}

}  // namespace kw
