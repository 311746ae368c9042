// SPDX-License-Identifier: MIT
// --words with --rules, run as a process without a display over a private settings folder:
// phrases of the EFF list that a real site's rules accept, the options chosen where none was
// given and said on stderr, the exact figures, and refusals in the user's language (the table
// of refusals stands with the other rules' refusals).
#include "tests/app/ProgramRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace kw::test {
namespace {

// One site's rules as the password managers' shared list of site quirks gives them.
const std::string kSiteRules =
    "minlength: 8; maxlength: 16; required: lower; required: upper; required: digit; "
    "allowed: [abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789$#!];";

class PhraseRulesCommandLine : public testing::Test {
protected:
    TProgramRun Run(std::vector<std::string> args, const char* locale = "C") const
    {
        args.insert(args.end(), {"--word-list", "en"});
        return RunProgram(KW_PROGRAM, args, m_Test.Path().string(), 0, nullptr, locale);
    }

private:
    CTestFolder m_Test{"keywright-phrase-rules"};
};

bool MeetsSiteRules(const std::string& line)
{
    const std::string allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789$#!";
    auto holds = [&](const char* some) { return line.find_first_of(some) != line.npos; };
    return line.size() >= 8 && line.size() <= 16 && line.find_first_not_of(allowed) == line.npos &&
           holds("abcdefghijklmnopqrstuvwxyz") && holds("ABCDEFGHIJKLMNOPQRSTUVWXYZ") &&
           holds("0123456789");
}

TEST_F(PhraseRulesCommandLine, ChoosesWhatTheRulesNeedAndSaysSo)
{
    const TProgramRun run = Run({"--generate", "200", "--words", "2", "--rules", kSiteRules});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(run.Err, "KeyWr: --rules: chose --separator '!' (the rules do not allow a space)\n"
                       "KeyWr: --rules: chose --capitalize first (the rules require a capital)\n"
                       "KeyWr: --rules: chose --every-class (the rules require a numeral or a "
                       "symbol)\n");
    std::istringstream lines(run.Out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_TRUE(MeetsSiteRules(line)) << line;
        EXPECT_NE(line.find('!'), line.npos) << "the separator: " << line;
        EXPECT_NE(line.find_first_of("$#"), line.npos) << "the symbol: " << line;
    }
    EXPECT_EQ(count, 200);
}

TEST_F(PhraseRulesCommandLine, OptionsGivenThatMeetTheRulesAreKept)
{
    const TProgramRun run = Run({"--generate", "50", "--words", "2", "--rules", kSiteRules,
                                 "--separator", "#", "--capitalize", "random", "--every-class"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    std::istringstream lines(run.Out);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(MeetsSiteRules(line) && line.find('#') != line.npos) << line;
}

TEST_F(PhraseRulesCommandLine, StrengthIsOneCount)
{
    const TProgramRun run = Run({"--strength", "--words", "2", "--rules", kSiteRules});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    double entropy = 0;
    double floor = 0;
    ASSERT_EQ(std::sscanf(run.Out.c_str(),
                          "Each password: %lf bits of entropy (guessing floor %lf bits)", &entropy,
                          &floor),
              2)
        << run.Out;
    EXPECT_EQ(entropy, floor);
    // Fewer than every pair of capitalised words with a numeral and a symbol placed anywhere.
    EXPECT_GT(entropy, 20);
    EXPECT_LT(entropy, 2 * std::log2(7776.0) + std::log2(4.0 * 10 * 2));
}

TEST_F(PhraseRulesCommandLine, RefusalsSpeakTheLanguage)
{
    const std::vector<std::string> args{"--generate", "1",       "--words",
                                        "4",          "--rules", "maxlength: 12"};
    const TProgramRun german = Run(args, "de_DE.UTF-8");
    EXPECT_EQ(german.Exit, 2);
    EXPECT_NE(german.Err.find("--words"), german.Err.npos) << german.Err;
    EXPECT_EQ(german.Err.find("no phrase"), german.Err.npos) << german.Err;
    const TProgramRun french = Run(args, "fr_FR.UTF-8");
    EXPECT_EQ(french.Exit, 2);
    EXPECT_EQ(french.Err.find("no phrase"), french.Err.npos) << french.Err;
}

}  // namespace
}  // namespace kw::test
