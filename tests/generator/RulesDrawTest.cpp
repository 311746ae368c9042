// SPDX-License-Identifier: MIT
// Passwords under a site's rules: counts worked out by hand and by brute force, the draw tested
// against the exact uniform distribution by both of its ways, and the refusals of rules that no
// password can meet.
#include "generator/RulesDraw.h"
#include "generator/LengthForBits.h"
#include "generator/LongestPassword.h"
#include "generator/SiteRules.h"
#include "generator/SystemRandom.h"
#include "tests/generator/PasswordOptions.h"
#include "tests/generator/StandInUnicode.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace kw {
namespace {

using K = TRulesProblem::EKind;
constexpr int kLimit = kLongestPassword;

TSiteRules Rules(std::u32string_view text)
{
    TSiteRules rules;
    TRulesProblem problem;
    EXPECT_TRUE(ParseSiteRules(text, StandInUnicode, rules, problem))
        << static_cast<int>(problem.Kind) << " at " << problem.Offset;
    return rules;
}

TRulesAlphabet Alphabet(std::u32string_view text, std::u32string_view excluded = U"")
{
    TRulesAlphabet alphabet;
    const auto problem = BuildRulesAlphabet(Rules(text), CCharSet::Of(excluded), alphabet);
    EXPECT_FALSE(problem) << static_cast<int>(problem->Kind) << " at " << problem->Offset;
    return alphabet;
}

// Whether password meets the rules, checked the plain way, character by character.
bool Meets(const TSiteRules& rules, std::u32string_view password)
{
    CCharSet all;
    for (const TRulesGroup& g : rules.Required)
        all.Unite(g.Members());
    for (const TRulesGroup& g : rules.Allowed)
        all.Unite(g.Members());
    if (rules.Required.empty() && rules.Allowed.empty())
        all = NamedClass(U"ascii-printable");
    int run = 0;
    for (std::size_t i = 0; i < password.size(); ++i) {
        if (!all.Contains(password[i]))
            return false;
        run = i > 0 && password[i] == password[i - 1] ? run + 1 : 1;
        if (rules.MaxConsecutive && run > *rules.MaxConsecutive)
            return false;
    }
    for (const TRulesGroup& g : rules.Required) {
        const CCharSet members = g.Members();
        bool hit = false;
        for (const char32_t c : password)
            hit = hit || members.Contains(c);
        if (!hit)
            return false;
    }
    return true;
}

// Every password of the length over the given characters that meets the rules.
std::vector<std::u32string> AllMeeting(std::u32string_view text, std::u32string_view characters,
                                       int length)
{
    const TSiteRules rules = Rules(text);
    std::vector<std::u32string> found;
    std::u32string password(static_cast<std::size_t>(length), U' ');
    std::size_t total = 1;
    for (int i = 0; i < length; ++i)
        total *= characters.size();
    for (std::size_t n = 0; n < total; ++n) {
        for (std::size_t i = 0, rest = n; i < password.size(); ++i, rest /= characters.size())
            password[i] = characters[rest % characters.size()];
        if (Meets(rules, password))
            found.push_back(password);
    }
    return found;
}

struct CountCase {
    const char* name;
    std::u32string rules;
    int length;
    std::uint64_t count;

