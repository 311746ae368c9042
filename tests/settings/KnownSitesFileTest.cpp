// SPDX-License-Identifier: MIT
// The lists of known sites: the shipped one, whose every site's rules must parse and give
// passwords that meet them, and the user's own over it, damaged in the ways a hand-edited file
// is.
#include "platform/core/KnownSitesFile.h"

#include "generator/RulesAlphabet.h"
#include "generator/RulesDraw.h"
#include "generator/SiteRules.h"
#include "generator/SystemRandom.h"
#include "platform/core/RulesProblemText.h"
#include "platform/core/UnicodeTables.h"
#include "tests/settings/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kw {
namespace {

// Takes each shipped entry from LoadKnownSites through ParseSiteRules, BuildRulesAlphabet,
// RulesLengths and CRulesDraw, then judges the drawn passwords with Meets, which works from the
// parsed rules and not from the alphabet the draw used. The other tests vary the user's file or
// the shipped path and compare site counts, lookups and problem texts. The counts rest on
// kShippedSites, so a site added to or removed from the shipped list means changing that constant
// too.
const QString kShipped = QStringLiteral(KW_SITE_RULES_BUILT);
constexpr std::size_t kShippedSites = 434;
// The limit handed to RulesLengths, and what Meets assumes where the rules name no maximum.
// Without either maximum a password has at most 99 characters, so no run in it can exceed 99.
constexpr int kLimit = 99;

// Whether password meets the rules, checked one rule at a time from the parsed properties.
::testing::AssertionResult Meets(const TSiteRules& rules, const std::u16string& password)
{
    const auto length = static_cast<int>(password.size());
    if (length < rules.MinLength.value_or(1) || length > rules.MaxLength.value_or(kLimit))
        return ::testing::AssertionFailure() << "length " << length;
    // A character is allowed if a required or an allowed group holds it, so a required group need
    // not be repeated among the allowed ones.
    CCharSet allowed;
    for (const auto* groups : {&rules.Required, &rules.Allowed})
        for (const TRulesGroup& group : *groups)
            allowed.Unite(group.Members());
    if (rules.Required.empty() && rules.Allowed.empty())
        allowed = NamedClass(U"ascii-printable");
    int run = 0;
    for (std::size_t i = 0; i < password.size(); ++i) {
        if (!allowed.Contains(password[i]))
            return ::testing::AssertionFailure() << "character " << i << " not allowed";
        // The length of the run ending at i: "aab" gives 1, 2, 1. The test of i comes first
        // because the first character has none before it.
        run = i > 0 && password[i] == password[i - 1] ? run + 1 : 1;
        if (run > rules.MaxConsecutive.value_or(kLimit))
            return ::testing::AssertionFailure() << "a run of " << run << " at " << i;
    }
    // One member from each required group is enough, and a character that lies in two groups
    // counts for both.
    for (const TRulesGroup& group : rules.Required) {
        const CCharSet members = group.Members();
        if (std::none_of(password.begin(), password.end(),
                         [&](char16_t c) { return members.Contains(c); }))
            return ::testing::AssertionFailure() << "a required group at " << group.Offset;
    }
    return ::testing::AssertionSuccess();
}

TEST(KnownSitesFile, EveryShippedSiteGivesPasswordsThatMeetItsRules)
{
    // The user's file does not exist, and the empty problem list below requires that this passes
    // without a report.
    const TKnownSitesLoad load = LoadKnownSites(kShipped, QStringLiteral("/nonexistent/x.json"));
    EXPECT_TRUE(load.Problems.isEmpty()) << load.Problems.join(u'\n').toStdString();
    ASSERT_EQ(load.Sites.All().size(), kShippedSites);
    CSystemRandom random;
    for (const auto& [domain, site] : load.Sites.All()) {
        SCOPED_TRACE(domain);
        TSiteRules rules;
        TRulesProblem problem;
        ASSERT_TRUE(ParseSiteRules(site.Rules, QtUnicodeMembers, rules, problem))
            << RulesProblemCause(problem).toStdString();
        TRulesAlphabet alphabet;
        TRulesLengths lengths;
        // The lengths are worked out from the finished alphabet, so they are asked for only if
        // building it was not refused; refused then holds the first problem met.
        auto refused = BuildRulesAlphabet(rules, {}, alphabet);
        if (!refused)
            refused = RulesLengths(rules, alphabet, kLimit, lengths);
        ASSERT_FALSE(refused) << RulesProblemCause(*refused).toStdString();
        // Both ends of the range are drawn as well as the default, since the shortest length
        // leaves the least room for the required groups.
        for (const int length : {lengths.Shortest, lengths.Default, lengths.Longest}) {
            const CRulesDraw draw(alphabet, length);
            EXPECT_GT(draw.Bits(), 0);
            std::u16string password;
            for (int n = 0; n < 5; ++n) {
                draw.Draw(random, password);
                ASSERT_TRUE(Meets(rules, password))
                    << std::string(password.begin(), password.end());
            }
        }
    }
}

TEST(KnownSitesFile, TheUsersListAddsSitesAndOverridesShippedOnes)
{
    TestFolder folder;
    const QString user = folder.Path(QStringLiteral("password-rules.json"));
    WriteBytes(user, R"({
        "163.com": { "password-rules": "minlength: 20; required: digit;" },
        "Intranet.Example": { "password-rules": "minlength: 12;", "exact-domain-match-only": true },
        "bad entry.com": { "password-rules": "minlength: 8;" },
        "no-rules.com": { "rules": "minlength: 8;" },
        "wrong-flag.com": { "password-rules": "minlength: 8;", "exact-domain-match-only": "yes" }
    })");
    const TKnownSitesLoad load = LoadKnownSites(kShipped, user);
    // Of the five entries only intranet.example adds to the count: 163.com replaces a shipped
    // site, and the last three are refused one by one without costing the others.
    EXPECT_EQ(load.Sites.All().size(), kShippedSites + 1);
    EXPECT_EQ(load.Sites.Find("mail.163.com")->Site->Rules, U"minlength: 20; required: digit;");
    EXPECT_TRUE(load.Sites.Find("intranet.example"));
    EXPECT_FALSE(load.Sites.Find("www.intranet.example"));
    ASSERT_EQ(load.Problems.size(), 3) << load.Problems.join(u'\n').toStdString();
    for (const char* entry : {"'bad entry.com'", "'no-rules.com'", "'wrong-flag.com'"})
        EXPECT_TRUE(load.Problems.join(u'\n').contains(QLatin1String(entry))) << entry;
    EXPECT_TRUE(load.Problems.front().startsWith(user));
}

