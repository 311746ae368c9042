// SPDX-License-Identifier: MIT
// --site and --sites, run as a process without a display over a private settings folder: every
// known site's rules as --rules gives them, a subdomain, an unknown site, the options that go
// with --site, presets, and the user's own list over the shipped one.
#include "tests/app/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kw::test {
namespace {

namespace fs = std::filesystem;

// Judges each run of the program by its exit code, standard output and standard error. The --sites
// listing is split into domains and rules, and each pair goes back in through --site and through
// --rules, whose strength reports must be equal. The runs of one test meet in the fixture's
// folder, where a later run finds the preset or rules file left by an earlier step. SitesOf cuts a
// line at its first ": ", because the rules hold colons of their own: "act.org: minlength: 8;"
// gives "act.org" and "minlength: 8;".
std::vector<std::pair<std::string, std::string>> SitesOf(const std::string& listing)
{
    std::vector<std::pair<std::string, std::string>> sites;
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);) {
        const auto colon = line.find(": ");
        sites.emplace_back(line.substr(0, colon), line.substr(colon + 2));
    }
    return sites;
}

// Counts line ends, so a single message without its closing newline gives 0 and fails a check for
// 1.
std::size_t LineCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class KnownSitesCommandLine : public testing::Test {
protected:
    // std::ofstream creates no directories, so the folder has to exist before a test writes
    // password-rules.json into it.
    void SetUp() override { fs::create_directories(Folder()); }
    fs::path Folder() const { return m_Test.Path() / "Brindlewick"; }
    TProgramRun Run(const std::vector<std::string>& args) const
    {
        return RunProgram(KW_PROGRAM, args, m_Test.Path().string(), 0, nullptr, "C");
    }
    // A refusal is exit code 2, nothing on standard output and one line on standard error that
    // contains the given text. args must not be empty, since its last entry labels a failure.
    void ExpectRefused(const std::vector<std::string>& args, const std::string& says) const
    {
        const TProgramRun run = Run(args);
        EXPECT_EQ(run.Exit, 2) << args.back();
        EXPECT_TRUE(run.Out.empty());
        EXPECT_EQ(LineCount(run.Err), 1u) << run.Err;
        EXPECT_NE(run.Err.find(says), std::string::npos) << run.Err;
    }

private:
    CTestFolder m_Test{"keywright-sites"};
};

TEST_F(KnownSitesCommandLine, EveryKnownSiteDrawsAsItsRulesDo)
{
    const TProgramRun listing = Run({"--sites"});
    ASSERT_EQ(listing.Exit, 0) << listing.Err;
    EXPECT_TRUE(listing.Err.empty()) << listing.Err;
    const auto sites = SitesOf(listing.Out);
    // The exact size of the shipped list. The last test expects one more, so the two numbers
    // change together.
    ASSERT_EQ(sites.size(), 434u);
    for (const auto& [domain, rules] : sites) {
        const TProgramRun bySite = Run({"--strength", "--site", domain});
        ASSERT_EQ(bySite.Exit, 0) << domain << ": " << bySite.Err;
        // Strength reports can be compared as whole texts; the generated passwords below are only
        // counted.
        EXPECT_EQ(bySite.Out, Run({"--strength", "--rules", rules}).Out) << domain;
        const TProgramRun made = Run({"--generate", "2", "--site", domain});
        ASSERT_EQ(made.Exit, 0) << domain << ": " << made.Err;
        EXPECT_EQ(LineCount(made.Out), 2u) << domain;
    }
}