    friend void PrintTo(const CountCase& row, std::ostream* out) { *out << row.name; }
};

class RulesCount : public testing::TestWithParam<CountCase> {};

TEST_P(RulesCount, IsTheHandWorkedNumber)
{
    const CRulesDraw draw(Alphabet(GetParam().rules), GetParam().length);
    EXPECT_EQ(draw.Count(), CBigCount(GetParam().count));
}

const CountCase kCounts[] = {
    // No two alike in a row: 36 * 35^3, less those without a digit, 26 * 25^3.
    {"DigitRequiredLowerAllowedNoRepeats", U"required: digit; allowed: lower; max-consecutive: 1",
     4, 36ull * 35 * 35 * 35 - 26ull * 25 * 25 * 25},
    // Overlapping groups {a,b,c} and {c,d,e} among a to f: 36 - 9 - 9 + 1.
    {"OverlappingGroups", U"required: [abc]; required: [cde]; allowed: [f]", 2, 19},
    // A group holding another is met whenever that one is: 26^3 - 23^3.
    {"GroupHoldingAnotherAddsNothing", U"required: lower; required: [abc]", 3,
     26 * 26 * 26 - 23 * 23 * 23},
    // One of each class in some order.
    {"ThreeDisjointGroupsFillTheLength", U"required: upper; required: lower; required: digit", 3,
     6 * 26 * 26 * 10},
    // a and b, length 4, no run of three: 16 less aaaa aaab baaa bbbb bbba abbb.
    {"RunsOfTwoAtMost", U"allowed: [ab]; max-consecutive: 2", 4, 10},
    {"NoRulesMeanAsciiPrintable", U"", 3, 95 * 95 * 95},
};

INSTANTIATE_TEST_SUITE_P(Rules, RulesCount, testing::ValuesIn(kCounts), RowName());

TEST(RulesCount, UnicodeCountsEveryCharacterOfItsClass)
{
    const CRulesDraw draw(Alphabet(U"allowed: unicode"), 2);
    const auto size = StandInUnicode().Size();
    EXPECT_EQ(draw.Count(), CBigCount(size).Times(size));
}

TEST(RulesCount, AgreesWithBruteForceOnSmallAlphabets)
{
    const std::u32string cases[] = {
        U"required: [ab]; required: [bc]; allowed: [d]; max-consecutive: 2",
        U"required: [a]; required: [a]; allowed: [bc]; max-consecutive: 1",
        U"required: [abc]; required: [c]; required: [d]; max-consecutive: 3",
    };
    for (const std::u32string& text : cases) {
        for (int length = 1; length <= 6; ++length) {
            const auto expected = AllMeeting(text, U"abcd", length).size();
            if (expected == 0)
                continue;
            EXPECT_EQ(CRulesDraw(Alphabet(text), length).Count(), CBigCount(expected))
                << std::string(text.begin(), text.end()) << " length " << length;
        }
    }
}

TEST(RulesStrength, Log2OfLargeCountsKeepsItsPrecision)
{
    CBigCount powerOfTwo(1);
    CBigCount powerOfTen(1);
    for (int i = 0; i < 100; ++i) {
        powerOfTwo = powerOfTwo.Times(2);
        powerOfTen = powerOfTen.Times(10);
    }
    EXPECT_EQ(powerOfTwo.Log2(), 100.0);
    EXPECT_NEAR(powerOfTen.Log2(), 100 * std::log2(10.0), 1e-12);
    EXPECT_EQ(CBigCount(1).Log2(), 0.0);
}

TEST(RulesStrength, EntropyAndFloorAreBothLog2OfTheCount)
{
    // The draw is uniform over the passwords counted, so its entropy and its min-entropy agree.
    const CRulesDraw draw(Alphabet(U"required: digit; allowed: lower; max-consecutive: 1"), 4);
    const TStrength strength = draw.Strength();
    ASSERT_EQ(strength.Kind, TStrength::EKind::Bits);
    EXPECT_NEAR(strength.EntropyBits, std::log2(1137250.0), 1e-12);
    EXPECT_EQ(strength.GuessingFloorBits, strength.EntropyBits);
}

// Each password that meets the rules comes as often as any other, by the free draw with
// rejection and by the exact draw alone, with runs limited and without, and with the exact
// draw's tables kept or, past their bound, worked out as the draw goes.
struct TUniformCase {
    const char* name;
    std::u32string rules;
    int tries;
    std::size_t maxDrawTable = CRulesDraw::kMaxDrawTable;

