// SPDX-License-Identifier: MIT
#include "generator/Strength.h"

#include "generator/EntryGroups.h"
#include "generator/PasswordRules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace kw {
namespace {

constexpr double kImpossible = -std::numeric_limits<double>::infinity();

struct TFigures {
    double Entropy = 0;
    double LogOfLikeliest = 0;  // log2 of the probability of the most likely password
    double Chance = 0;          // of a password of the plan holding every chosen class
};

// State: bit 0 set when the last character is a vowel, bit 1 when the one before it is; above
// them the classes seen so far.
constexpr int kVowelBits = 2;
constexpr std::size_t kStates = std::size_t{1} << (kVowelBits + kClassCount);

// Each accepted character is uniform over the pool entries that the rules allow at its place,
// and the rules look back at most two characters, so a forward pass over the vowel states of
// the two characters before, and the classes seen, carries for each state the chance of its
// prefixes, the sum of p log2 p over them and the likeliest of them. With every class asked for
// the password's distribution is the same one restricted to the states that have seen them all,
// scaled by their chance.
TFigures PasswordFigures(const TPasswordPlan& plan, bool everyClass)
{
    const std::vector<TEntryGroup> groups = GroupEntries(plan, everyClass);
    const std::uint8_t wanted = everyClass ? plan.ClassesOn : 0;

    std::vector<double> probability(kStates, 0);
    std::vector<double> plogp(kStates, 0);
    std::vector<double> bestLog(kStates, kImpossible);
    probability[0] = 1;
    bestLog[0] = 0;
    std::vector<double> nextProbability(kStates);
    std::vector<double> nextPlogp(kStates);
    std::vector<double> nextBestLog(kStates);
    std::vector<bool> allowed(groups.size());
    for (int position = 0; position < plan.Length; ++position) {
        std::fill(nextProbability.begin(), nextProbability.end(), 0);
        std::fill(nextPlogp.begin(), nextPlogp.end(), 0);
        std::fill(nextBestLog.begin(), nextBestLog.end(), kImpossible);
        for (std::size_t state = 0; state < kStates; ++state) {
            if (probability[state] == 0)
                continue;
            const bool previousIsVowel = (state & 1) != 0;
            const bool secondPreviousIsVowel = (state & 2) != 0;
            double total = 0;
            for (std::size_t g = 0; g < groups.size(); ++g) {
                allowed[g] = PassesPronounceableRule(plan.Level, position, groups[g].Vowel,
                                                     previousIsVowel, secondPreviousIsVowel);
                if (allowed[g])
                    total += static_cast<double>(groups[g].Entries.size());
            }
            // Only the dubious test can leave nothing, and only at the first character, where
            // the draw limit ends Generate; the caller has dealt with that.
            if (total == 0)
                continue;
            const double logTotal = std::log2(total);
            for (std::size_t g = 0; g < groups.size(); ++g) {
                if (!allowed[g])
                    continue;
                const TEntryGroup& group = groups[g];
                const double share = static_cast<double>(group.Entries.size()) / total;
                const std::size_t next = (group.Vowel ? 1u : 0u) | ((state & 1) << 1) |
                                         (state & ~std::size_t{3}) |
                                         (std::size_t{group.Classes} << kVowelBits);
                nextProbability[next] += probability[state] * share;
                // The sum over the group's characters c of q log2 q, q = n_c / total.
                const double qlogq = group.EntriesLog / total - share * logTotal;
                nextPlogp[next] += share * plogp[state] + probability[state] * qlogq;
                nextBestLog[next] = std::max(nextBestLog[next],
                                             bestLog[state] + std::log2(group.Largest) - logTotal);
            }
        }
        probability.swap(nextProbability);
        plogp.swap(nextPlogp);
        bestLog.swap(nextBestLog);
    }

    TFigures figures{0, kImpossible, 0};
    double sumPlogp = 0;
    for (std::size_t state = 0; state < kStates; ++state) {
        const auto seen = static_cast<std::uint8_t>(state >> kVowelBits);
        if ((seen & wanted) != wanted || probability[state] == 0)
            continue;
        figures.Chance += probability[state];
        sumPlogp += plogp[state];
        figures.LogOfLikeliest = std::max(figures.LogOfLikeliest, bestLog[state]);
    }
    if (figures.Chance == 0)
        return figures;
    const double logChance = std::log2(figures.Chance);
    figures.Entropy = logChance - sumPlogp / figures.Chance;
    figures.LogOfLikeliest -= logChance;
    return figures;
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
                          int PrononceValue, bool EveryClass)
{
    return MeasurePlanStrength(PlanPassword(LengthValue, UpperCaseChecked, LowerCaseChecked,
                                            NumeralsChecked, DubiousChecked, SpecialChecked,
                                            OtherChecked, std::move(OtherStringsValue),
                                            PrononceChecked, PrononceValue),
                               EveryClass);
}

TStrength MeasurePlanStrength(const TPasswordPlan& plan, bool EveryClass)
{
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

    const TFigures password = PasswordFigures(plan, EveryClass);
    // A password that must hold every class is drawn until one does, so neither a password
    // without them nor the error text is ever a result.
    if (password.Chance == 0)
        return strength;
    strength.Kind = TStrength::EKind::Bits;
    strength.EntropyBits = password.Entropy;
    strength.GuessingFloorBits = -password.LogOfLikeliest;
    if (dubious > 0 && !EveryClass) {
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

double EveryClassChance(const TPasswordPlan& plan)
{
    return PasswordFigures(plan, true).Chance;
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
