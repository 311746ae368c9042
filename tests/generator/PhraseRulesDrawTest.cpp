// SPDX-License-Identifier: MIT
// Passphrases under a site's rules: counts against every phrase listed one by one, the draw
// against the exact uniform distribution by both of its ways, word lengths against their exact
// weights, a real site's rules, and the refusals.
#include "generator/PhraseRulesDraw.h"
#include "generator/SystemRandom.h"
#include "tests/generator/ChiSquare.h"
#include "tests/generator/PhraseRulesOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace kw {
namespace {

using K = TPhraseRulesProblem::EKind;
using EFix = TPhraseRulesProblem::EFix;
constexpr double kFalseAlarm = 1e-6;

struct TRulesCase {
    const char* Name;
    std::vector<std::u16string> Words;
    TPhraseOptions Options;
    std::u32string Rules;
};

void PrintTo(const TRulesCase& c, std::ostream* out)
{
    *out << c.Name;
}

CPhraseRulesDraw Drawer(const TRulesCase& c, int rejectionTries = CPhraseRulesDraw::kAutomatic)
{
    TPhraseRulesPlan plan;
    const TPhraseRulesProblem problem =
        PlanPhraseRules(Listed(c.Words), c.Options, CapitalizeAscii, ParsedRules(c.Rules), plan);
    EXPECT_EQ(problem.Kind, K::None);
    return CPhraseRulesDraw(std::move(plan), c.Options.Words, kPhraseRulesWork, rejectionTries);
}

// The critical value for at least this many degrees of freedom (the closed form takes odd ones).
double Critical(std::size_t categories)
{
    const int degrees = static_cast<int>(categories) - 1;
    return ChiSquareCritical(degrees % 2 == 1 ? degrees : degrees + 1, kFalseAlarm);
}

TEST(PhraseRulesDraw, CountWorkedByHand)
{
    // Of ab, cd and efg joined by '-', only efg with another word (4) or itself (1) reaches 6.
    const CPhraseRulesDraw draw = Drawer({"",
                                          {u"ab", u"cd", u"efg"},
                                          {.Words = 2, .Separator = u"-"},
                                          U"minlength: 6; maxlength: 7"});
    EXPECT_EQ(draw.Count(), CBigCount(5));
    EXPECT_DOUBLE_EQ(draw.Strength().EntropyBits, std::log2(5.0));
    EXPECT_DOUBLE_EQ(draw.Strength().GuessingFloorBits, std::log2(5.0));
}

class PhraseRulesEveryPhrase : public testing::TestWithParam<TRulesCase> {};

// The count is the number of distinct texts, and each is drawn as often as any other, both when
// whole phrases are tried first and when every word is drawn by its exact weight.
TEST_P(PhraseRulesEveryPhrase, CountsAndDrawsEveryPhraseAlike)
{
    const TRulesCase& c = GetParam();
    std::size_t tuples = 0;
    const std::set<std::u16string> texts =
        EveryPhrase(c.Words, c.Options, ParsedRules(c.Rules), tuples);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(tuples, texts.size()) << "two ways of printing one text";
    std::map<std::u16string, std::size_t> index;
    for (const std::u16string& text : texts)
        index.emplace(text, index.size());

    CSystemRandom random;
    for (const int tries : {0, 1000}) {
        SCOPED_TRACE(tries);
        const CPhraseRulesDraw draw = Drawer(c, tries);
        ASSERT_EQ(draw.Problem().Kind, K::None);
        EXPECT_EQ(draw.Count(), CBigCount(texts.size()));
        std::vector<long> seen(texts.size());
        std::u16string phrase;
        for (std::size_t n = 0; n < 40 * texts.size(); ++n) {
            draw.Draw(random, phrase);
            const auto it = index.find(phrase);
            ASSERT_NE(it, index.end()) << std::string(phrase.begin(), phrase.end());
            ++seen[it->second];
        }
        EXPECT_LT(ChiSquareOfEqualCounts(seen), Critical(texts.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    SmallLists, PhraseRulesEveryPhrase,
    testing::Values(
        // Runs carried across words with no separator: a, bb and the b that starts ba.
        TRulesCase{"RunsAcrossWords",
                   {u"a", u"ba", u"bb", u"cab"},
                   {.Words = 3, .Separator = u"", .Capitalize = ECapitalize::Random},
                   U"max-consecutive: 2; minlength: 3; required: lower; allowed: upper"},
        // A separator the words hold: runs of '-' through it, and a word that is one.
        TRulesCase{"RunsThroughTheSeparator",
                   {u"a-", u"b", u"-c", u"-"},
                   {.Words = 3, .Separator = u"-"},
                   U"max-consecutive: 2; maxlength: 8"},
        // A numeral and a symbol, each of two groups, with capitals required and runs limited.
        TRulesCase{
            "NumeralAndSymbolMeetGroups",
            {u"ab", u"cd", u"eef", u"g"},
            {.Words = 3, .Separator = u"-", .Capitalize = ECapitalize::First, .EveryClass = true},
            U"required: upper; required: [01]; required: [!]; allowed: lower, [-23#]; "
            U"max-consecutive: 1; maxlength: 13"},
        // Random capitals where only some forms are allowed, the numeral placed anywhere.
        TRulesCase{
            "FormsLeftOut",
            {u"xy", u"yz", u"zx", u"wxy"},
            {.Words = 2, .Separator = u".", .Capitalize = ECapitalize::Random, .EveryClass = true},
            U"required: [XY]; allowed: [xyzw.0123456789%&]; minlength: 8"}),
    [](const testing::TestParamInfo<TRulesCase>& param) { return param.param.Name; });

// Words of 3 to 9 letters, as many of each length as its number: the first word's length is
// drawn by the exact share of phrases that fit with it.
TEST(PhraseRulesDraw, WordLengthsFollowTheExactWeights)
{
    std::vector<std::u16string> words;
    std::vector<double> ofLength(10);
    for (int length = 3; length <= 9; ++length) {
        for (int n = 0; n < 40 * length; ++n) {
            std::u16string word(static_cast<std::size_t>(length), u'a');
            for (int k = length, v = n; k-- > 0; v /= 26)
                word[static_cast<std::size_t>(k)] = static_cast<char16_t>(u'a' + v % 26);
            words.push_back(word);
            ++ofLength[static_cast<std::size_t>(length)];
        }
    }
    const TRulesCase c{"",
                       words,
                       {.Words = 3, .Separator = u"-"},
                       U"minlength: 20; maxlength: 23; allowed: lower, [-]"};
    std::vector<double> weight(10);
    double total = 0;
    for (int a = 3; a <= 9; ++a) {
        for (int b = 3; b <= 9; ++b) {
            for (int d = 3; d <= 9; ++d) {
                if (a + b + d + 2 < 20 || a + b + d + 2 > 23)
                    continue;
                const double ways = ofLength[a] * ofLength[b] * ofLength[d];
                weight[static_cast<std::size_t>(a)] += ways;
                total += ways;
            }
        }
    }
    CSystemRandom random;
    for (const int tries : {0, 1000}) {
        SCOPED_TRACE(tries);
        const CPhraseRulesDraw draw = Drawer(c, tries);
        EXPECT_EQ(draw.Count(), CBigCount(static_cast<std::uint64_t>(total)));
        constexpr int kPhrases = 40000;
        std::vector<double> seen(10);
        std::u16string phrase;
        for (int n = 0; n < kPhrases; ++n) {
            draw.Draw(random, phrase);
            ++seen[phrase.find(u'-')];
        }
        double statistic = 0;
        std::size_t categories = 0;
        for (std::size_t length = 3; length <= 9; ++length) {
            const double expected = kPhrases * weight[length] / total;
            if (expected == 0) {
                EXPECT_EQ(seen[length], 0) << length;
                continue;
            }
            statistic += (seen[length] - expected) * (seen[length] - expected) / expected;
            ++categories;
        }
        EXPECT_LT(statistic, Critical(categories));
    }
}

// The rules one site publishes in the password managers' shared list: 8 to 16 characters of
// letters, numerals and $#!, with a capital, a lower-case letter and a numeral.
TEST(PhraseRulesDraw, EveryPhraseMeetsARealSitesRules)
{
    const std::u32string rulesText =
        U"minlength: 8; maxlength: 16; required: lower; required: upper; required: digit; "
        U"allowed: [abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789$#!];";
    std::vector<std::u16string> words;
    for (int n = 0; n < 3000; ++n) {
        std::u16string word(static_cast<std::size_t>(4 + n % 5), u'a');
        for (std::size_t k = word.size(), v = static_cast<std::size_t>(n); k-- > 0; v /= 26)
            word[k] = static_cast<char16_t>(u'a' + v % 26);
        words.push_back(word);
    }
    const TSiteRules rules = ParsedRules(rulesText);
    const TRulesCase c{
        "",
        words,
        {.Words = 2, .Separator = u"$", .Capitalize = ECapitalize::First, .EveryClass = true},
        rulesText};
    const CPhraseRulesDraw draw = Drawer(c);
    ASSERT_EQ(draw.Problem().Kind, K::None);
    EXPECT_GT(draw.Strength().EntropyBits, 20);
    CSystemRandom random;
    std::u16string phrase;
    int longest = 0;
    for (int n = 0; n < 5000; ++n) {
        draw.Draw(random, phrase);
        ASSERT_TRUE(PhraseMeets(rules, phrase)) << std::string(phrase.begin(), phrase.end());
        ASSERT_TRUE(draw.MeetsRules(phrase));
        longest = std::max(longest, static_cast<int>(phrase.size()));
        // Capitals, a numeral and a symbol (# or !: the separator holds $) where placed.
        ASSERT_NE(phrase.find_first_of(u"#!"), phrase.npos);
        ASSERT_TRUE(phrase[0] >= u'A' && phrase[0] <= u'Z');
    }
    EXPECT_EQ(longest, 16);
}

struct TRefusalCase {
    const char* Name;
    std::vector<std::u16string> Words;
    TPhraseOptions Options;
    std::u32string Rules;
    K Kind;
    EFix Fix = EFix::None;
    int Shortest = 0;
    int Longest = 0;
};

void PrintTo(const TRefusalCase& c, std::ostream* out)
{
    *out << c.Name;
}

class PhraseRulesRefusal : public testing::TestWithParam<TRefusalCase> {};

TEST_P(PhraseRulesRefusal, SaysWhy)
{
    const TRefusalCase& c = GetParam();
    TPhraseRulesPlan plan;
    TPhraseRulesProblem problem =
        PlanPhraseRules(Listed(c.Words), c.Options, CapitalizeAscii, ParsedRules(c.Rules), plan);
    if (problem.Kind == K::None) {
        const CPhraseRulesDraw draw(std::move(plan), c.Options.Words);
        problem = draw.Problem();
        EXPECT_TRUE(draw.Count().IsZero());
        EXPECT_EQ(draw.Strength().Kind, TStrength::EKind::NoPassword);
    }
    EXPECT_EQ(problem.Kind, c.Kind);
    EXPECT_EQ(problem.Fix, c.Fix);
    EXPECT_EQ(problem.Shortest, c.Shortest);
    EXPECT_EQ(problem.Longest, c.Longest);
}

const std::vector<std::u16string> kFour = {u"able", u"bond", u"cider", u"dusty"};

INSTANTIATE_TEST_SUITE_P(
    Table, PhraseRulesRefusal,
    testing::Values(
        TRefusalCase{
            "SeparatorForbidden", kFour, {.Words = 3}, U"allowed: lower", K::SeparatorForbidden},
        TRefusalCase{"CapitalWithoutCapitals",
                     kFour,
                     {.Words = 3, .Separator = u"-"},
                     U"required: upper; allowed: lower, [-]",
                     K::GroupUnmet,
                     EFix::Capitalize},
        TRefusalCase{"NumeralWithoutEveryClass",
                     kFour,
                     {.Words = 3, .Separator = u"-", .Capitalize = ECapitalize::First},
                     U"required: digit; allowed: upper, lower, [-]",
                     K::GroupUnmet,
                     EFix::EveryClass},
        TRefusalCase{"SymbolOnlyAsSeparator",
                     kFour,
                     {.Words = 3, .Separator = u"-", .EveryClass = true},
                     U"allowed: lower, digit, [-]",
                     K::NoSymbolLeft},
        TRefusalCase{"FourWordsInTwelve",
                     kFour,
                     {.Words = 4, .Separator = u"-"},
                     U"maxlength: 12",
                     K::NoLengthFits,
                     EFix::None,
                     19,
                     23},
        TRefusalCase{"OneWordTooShort",
                     kFour,
                     {.Words = 1, .EveryClass = true},
                     U"minlength: 10",
                     K::NoLengthFits,
                     EFix::None,
                     6,
                     7},
        TRefusalCase{"NoWordAllowed",
                     kFour,
                     {.Words = 2, .Separator = u"-"},
                     U"allowed: upper, [-]",
                     K::NoWordAllowed},
        TRefusalCase{"ReadsTwoWays",
                     {u"a", u"ab", u"b"},
                     {.Words = 2, .Separator = u""},
                     U"allowed: lower",
                     K::ReadsTwoWays},
        TRefusalCase{"RunsEveryWay",
                     {u"aba", u"aca"},
                     {.Words = 2, .Separator = u""},
                     U"max-consecutive: 1",
                     K::NoPhrase},
        TRefusalCase{
            "RulesThemselves", kFour, {.Words = 2}, U"minlength: 9; maxlength: 3", K::Rules}),
    [](const testing::TestParamInfo<TRefusalCase>& param) { return param.param.Name; });

TEST(PhraseRulesDraw, RefusesWorkBeyondItsBound)
{
    TPhraseRulesPlan plan;
    ASSERT_EQ(PlanPhraseRules(Listed(kFour), {.Words = 8}, CapitalizeAscii,
                              ParsedRules(U"maxlength: 64"), plan)
                  .Kind,
              K::None);
    const CPhraseRulesDraw draw(plan, 8, 1000);
    EXPECT_EQ(draw.Problem().Kind, K::TooLarge);
    EXPECT_EQ(CPhraseRulesDraw(plan, 8).Problem().Kind, K::None);
}

TEST(PhraseRulesDraw, FewestWordsForBits)
{
    TPhraseRulesPlan plan;
    ASSERT_EQ(PlanPhraseRules(Listed(kFour), {.Words = kMaximumPhraseWords, .Separator = u"-"},
                              CapitalizeAscii, ParsedRules(U"minlength: 11; maxlength: 30"), plan)
                  .Kind,
              K::None);
    TPhraseRulesProblem problem;
    // Two words reach 11 only as cider-dusty and its kin (4 phrases, 2 bits); three give every
    // phrase of 14 to 17 (64, 6 bits); five are too long for most (able-bond-... is 24).
    EXPECT_EQ(FewestPhraseWords(plan, 1.5, problem), 2);
    EXPECT_EQ(FewestPhraseWords(plan, 2.5, problem), 3);
    EXPECT_EQ(CPhraseRulesDraw(plan, 2).Count(), CBigCount(4));
    EXPECT_EQ(CPhraseRulesDraw(plan, 3).Count(), CBigCount(64));
    EXPECT_EQ(FewestPhraseWords(plan, 40, problem), std::nullopt);
    EXPECT_EQ(problem.Kind, K::None);
}

}  // namespace
}  // namespace kw