    friend void PrintTo(const TUniformCase& row, std::ostream* out) { *out << row.name; }
};

class RulesUniform : public testing::TestWithParam<TUniformCase> {};

TEST_P(RulesUniform, EveryPasswordThatMeetsTheRulesIsEquallyLikely)
{
    constexpr int kLength = 4;
    const auto all = AllMeeting(GetParam().rules, U"abcd", kLength);
    const CRulesDraw draw(Alphabet(GetParam().rules), kLength, GetParam().tries,
                          GetParam().maxDrawTable);
    ASSERT_EQ(draw.Count(), CBigCount(all.size()));
    std::map<std::u16string, int> seen;
    for (const auto& p : all)
        seen[std::u16string(p.begin(), p.end())] = 0;

    const int draws = 200 * static_cast<int>(all.size());
    CSystemRandom random;
    std::u16string password;
    for (int n = 0; n < draws; ++n) {
        draw.Draw(random, password);
        const auto it = seen.find(password);
        ASSERT_NE(it, seen.end()) << "drew a password that breaks the rules";
        ++it->second;
    }
    const double expected = 200;
    double chiSquare = 0;
    for (const auto& [p, count] : seen)
        chiSquare += (count - expected) * (count - expected) / expected;
    const double cells = static_cast<double>(all.size()) - 1;
    // Beyond what chance gives once in a million runs.
    EXPECT_LT(chiSquare, cells + 5.0 * std::sqrt(2.0 * cells) + 15) << all.size() << " passwords";
}

const std::u32string kLimitedRuns =
    U"required: [a]; required: [bd]; allowed: [c]; max-consecutive: 2";
const std::u32string kFreeRuns = U"required: [a]; required: [bd]; allowed: [c]";
const TUniformCase kUniformCases[] = {
    {"RunsLimitedRejectionFirst", kLimitedRuns, CRulesDraw::kAutomatic},
    {"RunsLimitedExactDraw", kLimitedRuns, 0},
    {"RunsFreeRejectionFirst", kFreeRuns, CRulesDraw::kAutomatic},
    {"RunsFreeExactDraw", kFreeRuns, 0},
    // Three atoms, four sets of groups, length 4: the atom table holds 192 counts, the run table
    // 384.
    {"RunsLimitedExactDrawRunTableLeftOut", kLimitedRuns, 0, 200},
    {"RunsLimitedExactDrawNoTable", kLimitedRuns, 0, 0},
    {"RunsFreeExactDrawNoTable", kFreeRuns, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Ways, RulesUniform, testing::ValuesIn(kUniformCases), RowName());

TEST(BigCountInterval, DrawsEachIntervalByItsWidth)
{
    // One limb: widths 5, 0 and 7; and over two limbs: 2^33, 1 and 2^34 - 1.
    const CBigCount small[] = {CBigCount(5), CBigCount(5), CBigCount(12)};
    const CBigCount large[] = {CBigCount(1ull << 33), CBigCount((1ull << 33) + 1),
                               CBigCount(3ull << 33)};
    CSystemRandom random;
    constexpr int kDraws = 120000;
    for (const CBigCount* ends : {small, large}) {
        std::array<int, 3> seen{};
        for (int n = 0; n < kDraws; ++n)
            ++seen[CBigCount::DrawInterval(random, ends, 3)];
        const double first = ends == small ? 5.0 / 12 : 1.0 / 3;
        // Six standard deviations either way.
        const double spread = 6 * std::sqrt(kDraws * first * (1 - first));
        EXPECT_NEAR(seen[0], kDraws * first, spread);
        EXPECT_EQ(seen[1], 0);
        EXPECT_EQ(seen[0] + seen[2], kDraws);
    }
}

TEST(RulesDraw, LongPasswordsOfManyGroupsMeetEveryRule)
{
    // Runs of one; runs of up to 3 and up to 90 at length 99, whose table of runs is too large
    // to keep and is worked out as the draw goes; six groups, whose table of atoms is too; and
    // the longest length.
    const std::pair<std::u32string, int> cases[] = {
        {U"required: upper; required: lower; required: digit; required: [!#$]; allowed: [xyz]; "
         U"max-consecutive: 1",
         40},
        {U"required: [ab]; required: [bc]; required: [d]; allowed: [e]; max-consecutive: 3", 99},
        {U"required: [a]; required: [b]; required: [c]; allowed: [d]; max-consecutive: 90", 99},
        {U"required: [a]; required: [b]; required: [c]; required: [d]; required: [e]; "
         U"required: [f]; allowed: [g]; max-consecutive: 2",
         99},
        // The longest password there is, with and without a limit on runs.
        {U"required: upper; required: lower; required: digit; required: special; "
         U"max-consecutive: 2",
         kLimit},
        {U"required: upper; required: lower; required: digit; allowed: unicode", kLimit},
    };
    for (const auto& [text, length] : cases) {
        const TSiteRules rules = Rules(text);
        for (const int tries : {CRulesDraw::kAutomatic, 0}) {
            const CRulesDraw draw(Alphabet(text), length, tries);
            CSystemRandom random;
            std::u16string password;
            // Fewer of the longest, each of which is worked out over a thousand places.
            for (int n = 0; n < (length == kLimit ? 10 : 300); ++n) {
                draw.Draw(random, password);
                ASSERT_EQ(password.size(), static_cast<std::size_t>(length));
                ASSERT_TRUE(Meets(rules, std::u32string(password.begin(), password.end())))
                    << std::string(password.begin(), password.end());
            }
        }
    }
}

struct MeetingCase {
    const char* name;
    std::u32string rules;
    std::u32string excluded;
    TRulesProblem::EKind kind;
    std::size_t offset;

    friend void PrintTo(const MeetingCase& row, std::ostream* out) { *out << row.name; }
};

class RulesNoPassword : public testing::TestWithParam<MeetingCase> {};

TEST_P(RulesNoPassword, IsRefusedWithCauseAndPlace)
{
    const MeetingCase& c = GetParam();
    const TSiteRules rules = Rules(c.rules);
    TRulesAlphabet alphabet;
    std::optional<TRulesProblem> problem =
        BuildRulesAlphabet(rules, CCharSet::Of(c.excluded), alphabet);
    TRulesLengths lengths;
    if (!problem)
        problem = RulesLengths(rules, alphabet, kLimit, lengths);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->Kind, c.kind)
        << static_cast<int>(problem->Kind) << " at " << problem->Offset;
    EXPECT_EQ(problem->Offset, c.offset)
        << static_cast<int>(problem->Kind) << " at " << problem->Offset;
}

const MeetingCase kNoPassword[] = {
    {"MinAboveMax", U"maxlength: 8; minlength: 12", U"", K::MinAboveMax, 14},
    {"MinAboveTheLongestPassword", U"minlength: 1200", U"", K::TooLong, 0},
    {"GroupsNeedMoreThanMaxlength",
     U"required: upper; required: lower; required: digit; maxlength: 2", U"", K::TooFewCharacters,
     51},
    {"RequiredClassAllExcluded", U"required: upper; required: digit", U"0123456789",
     K::ExcludedClass, 27},
    {"AllowedSetAllExcluded", U"allowed: lower, [#%]", U"#%", K::ExcludedClass, 16},
    {"DefaultClassAllExcluded", U"minlength: 3",
     U" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
     U"abcdefghijklmnopqrstuvwxyz{|}~",
     K::ExcludedClass, 0},
    {"OneCharacterCannotAvoidRuns", U"allowed: [a]; minlength: 3; max-consecutive: 2", U"",
     K::NoRunPossible, 28},
};

INSTANTIATE_TEST_SUITE_P(Rules, RulesNoPassword, testing::ValuesIn(kNoPassword), RowName());

TEST(RulesAlphabet, TablesAreSizedByTheLongestLengthTheRulesAllow)
{
    // Nine groups of one character each: 512 sets of groups met, ten atoms and none.
    const std::u32string nine = U"required: [a]; required: [b]; required: [c]; required: [d]; "
                                U"required: [e]; required: [f]; required: [g]; required: [h]; "
                                U"required: [i]";
    TRulesAlphabet alphabet;
    TRulesLengths lengths;
    const TSiteRules upTo16 = Rules(nine + U"; maxlength: 16");
    ASSERT_FALSE(BuildRulesAlphabet(upTo16, {}, alphabet));
    ASSERT_FALSE(RulesLengths(upTo16, alphabet, kLimit, lengths));
    EXPECT_EQ(lengths.Longest, 16);
    EXPECT_EQ(CRulesDraw(alphabet, 9).Count(), CBigCount(362880));  // the nine in any order
    EXPECT_FALSE(CheckRulesLength(upTo16, alphabet, lengths, 16));
    // Without a maxlength, the lengths whose passwords can be counted exactly: a longer one is
    // refused for its groups, not for the rules' range.
    const TSiteRules open = Rules(nine);
    ASSERT_FALSE(BuildRulesAlphabet(open, {}, alphabet));
    ASSERT_FALSE(RulesLengths(open, alphabet, kLimit, lengths));
    EXPECT_GT(lengths.Longest, 20);
    EXPECT_LT(lengths.Longest, kLimit);
    EXPECT_TRUE(CountTableFits(alphabet, lengths.Longest));
    EXPECT_FALSE(CountTableFits(alphabet, lengths.Longest + 1));
    const auto refused = CheckRulesLength(open, alphabet, lengths, lengths.Longest + 1);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Kind, K::TooManyGroups);
}

