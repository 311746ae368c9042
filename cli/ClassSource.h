// SPDX-License-Identifier: MIT
#pragma once

#include "cli/PasswordSource.h"
#include "generator/CharSet.h"
#include "generator/EveryClassDraw.h"
#include "generator/PlannedDraw.h"

#include <optional>
#include <string>

namespace kw {

class CKeyWrSettings;

// The ten arguments of CPassword::Generate.
struct TPasswordOptions {
    int LengthValue = 0;
    int UpperCaseChecked = 0;
    int LowerCaseChecked = 0;
    int NumeralsChecked = 0;
    int DubiousChecked = 0;
    int SpecialChecked = 0;
    int OtherChecked = 0;
    std::u16string OtherStringsValue;
    int PrononceChecked = 0;
    int PrononceValue = 0;
    // Not one of Generate's: each password holds every chosen class at least once.
    bool EveryClass = false;
    // Nor this: characters never drawn, whatever class holds them.
    CCharSet Excluded;
};

// The stored options as the main dialog's Generate command would use them: check boxes as the
// boxes show them, the level as the slider holds it, the length within the Length box's bound.
TPasswordOptions StoredOptions(const CKeyWrSettings& s);

// The plan of the options, without the excluded characters.
TPasswordPlan PlanOf(const TPasswordOptions& o);

// Passwords of the character classes, drawn as the main dialog's Generate draws them, or with
// every chosen class when asked. The options are planned once for the run, not once for each
// password as the dialog does: the same draws, without building the pool again for each.
class CClassSource final : public IPasswordSource {
public:
    explicit CClassSource(TPasswordOptions options);

    std::optional<QString> NoPasswordCause() const override;
    TStrength Strength() const override;
    bool Draw(IRandomSource& random, std::u16string& text) override;
    CBigCount Count() const override;

private:
    std::optional<QString> ExclusionCause() const;

    TPasswordOptions m_Options;
    std::optional<CPlannedDraw> m_Plain;
    std::optional<CEveryClassDraw> m_EveryClass;
};

}  // namespace kw