TEST_F(KnownSitesCommandLine, ASubdomainFindsItsSiteAndTheOptionsOfRulesApply)
{
    const std::string rules = "minlength: 8; maxlength: 64; required: lower; required: upper; "
                              "required: digit; required: [!#$%&*@^];";  // act.org's
    // Within a pair only --site and --rules differ. The first lookup is two labels below act.org
    // and in mixed case, so it passes only if the search climbs to the parent domain and ignores
    // case.
    const std::pair<std::vector<std::string>, std::vector<std::string>> same[] = {
        {{"--strength", "--site", "secure.login.ACT.org"}, {"--strength", "--rules", rules}},
        {{"--strength", "--site", "act.org", "--length", "12", "--exclude", "Il1O0"},
         {"--strength", "--rules", rules, "--length", "12", "--exclude", "Il1O0"}},
        {{"--strength", "--site", "act.org", "--bits", "80"},
         {"--strength", "--rules", rules, "--bits", "80"}},
        {{"--strength", "--site", "act.org", "--words", "4", "--word-list", "en"},
         {"--strength", "--rules", rules, "--words", "4", "--word-list", "en"}},
        {{"--strength", "--site", "act.org", "--words", "--word-list", "en", "--bits", "70"},
         {"--strength", "--rules", rules, "--words", "--word-list", "en", "--bits", "70"}},
    };
    for (const auto& [bySite, byRules] : same) {
        const TProgramRun run = Run(bySite);
        ASSERT_EQ(run.Exit, 0) << run.Err;
        EXPECT_EQ(run.Out, Run(byRules).Out);
    }
    ExpectRefused({"--generate", "1", "--site", "unknown.example"},
                  "--site unknown.example: not a known site (see --sites); give its rules with "
                  "--rules");
    ExpectRefused({"--generate", "1", "--site", "act.org", "--classes", "ul"}, "--classes");
    ExpectRefused({"--generate", "1", "--site", "act.org", "--rules", "minlength: 8"}, "--rules");
    // One past the site's maxlength of 64, so the rules found by --site must bound --length as
    // well.
    ExpectRefused({"--generate", "1", "--site", "act.org", "--length", "65"},
                  "the length 65 is outside what the rules allow");
    ExpectRefused({"--sites", "--generate", "1"}, "--sites takes no other option");
}

TEST_F(KnownSitesCommandLine, APresetKeepsTheSite)
{
    const TProgramRun saved = Run({"--save-preset", "act", "--site", "act.org", "--length", "16"});
    ASSERT_EQ(saved.Exit, 0) << saved.Err;
    // A second process reads the preset from the shared folder; both the site and the length 16
    // must have been kept.
    const TProgramRun byPreset = Run({"--strength", "--preset", "act"});
    ASSERT_EQ(byPreset.Exit, 0) << byPreset.Err;
    EXPECT_EQ(byPreset.Out, Run({"--strength", "--site", "act.org", "--length", "16"}).Out);
}

TEST_F(KnownSitesCommandLine, TheUsersListAddsAndOverridesAndADamagedOneIsReported)
{
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program starts. One entry replaces a listed site and the other is new, hence 434 + 1 = 435
    // below.
    std::ofstream(Folder() / "password-rules.json")
        << R"({ "act.org": { "password-rules": "minlength: 4; maxlength: 4; allowed: digit;" },
                "intranet.example": { "password-rules": "minlength: 6; maxlength: 6; allowed: [ab];" } })";
    const TProgramRun listing = Run({"--sites"});
    ASSERT_EQ(listing.Exit, 0) << listing.Err;
    EXPECT_EQ(SitesOf(listing.Out).size(), 435u);
    EXPECT_NE(listing.Out.find("act.org: minlength: 4; maxlength: 4; allowed: digit;\n"),
              std::string::npos);
    const TProgramRun own = Run({"--generate", "1", "--site", "x.intranet.example"});
    ASSERT_EQ(own.Exit, 0) << own.Err;
    // Six characters out of a and b put the first other character, the newline, at index 6.
    EXPECT_EQ(own.Out.find_first_not_of("ab"), 6u) << own.Out;

    // Reopening truncates the file and leaves JSON that breaks off after the key. The run must
    // still succeed and give one password, with the problem told on standard error.
    std::ofstream(Folder() / "password-rules.json") << R"({ "act.org": )";
    const TProgramRun damaged = Run({"--generate", "1", "--site", "act.org"});
    EXPECT_EQ(damaged.Exit, 0);
    EXPECT_EQ(LineCount(damaged.Out), 1u);
    EXPECT_NE(damaged.Err.find("password-rules.json: not valid JSON"), std::string::npos)
        << damaged.Err;
}

}  // namespace
}  // namespace kw::test
