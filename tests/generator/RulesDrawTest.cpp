// SPDX-License-Identifier: MIT
// Passwords under a site's rules: counts worked out by hand and by brute force, the draw tested
// against the exact uniform distribution by both of its ways, and the refusals of rules that no
// password can meet.
#include "generator/RulesDraw.h"
#include "generator/LengthForBits.h"
#include "generator/SiteRules.h"
#include "generator/SystemRandom.h"
#include "tests/generator/PasswordOptions.h"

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
constexpr int kLimit = 99;

TSiteRules Rules(std::u32string_view text)
{
    TSiteRules rules;
    TRulesProblem problem;
    EXPECT_TRUE(ParseSiteRules(text, rules, problem))
        << static_cast<int>(problem.Kind) << " at " << problem.Offset;
    return rules;
}

TRulesAlphabet Alphabet(std::u32string_view text, std::u32string_view excluded = U"")
{
    TRulesAlphabet alphabet;
    const auto problem = BuildRulesAlphabet(Rules(text), CCharSet::Of(excluded), kLimit, alphabet);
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
    const auto size = NamedClass(U"unicode").Size();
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
// rejection and by the exact draw alone, with runs limited and without.
struct TUniformCase {
    const char* name;
    std::u32string rules;
    int tries;

    friend void PrintTo(const TUniformCase& row, std::ostream* out) { *out << row.name; }
};

class RulesUniform : public testing::TestWithParam<TUniformCase> {};

TEST_P(RulesUniform, EveryPasswordThatMeetsTheRulesIsEquallyLikely)
{
    constexpr int kLength = 4;
    const auto all = AllMeeting(GetParam().rules, U"abcd", kLength);
    const CRulesDraw draw(Alphabet(GetParam().rules), kLength, GetParam().tries);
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
    // to keep and is worked out as the draw goes; six groups, whose table of atoms is too.
    const std::pair<std::u32string, int> cases[] = {
        {U"required: upper; required: lower; required: digit; required: [!#$]; allowed: [xyz]; "
         U"max-consecutive: 1",
         40},
        {U"required: [ab]; required: [bc]; required: [d]; allowed: [e]; max-consecutive: 3", 99},
        {U"required: [a]; required: [b]; required: [c]; allowed: [d]; max-consecutive: 90", 99},
        {U"required: [a]; required: [b]; required: [c]; required: [d]; required: [e]; "
         U"required: [f]; allowed: [g]; max-consecutive: 2",
         99},
    };
    for (const auto& [text, length] : cases) {
        const TSiteRules rules = Rules(text);
        for (const int tries : {CRulesDraw::kAutomatic, 0}) {
            const CRulesDraw draw(Alphabet(text), length, tries);
            CSystemRandom random;
            std::u16string password;
            for (int n = 0; n < 300; ++n) {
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
        BuildRulesAlphabet(rules, CCharSet::Of(c.excluded), kLimit, alphabet);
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
    {"MinAboveTheLongestPassword", U"minlength: 120", U"", K::TooLong, 0},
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

TEST(RulesLengths, DefaultIsTwentyWithinTheRange)
{
    const auto lengthsOf = [](std::u32string_view text) {
        const TSiteRules rules = Rules(text);
        TRulesAlphabet alphabet;
        TRulesLengths lengths;
        EXPECT_FALSE(BuildRulesAlphabet(rules, {}, kLimit, alphabet));
        EXPECT_FALSE(RulesLengths(rules, alphabet, kLimit, lengths));
        return lengths;
    };
    EXPECT_EQ(lengthsOf(U"").Default, 20);
    EXPECT_EQ(lengthsOf(U"minlength: 8; maxlength: 16").Default, 16);
    EXPECT_EQ(lengthsOf(U"minlength: 32").Default, 32);
    EXPECT_EQ(lengthsOf(U"maxlength: 200").Longest, kLimit);
    EXPECT_EQ(lengthsOf(U"required: [a]; required: [b]; required: [c]").Shortest, 3);
}

TEST(RulesLengths, ALengthOutsideTheRangeIsRefused)
{
    const TSiteRules rules =
        Rules(U"required: upper; required: digit; minlength: 6; maxlength: 10");
    TRulesAlphabet alphabet;
    TRulesLengths lengths;
    ASSERT_FALSE(BuildRulesAlphabet(rules, {}, kLimit, alphabet));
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
    ASSERT_FALSE(BuildRulesAlphabet(rules, {}, kLimit, alphabet));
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