TEST(KnownSitesFile, ADamagedUsersListIsReportedAndTheShippedOneStillWorks)
{
    TestFolder folder;
    const QString user = folder.Path(QStringLiteral("password-rules.json"));
    const std::pair<QByteArray, const char*> cases[] = {
        {R"({ "a.com": { "password-rules": "minlength: 8;" )", "not valid JSON"},
        {"", "not valid JSON"},
        {R"([ "a.com" ])", "not an object"},
    };
    for (const auto& [bytes, cause] : cases) {
        WriteBytes(user, bytes);
        const TKnownSitesLoad load = LoadKnownSites(kShipped, user);
        EXPECT_EQ(load.Sites.All().size(), kShippedSites) << cause;
        EXPECT_FALSE(load.Sites.Find("a.com"));
        ASSERT_EQ(load.Problems.size(), 1) << cause;
        EXPECT_TRUE(load.Problems.front().contains(QLatin1String(cause)))
            << load.Problems.front().toStdString();
    }
    // A FIFO in its place is noticed without waiting for a writer.
    QFile::remove(user);
    // mkfifo fails if the name is taken, so the list left by the last case has to be removed
    // first.
    ASSERT_EQ(mkfifo(QFile::encodeName(user).constData(), 0600), 0);
    const TKnownSitesLoad load = LoadKnownSites(kShipped, user);
    EXPECT_EQ(load.Sites.All().size(), kShippedSites);
    ASSERT_EQ(load.Problems.size(), 1);
    EXPECT_TRUE(load.Problems.front().contains(QLatin1String("not a regular file")));
}

TEST(KnownSitesFile, AMissingShippedListIsReported)
{
    const TKnownSitesLoad load =
        LoadKnownSites(QStringLiteral("/nonexistent/password-rules.json"), QString());
    EXPECT_TRUE(load.Sites.Empty());
    ASSERT_EQ(load.Problems.size(), 1);
    EXPECT_TRUE(load.Problems.front().contains(QLatin1String("no such file")));
}

}  // namespace
}  // namespace kw