TEST(RulesLengthForBits, AgreesWithTryingEveryLength)
{
    const TSiteRules rules = Rules(U"required: upper; required: digit; allowed: [ab]; "
                                   U"max-consecutive: 2; minlength: 3; maxlength: 40");
    TRulesAlphabet alphabet;
    TRulesLengths lengths;
    ASSERT_FALSE(BuildRulesAlphabet(rules, {}, alphabet));
    ASSERT_FALSE(RulesLengths(rules, alphabet, kLimit, lengths));
    for (const double bits : {1.0, 20.0, 64.0, 100.0, 190.0, 500.0}) {
        int expected = 0;
        for (int length = lengths.Shortest; length <= lengths.Longest && expected == 0; ++length) {
            if (CRulesDraw(alphabet, length).Bits() >= bits)
                expected = length;
        }
        const TLengthForBits found = RulesLengthForBits(alphabet, lengths, bits);
        EXPECT_EQ(found.Length, expected) << bits << " bits";
        const int best = expected == 0 ? lengths.Longest : expected;
        EXPECT_EQ(found.BestLength, best) << bits << " bits";
        EXPECT_EQ(found.BestBits, CRulesDraw(alphabet, best).Bits()) << bits << " bits";
    }
}

TEST(RulesLengths, DefaultIsTwentyWithinTheRange)
{
    const auto lengthsOf = [](std::u32string_view text) {
        const TSiteRules rules = Rules(text);
        TRulesAlphabet alphabet;
        TRulesLengths lengths;
        EXPECT_FALSE(BuildRulesAlphabet(rules, {}, alphabet));
        EXPECT_FALSE(RulesLengths(rules, alphabet, kLimit, lengths));
        return lengths;
    };
    EXPECT_EQ(lengthsOf(U"").Default, 20);
    EXPECT_EQ(lengthsOf(U"minlength: 8; maxlength: 16").Default, 16);
    EXPECT_EQ(lengthsOf(U"minlength: 32").Default, 32);
    EXPECT_EQ(lengthsOf(U"maxlength: 200").Longest, 200);
    EXPECT_EQ(lengthsOf(U"maxlength: 2000").Longest, kLimit);
    EXPECT_EQ(lengthsOf(U"required: [a]; required: [b]; required: [c]").Shortest, 3);
}

