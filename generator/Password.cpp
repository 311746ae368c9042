// SPDX-License-Identifier: MIT
#include "generator/Password.h"

#include "generator/PasswordRules.h"
#include "generator/RandomSource.h"
#include "generator/SystemRandom.h"
#include "generator/UniformIndex.h"

#include <algorithm>
#include <utility>

namespace kw {
namespace {

// Covers every length the dialog offers; a longer password just grows as it goes.
constexpr int kReserveUpTo = 128;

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

}  // namespace

std::u16string CPassword::Generate(int LengthValue, int UpperCaseChecked, int LowerCaseChecked,
                                   int NumeralsChecked, int DubiousChecked, int SpecialChecked,
                                   int OtherChecked, std::u16string OtherStringsValue,
                                   int PrononceChecked, int PrononceValue) const
{
    CSystemRandom random;
    return Generate(LengthValue, UpperCaseChecked, LowerCaseChecked, NumeralsChecked,
                    DubiousChecked, SpecialChecked, OtherChecked, std::move(OtherStringsValue),
                    PrononceChecked, PrononceValue, random);
}

std::u16string CPassword::Generate(int LengthValue, int UpperCaseChecked, int LowerCaseChecked,
                                   int NumeralsChecked, int DubiousChecked, int SpecialChecked,
                                   int OtherChecked, std::u16string OtherStringsValue,
                                   int PrononceChecked, int PrononceValue,
                                   IRandomSource& Random) const
{
    // The options come to a pool and rules shared with the strength figures (generator/Strength).
    const TPasswordPlan plan = PlanPassword(
        LengthValue, UpperCaseChecked, LowerCaseChecked, NumeralsChecked, DubiousChecked,
        SpecialChecked, OtherChecked, std::move(OtherStringsValue), PrononceChecked, PrononceValue);
    if (plan.Outcome == TPasswordPlan::EOutcome::Nothing)
        return {};
    if (plan.Outcome == TPasswordPlan::EOutcome::EmptyPool)
        return std::u16string(kEmptyPoolText);

    std::u16string password;
    password.reserve(static_cast<std::size_t>(std::min(plan.Length, kReserveUpTo)));
    const CUniformIndex drawIndex(plan.Entries.size());
    int position = 0;
    int draws = 0;
    bool previousIsVowel = false;
    bool secondPreviousIsVowel = false;

    while (position < plan.Length) {
        if (++draws > kMaxFirstCharacterDraws && password.empty())
            return std::u16string(kGaveUpText);

        const PoolEntry candidate = plan.Entries[drawIndex.Draw(Random)];
        if (plan.ExcludeDubious && IsDubious(candidate))
            continue;
        const bool candidateIsVowel = plan.Level != 0 && IsVowel(candidate);
        if (!PassesPronounceableRule(plan.Level, position, candidateIsVowel, previousIsVowel,
                                     secondPreviousIsVowel))
            continue;

        AppendEntry(password, candidate);
        ++position;
        draws = 0;
        secondPreviousIsVowel = previousIsVowel;
        previousIsVowel = candidateIsVowel;
    }
    return password;
}

}  // namespace kw
