// SPDX-License-Identifier: MIT
// The exact number of different passwords a plan's draw gives: by hand where it is plain, and
// against the draws themselves on small spaces, where a few thousand draws meet every password.
#include "generator/PasswordCount.h"
#include "generator/EveryClassDraw.h"
#include "generator/PlannedDraw.h"
#include "generator/SystemRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kw {
namespace {

TPasswordPlan Plan(int length, const char* classes, std::u16string own, int pronounce = 0,
                   bool dubious = false)
{
    const std::string c(classes);
    auto has = [&](char k) { return c.find(k) != std::string::npos ? 1 : 0; };
    const int ownChecked = own.empty() ? 0 : 1;
    TPasswordPlan plan =
        PlanPassword(length, has('u'), has('l'), has('n'), dubious ? 1 : 0, has('s'), ownChecked,
                     std::move(own), pronounce > 0 ? 1 : 0, pronounce);
    EXPECT_EQ(plan.Outcome, TPasswordPlan::EOutcome::Draw);
    return plan;
}

TEST(PasswordCount, CountsTextsNotDraws)
{
    struct TCountCase {
        const char* rule;
        TPasswordPlan plan;
        bool everyClass;
        std::uint64_t count;
    };
    const TCountCase cases[] = {
        {"one numeral", Plan(1, "n", u""), false, 10},
        {"three numerals", Plan(3, "n", u""), false, 1000},
        {"own symbols listed twice count once", Plan(2, "", u"aab"), false, 4},
        {"an own symbol that a class holds counts once", Plan(1, "n", u"7x"), false, 11},
        {"upper case and numerals, each at least once", Plan(2, "un", u""), true, 2 * 26 * 10},
        {"more classes than places", Plan(1, "un", u""), true, 0},
    };
    for (const TCountCase& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(CountPasswords(c.plan, c.everyClass).ToUint64(), c.count);
    }
    // 94 printable symbols less the easily confused ones, 16 places.
    EXPECT_GT(CountPasswords(Plan(16, "ulns", u""), false), CBigCount(UINT64_MAX));
}

// Pronounceable rules, the easily confused symbols left out, and every class: what thousands of
// draws meet is exactly what the count says.
TEST(PasswordCount, MeetsWhatTheDrawsMeet)
{
    struct TSpaceCase {
        const char* rule;
        TPasswordPlan plan;
        bool everyClass;
    };
    const TSpaceCase cases[] = {
        {"pronounceable level 1", Plan(2, "l", u"", 1), false},
        {"pronounceable level 2, vowels listed twice", Plan(2, "l", u"ae", 2), false},
        {"easily confused left out", Plan(3, "", u"0Oabc", 0, true), false},
        {"every class, an own symbol in a class too", Plan(3, "n", u"5ab"), true},
    };
    CSystemRandom random;
    for (const TSpaceCase& c : cases) {
        SCOPED_TRACE(c.rule);
        std::set<std::u16string> met;
        std::u16string password;
        const CPlannedDraw plain(c.plan);
        const CEveryClassDraw every(c.plan);
        for (int k = 0; k < 200000; ++k) {
            if (c.everyClass)
                every.Draw(random, password);
            else if (!plain.Draw(random, password))
                continue;
            met.insert(password);
        }
        ASSERT_LT(met.size(), 1500u) << "small enough for every password to be met";
        EXPECT_EQ(CountPasswords(c.plan, c.everyClass), CBigCount(met.size()));
    }
}

}  // namespace
}  // namespace kw