TEST(RulesLengths, ALengthOutsideTheRangeIsRefused)
{
    const TSiteRules rules =
        Rules(U"required: upper; required: digit; minlength: 6; maxlength: 10");
    TRulesAlphabet alphabet;
    TRulesLengths lengths;
    ASSERT_FALSE(BuildRulesAlphabet(rules, {}, alphabet));
    ASSERT_FALSE(RulesLengths(rules, alphabet, kLimit, lengths));
    EXPECT_FALSE(CheckRulesLength(rules, alphabet, lengths, 8));
    EXPECT_EQ(CheckRulesLength(rules, alphabet, lengths, 1)->Kind, K::TooFewCharacters);
    EXPECT_EQ(CheckRulesLength(rules, alphabet, lengths, 5)->Offset, 34u);
    EXPECT_EQ(CheckRulesLength(rules, alphabet, lengths, 11)->Offset, 48u);
}

TEST(RulesLengthForBits, FindsTheShortestLengthThatReachesTheFloor)
{
    const TSiteRules rules = Rules(U"allowed: digit; maxlength: 30");
    TRulesAlphabet alphabet;
    TRulesLengths lengths;
    ASSERT_FALSE(BuildRulesAlphabet(rules, {}, alphabet));
    ASSERT_FALSE(RulesLengths(rules, alphabet, kLimit, lengths));
    // 10^k reaches 40 bits first at k = 13 (43.2 bits; 12 gives 39.9).
    EXPECT_EQ(RulesLengthForBits(alphabet, lengths, 40).Length, 13);
    const TLengthForBits none = RulesLengthForBits(alphabet, lengths, 200);
    EXPECT_EQ(none.Length, 0);
    EXPECT_EQ(none.BestLength, 30);
    EXPECT_NEAR(none.BestBits, 30 * std::log2(10.0), 1e-9);
}

}  // namespace
}  // namespace kw
