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

// The bits that --strength prints for phrases of words under the rules, after "Words N: " when
// --bits chose the count.
double EntropyOf(const std::string& out)
{
    double entropy = -1;
    const std::size_t at = out.find("Each password: ");
    if (at != out.npos)
        std::sscanf(out.c_str() + at, "Each password: %lf bits", &entropy);
    return entropy;
}

TEST_F(PhraseRulesCommandLine, BitsChooseTheFewestWordsThatReachThem)
{
    const std::string rules = "minlength: 12; required: lower; required: upper;";
    for (const double bits : {20.0, 40.0, 60.0}) {
        const TProgramRun chosen =
            Run({"--strength", "--words", "--bits", std::to_string(bits), "--rules", rules});
        ASSERT_EQ(chosen.Exit, 0) << chosen.Err;
        int words = 0;
        ASSERT_EQ(std::sscanf(chosen.Out.c_str(), "Words %d: ", &words), 1) << chosen.Out;
        // The count chosen prints the figures of that count given, and reaches the bits, and one
        // word fewer does not.
        const TProgramRun given =
            Run({"--strength", "--words", std::to_string(words), "--rules", rules});
        ASSERT_EQ(given.Exit, 0) << given.Err;
        EXPECT_EQ(chosen.Out, "Words " + std::to_string(words) + ": " + given.Out);
        EXPECT_GE(EntropyOf(given.Out), bits) << given.Out;
        if (words > 1) {
            const TProgramRun fewer =
                Run({"--strength", "--words", std::to_string(words - 1), "--rules", rules});
            // Fewer words may not reach the shortest length at all.
            EXPECT_TRUE(fewer.Exit == 2 || EntropyOf(fewer.Out) < bits) << fewer.Out << fewer.Err;
        }
    }
    // Phrases of at most 16 characters never come near 200 bits.
    const TProgramRun unreached =
        Run({"--generate", "20", "--words", "--bits", "200", "--rules", kSiteRules});
    EXPECT_EQ(unreached.Exit, 2);
    EXPECT_EQ(unreached.Out, "");
    EXPECT_NE(unreached.Err.find("--bits 200: no count of words up to 64 reaches it under these "
                                 "rules"),
              unreached.Err.npos)
        << unreached.Err;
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
