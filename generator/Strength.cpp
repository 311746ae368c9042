// SPDX-License-Identifier: MIT
#include "generator/Strength.h"

#include "generator/PasswordRules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <utility>

namespace kw {
namespace {

constexpr double kImpossible = -std::numeric_limits<double>::infinity();

// The drawable entries of one class (non-vowels or vowels), grouped by character: a character
// that stands n times in the pool is drawn n times as often as one that stands once.
struct TClassCounts {
    double Entries = 0;     // sum of n
    double EntriesLog = 0;  // sum of n log2 n
    double Largest = 0;     // the largest n
};

enum EClass { kNonVowel = 0, kVowel = 1 };

// One pass of a radix sort: from[0, n) into to, stably ordered by the 11 bits at shift.
constexpr int kRadixBits = 11;

void RadixPass(const PoolEntry* from, PoolEntry* to, std::size_t n, int shift)
{
    constexpr char32_t kMask = (1u << kRadixBits) - 1;
    std::array<std::size_t, kMask + 2> next{};
    for (std::size_t i = 0; i < n; ++i)
        ++next[((from[i] >> shift) & kMask) + 1];
    std::partial_sum(next.begin(), next.end(), next.begin());
    for (std::size_t i = 0; i < n; ++i)
        to[next[(from[i] >> shift) & kMask]++] = from[i];
}

// Pool entries are below 0x110000, 21 bits, so two passes sort them: time linear in the size of
// the pool, however many own symbols it holds.
void SortEntries(Pool& entries)
{
    const std::size_t n = entries.size();
    const auto scratch = std::make_unique_for_overwrite<PoolEntry[]>(n);
    RadixPass(entries.data(), scratch.get(), n, 0);
    RadixPass(scratch.get(), entries.data(), n, kRadixBits);
}

std::array<TClassCounts, 2> CountClasses(Pool entries, bool excludeDubious, int level)
{
    if (excludeDubious)
        std::erase_if(entries, IsDubious);
    SortEntries(entries);

    std::array<TClassCounts, 2> counts;
    for (auto run = entries.begin(); run != entries.end();) {
        const auto end = std::find_if(run, entries.end(), [&](PoolEntry e) { return e != *run; });
        const auto n = static_cast<double>(end - run);
        // Without pronounceable rules Generate never asks, and every entry may follow any other.
        TClassCounts& c = counts[level != 0 && IsVowel(*run) ? kVowel : kNonVowel];
        c.Entries += n;
        c.EntriesLog += n * std::log2(n);
        c.Largest = std::max(c.Largest, n);
        run = end;
    }
    return counts;
}

struct TFigures {
    double Entropy = 0;
    double LogOfLikeliest = 0;  // log2 of the probability of the most likely password
};

// Each accepted character is uniform over the pool entries that the rules allow at its place,
// and the rules look back at most two characters, so the chain rule sums the entropy of one
// character over the four vowel states of the two before it, weighted by how likely each state
// is; the most likely password is the best path through the same states.
TFigures PasswordFigures(TPasswordPlan plan)
{
    const std::array<TClassCounts, 2> counts =
        CountClasses(std::move(plan.Entries), plan.ExcludeDubious, plan.Level);

    // State: bit 0 set when the last character is a vowel, bit 1 when the one before it is.
    std::array<double, 4> probability{1, 0, 0, 0};
    std::array<double, 4> bestLog{0, kImpossible, kImpossible, kImpossible};
    double entropy = 0;
    for (int position = 0; position < plan.Length; ++position) {
        std::array<double, 4> nextProbability{};
        std::array<double, 4> nextBestLog{kImpossible, kImpossible, kImpossible, kImpossible};
        for (int state = 0; state < 4; ++state) {
            if (probability[state] == 0)
                continue;
            std::array<bool, 2> allowed{};
            double total = 0;
            double totalLog = 0;
            for (const EClass c : {kNonVowel, kVowel}) {
                allowed[c] = counts[c].Entries > 0 &&
                             PassesPronounceableRule(plan.Level, position, c == kVowel,
                                                     (state & 1) != 0, (state & 2) != 0);
                if (allowed[c]) {
                    total += counts[c].Entries;
                    totalLog += counts[c].EntriesLog;
                }
            }
            // Only the dubious test can leave nothing, and only at the first character, where
            // the draw limit ends Generate; the caller has dealt with that.
            if (total == 0)
                continue;
            entropy += probability[state] * (std::log2(total) - totalLog / total);
            for (const EClass c : {kNonVowel, kVowel}) {
                if (!allowed[c])
                    continue;
                const int next = c | ((state & 1) << 1);
                nextProbability[next] += probability[state] * counts[c].Entries / total;
                nextBestLog[next] = std::max(nextBestLog[next],
                                             bestLog[state] + std::log2(counts[c].Largest / total));
            }
        }
        probability = nextProbability;
        bestLog = nextBestLog;
    }
    return {entropy, *std::max_element(bestLog.begin(), bestLog.end())};
}

std::string OneDecimal(double value)
{
    std::array<char, 32> text{};
    // A figure of zero must not print as "-0.0".
    const auto result = std::to_chars(text.data(), text.data() + text.size(),
                                      std::max(value, 0.0) + 0.0, std::chars_format::fixed, 1);
    return std::string(text.data(), result.ptr);
}

std::string Narrow(const std::u16string& ascii)
{
    return std::string(ascii.begin(), ascii.end());
}

}  // namespace

TStrength MeasureStrength(int LengthValue, int UpperCaseChecked, int LowerCaseChecked,
                          int NumeralsChecked, int DubiousChecked, int SpecialChecked,
                          int OtherChecked, std::u16string OtherStringsValue, int PrononceChecked,
                          int PrononceValue)
{
    TPasswordPlan plan = PlanPassword(LengthValue, UpperCaseChecked, LowerCaseChecked,
                                      NumeralsChecked, DubiousChecked, SpecialChecked, OtherChecked,
                                      std::move(OtherStringsValue), PrononceChecked, PrononceValue);
    TStrength strength;
    if (plan.Outcome == TPasswordPlan::EOutcome::Nothing)
        return strength;
    if (plan.Outcome == TPasswordPlan::EOutcome::EmptyPool) {
        strength.Kind = TStrength::EKind::ErrorText;
        strength.ErrorText = kEmptyPoolText;
        return strength;
    }

    // Only the dubious test rejects at the first character, so Generate gives up with the
    // chance that all of its draws for it hit dubious entries; otherwise the first character is
    // uniform over the other entries, as if there were no limit.
    const double pool = static_cast<double>(plan.Entries.size());
    const auto dubious = static_cast<double>(
        plan.ExcludeDubious ? std::count_if(plan.Entries.begin(), plan.Entries.end(), IsDubious)
                            : 0);
    if (dubious == pool) {
        strength.Kind = TStrength::EKind::ErrorText;
        strength.ErrorText = kGaveUpText;
        return strength;
    }

    const TFigures password = PasswordFigures(std::move(plan));
    strength.Kind = TStrength::EKind::Bits;
    strength.EntropyBits = password.Entropy;
    strength.GuessingFloorBits = -password.LogOfLikeliest;
    if (dubious > 0) {
        const double logChance = kMaxFirstCharacterDraws * std::log2(dubious / pool);
        const double chance = std::exp2(logChance);
        const double logRest = std::log1p(-chance) / std::log(2.0);
        if (chance > 0) {
            strength.ErrorText = kGaveUpText;
            strength.ErrorTextChance = chance;
            strength.EntropyBits =
                (1 - chance) * password.Entropy - chance * logChance - (1 - chance) * logRest;
            strength.GuessingFloorBits = -std::max(logChance, logRest + password.LogOfLikeliest);
        }
    }
    return strength;
}

std::string DescribeStrength(const TStrength& strength)
{
    switch (strength.Kind) {
    case TStrength::EKind::NoPassword:
        return "These options make no password";
    case TStrength::EKind::ErrorText:
        return "These options make only the text \"" + Narrow(strength.ErrorText) + '"';
    case TStrength::EKind::Bits:
        break;
    }
    std::string text = "Each password: " + OneDecimal(strength.EntropyBits) +
                       " bits of entropy (guessing floor " +
                       OneDecimal(strength.GuessingFloorBits) + " bits)";
    // Told once it shows as 0.1% or more, where a user could come across it.
    if (strength.ErrorTextChance >= 0.0005)
        text += "; " + OneDecimal(100 * strength.ErrorTextChance) + "% of results are \"" +
                Narrow(strength.ErrorText) + '"';
    return text;
}

}  // namespace kw
