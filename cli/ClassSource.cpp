// SPDX-License-Identifier: MIT
#include "cli/ClassSource.h"

#include "cli/CommandLineText.h"
#include "generator/Exclusion.h"
#include "generator/PasswordCount.h"
#include "settings/KeyWrSettings.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace kw {
namespace {

// A check box shows a stored value of 1 or 2 as ticked and anything else as clear.
int Ticked(int stored)
{
    return stored == 1 || stored == 2 ? 1 : 0;
}

// Why no password of plan can hold every chosen class, or nothing when some can.
std::optional<QString> EveryClassCause(const TPasswordPlan& plan)
{
    const int classes = std::popcount(plan.ClassesOn);
    if (plan.Length < classes) {
        //: why no password can be made: %n the classes asked for, %1 the length
        return CommandLine::tr("--every-class asks for %n classes, more than the length of %1",
                               nullptr, classes)
            .arg(plan.Length);
    }
    if ((plan.ClassesOn & kOwnClass) &&
        std::all_of(plan.Entries.begin() + static_cast<std::ptrdiff_t>(plan.OwnStart),
                    plan.Entries.end(), IsDubious) &&
        plan.ExcludeDubious) {
        //: why no password can be made
        return CommandLine::tr("--every-class asks for an own symbol, and every own symbol is "
                               "easily confused and left out");
    }
    if (EveryClassChance(plan) == 0) {
        //: why no password can be made
        return CommandLine::tr("with these options no password can hold every class that "
                               "--every-class asks for (see --pronounce and --length)");
    }
    return std::nullopt;
}

}  // namespace

TPasswordOptions StoredOptions(const CKeyWrSettings& s)
{
    return {std::min(s.LengthValue, kMaxLength),
            Ticked(s.UpperCaseChecked),
            Ticked(s.LowerCaseChecked),
            Ticked(s.NumeralsChecked),
            Ticked(s.DubiousChecked),
            Ticked(s.SpecialChecked),
            Ticked(s.OtherChecked),
            s.OtherStringsValue.toStdU16String(),
            Ticked(s.PrononceChecked),
            std::clamp(s.PrononceValue, 0, 2),
            false,
            {}};
}

TPasswordPlan PlanOf(const TPasswordOptions& o)
{
    TPasswordPlan plan = PlanPassword(
        o.LengthValue, o.UpperCaseChecked, o.LowerCaseChecked, o.NumeralsChecked, o.DubiousChecked,
        o.SpecialChecked, o.OtherChecked, o.OtherStringsValue, o.PrononceChecked, o.PrononceValue);
    ExcludeFromPlan(plan, o.Excluded);
    return plan;
}

CClassSource::CClassSource(TPasswordOptions options) : m_Options(std::move(options)) {}

// The run is refused rather than print the generator's error text as if it were a password,
// or nothing at all.
std::optional<QString> CClassSource::NoPasswordCause() const
{
    const TPasswordOptions& o = m_Options;
    // Only a stored value can be out of range; the options given are checked as they are read.
    if (o.LengthValue <= 0) {
        //: why no password can be made: %1 the stored length
        return CommandLine::tr("the stored length is %1 (give --length)").arg(o.LengthValue);
    }
    if (const std::optional<QString> cause = ExclusionCause())
        return cause;
    const TPasswordPlan plan = PlanOf(o);
    if (plan.Outcome != TPasswordPlan::EOutcome::Draw) {
        if (o.OtherChecked && !o.OtherStringsValue.empty()) {
            //: why no password can be made
            return CommandLine::tr("the own symbols are all left out (spaces, commas and control "
                                   "characters are never drawn) and no character class is chosen");
        }
        //: why no password can be made
        return CommandLine::tr(
            "no character class is chosen and there are no own symbols (see --classes and --own)");
    }
    if (plan.ExcludeDubious && std::all_of(plan.Entries.begin(), plan.Entries.end(), IsDubious)) {
        //: why no password can be made
        return CommandLine::tr("every symbol to draw from is easily confused, and easily confused "
                               "symbols are left out");
    }
    if (o.EveryClass)
        return EveryClassCause(plan);
    return std::nullopt;
}

// A chosen class that --exclude empties is refused, as is a pronounceable rule it leaves
// without the vowels or non-vowels it needs.
std::optional<QString> CClassSource::ExclusionCause() const
{
    if (m_Options.Excluded.Empty())
        return std::nullopt;
    TPasswordOptions o = m_Options;
    o.Excluded = {};
    TPasswordPlan plan = PlanOf(o);
    const std::uint8_t emptied = ExcludeFromPlan(plan, m_Options.Excluded);
    const std::pair<std::uint8_t, const char*> names[] = {
        //: a class that --exclude empties
        {kUpperClass, QT_TRANSLATE_NOOP("CommandLine", "upper case")},
        //: a class that --exclude empties
        {kLowerClass, QT_TRANSLATE_NOOP("CommandLine", "lower case")},
        //: a class that --exclude empties
        {kNumeralClass, QT_TRANSLATE_NOOP("CommandLine", "numerals")},
        //: a class that --exclude empties
        {kSpecialClass, QT_TRANSLATE_NOOP("CommandLine", "special symbols")},
        //: a class that --exclude empties
        {kOwnClass, QT_TRANSLATE_NOOP("CommandLine", "own symbols")}};
    for (const auto& [bit, name] : names) {
        if (emptied & bit) {
            //: why no password can be made: %1 the class
            return CommandLine::tr("--exclude leaves no character of the %1")
                .arg(CommandLine::tr(name));
        }
    }
    if (plan.Outcome == TPasswordPlan::EOutcome::Draw && !CPlannedDraw(plan).CanFinish()) {
        //: why no password can be made
        return CommandLine::tr("--exclude leaves the pronounceable rules without the vowels or "
                               "the non-vowels they need");
    }
    return std::nullopt;
}

TStrength CClassSource::Strength() const
{
    return MeasurePlanStrength(PlanOf(m_Options), m_Options.EveryClass);
}

bool CClassSource::Draw(IRandomSource& random, std::u16string& text)
{
    if (m_Options.EveryClass) {
        if (!m_EveryClass)
            m_EveryClass.emplace(PlanOf(m_Options));
        m_EveryClass->Draw(random, text);
        return true;
    }
    if (!m_Plain)
        m_Plain.emplace(PlanOf(m_Options));
    // Where almost every symbol is an excluded one, the dialog's draw gives up now and then on
    // the first character; the run would only draw again, so it draws among those accepted.
    return m_Plain->DrawAccepted(random, text);
}

CBigCount CClassSource::Count() const
{
    return CountPasswords(PlanOf(m_Options), m_Options.EveryClass);
}

}  // namespace kw
