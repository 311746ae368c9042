// SPDX-License-Identifier: MIT
#include "generator/Password.h"

#include "generator/PasswordRules.h"
#include "generator/PlannedDraw.h"
#include "generator/SystemRandom.h"

#include <utility>

namespace kw {

// Turns one set of options into one text. This overload only supplies the system's random source;
// the other has PlanPassword reduce the options to a pool and rules, answers the outcomes that
// need no draw, and leaves the rest to CPlannedDraw.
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
    TPasswordPlan plan = PlanPassword(LengthValue, UpperCaseChecked, LowerCaseChecked,
                                      NumeralsChecked, DubiousChecked, SpecialChecked, OtherChecked,
                                      std::move(OtherStringsValue), PrononceChecked, PrononceValue);
    // Covers a zero length, no option chosen, and a negative length with a pool that has entries;
    // a negative length with an empty pool comes out as EmptyPool instead.
    if (plan.Outcome == TPasswordPlan::EOutcome::Nothing)
        return {};
    if (plan.Outcome == TPasswordPlan::EOutcome::EmptyPool)
        return std::u16string(kEmptyPoolText);

    std::u16string password;
    // Reached only with outcome Draw, as both other outcomes have returned. The plan is moved into
    // a temporary that lives for this one draw, so it must not be read afterwards. A failed draw
    // discards whatever password holds.
    if (!CPlannedDraw(std::move(plan)).Draw(Random, password))
        return std::u16string(kGaveUpText);
    return password;
}

}  // namespace kw
