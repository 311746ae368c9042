// SPDX-License-Identifier: MIT
// Excluded characters: never drawn, whatever class brings them, counted out of the strength
// figures, and a chosen class they empty is reported; the length search for a guessing floor.
#include "generator/Exclusion.h"
#include "generator/EveryClassDraw.h"
#include "generator/LengthForBits.h"
#include "generator/PlannedDraw.h"
#include "generator/Strength.h"
#include "generator/SystemRandom.h"
#include "tests/generator/PasswordOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace kw {
namespace {

TPasswordPlan Plan(const PasswordOptions& o)
{
    return PlanPassword(o.length, o.upper, o.lower, o.numerals, o.dubious, o.special, o.other,
                        o.own, o.prononce, o.level);
}

TEST(Exclusion, LeavesCharactersOutOfEveryClassAndOfTheOwnSymbols)
{
    // "5" stands among the numerals and twice among the own symbols; the numerals are emptied.
    TPasswordPlan plan = Plan({.length = 30, .numerals = 1, .other = 1, .own = u"55x"});
    EXPECT_EQ(ExcludeFromPlan(plan, CCharSet::Of(U"0123456789")), kNumeralClass);
    EXPECT_EQ(plan.Entries, U"x");
    EXPECT_EQ(plan.ClassesOn, kOwnClass);
    const CPlannedDraw draw(plan);
    CSystemRandom random;
    std::u16string password;
    ASSERT_TRUE(draw.Draw(random, password));
    EXPECT_EQ(password, std::u16string(30, u'x'));
}

TEST(Exclusion, StrengthCountsOnlyWhatIsLeft)
{
    TPasswordPlan plan = Plan({.length = 4, .numerals = 1});
    ExcludeFromPlan(plan, CCharSet::Of(U"0123"));
    const TStrength strength = MeasurePlanStrength(plan);
    EXPECT_NEAR(strength.EntropyBits, 4 * std::log2(6.0), 1e-9);
    EXPECT_NEAR(strength.GuessingFloorBits, 4 * std::log2(6.0), 1e-9);
}

TEST(Exclusion, EveryClassCountsOnlyWhatIsLeft)
{
    // Upper case down to Z and numerals down to 7: with both in each of two characters, only
    // "Z7" and "7Z" are left.
    TPasswordPlan plan = Plan({.length = 2, .upper = 1, .numerals = 1});
    ExcludeFromPlan(plan, CCharSet::Of(U"QWERTYUIOPASDFGHJKLXCVBNM012345689"));
    const TStrength strength = MeasurePlanStrength(plan, true);
    EXPECT_NEAR(strength.EntropyBits, 1, 1e-12);
    const CEveryClassDraw draw(plan);
    CSystemRandom random;
    std::set<std::u16string> seen;
    std::u16string password;
    for (int n = 0; n < 200; ++n) {
        draw.Draw(random, password);
        seen.insert(password);
    }
    EXPECT_EQ(seen, (std::set<std::u16string>{u"Z7", u"7Z"}));
}

TEST(Exclusion, ReportsTheChosenClassesItEmpties)
{
    TPasswordPlan plan = Plan({.upper = 1, .numerals = 1, .other = 1, .own = u"#"});
    EXPECT_EQ(ExcludeFromPlan(plan, CCharSet::Of(U"0123456789#")), kNumeralClass | kOwnClass);
    EXPECT_EQ(plan.ClassesOn, kUpperClass);

    TPasswordPlan all = Plan({.numerals = 1});
    EXPECT_EQ(ExcludeFromPlan(all, CCharSet::Of(U"0123456789")), kNumeralClass);
    EXPECT_EQ(all.Outcome, TPasswordPlan::EOutcome::EmptyPool);
}

TEST(Exclusion, PronounceableRulesWithoutVowelsCannotFinish)
{
    TPasswordPlan plan = Plan({.length = 3, .lower = 1, .prononce = 1, .level = 2});
    ExcludeFromPlan(plan, CCharSet::Of(U"aeiouy"));
    EXPECT_FALSE(CPlannedDraw(plan).CanFinish());
    EXPECT_EQ(MeasurePlanStrength(plan).Kind, TStrength::EKind::NoPassword);
    plan.Length = 1;
    EXPECT_TRUE(CPlannedDraw(plan).CanFinish());
}

TEST(PlanLengthForBits, FindsTheShortestLengthOrTheBestThereIs)
{
    // Numerals: 10^13 is the first power past 2^40.
    EXPECT_EQ(PlanLengthForBits(Plan({.numerals = 1}), false, 40, 99).Length, 13);
    // Every class changes the figures: upper and numerals, 4 characters, need 24 bits.
    TPasswordPlan plan = Plan({.upper = 1, .numerals = 1});
    const TLengthForBits every = PlanLengthForBits(plan, true, 24, 99);
    plan.Length = every.Length;
    EXPECT_GE(MeasurePlanStrength(plan, true).GuessingFloorBits, 24);
    plan.Length = every.Length - 1;
    EXPECT_LT(MeasurePlanStrength(plan, true).GuessingFloorBits, 24);
    const TLengthForBits none = PlanLengthForBits(Plan({.numerals = 1}), false, 400, 99);
    EXPECT_EQ(none.Length, 0);
    EXPECT_EQ(none.BestLength, 99);
    EXPECT_NEAR(none.BestBits, 99 * std::log2(10.0), 1e-9);
}

}  // namespace
}  // namespace kw
