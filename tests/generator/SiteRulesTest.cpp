// SPDX-License-Identifier: MIT
// The site rules reader: what a rules text comes to, and each refusal with its cause and place.
#include "generator/SiteRules.h"
#include "tests/generator/PasswordOptions.h"
#include "tests/generator/StandInUnicode.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kw {
namespace {

// A refusal is recorded with EXPECT, which doesn't stop the test, so the rules come back even
// then. Callers therefore check a group count with ASSERT before indexing where a missing group
// would matter.
TSiteRules Parsed(std::u32string_view text)
{
    TSiteRules rules;
    TRulesProblem problem;
    EXPECT_TRUE(ParseSiteRules(text, StandInUnicode, rules, problem))
        << static_cast<int>(problem.Kind) << " at " << problem.Offset;
    return rules;
}

TEST(SiteRules, ReadsEveryPropertyWhateverTheCaseAndSpacing)
{
    // In the set [-_.]] the dash is a member because it comes first, and the first closing bracket
    // is a member because another one follows it to end the set. The semicolon at the end opens no
    // further property.
    const TSiteRules rules =
        Parsed(U"  MinLength: 8 ;maxlength:16; MAX-consecutive : 2; required: upper, digit; "
               U"required: [-_.]]; allowed: lower;");
    EXPECT_EQ(rules.MinLength, 8);
    EXPECT_EQ(rules.MaxLength, 16);
    EXPECT_EQ(rules.MaxConsecutive, 2);
    // Each required property makes a group of its own, while a comma within one property widens
    // that group.
    ASSERT_EQ(rules.Required.size(), 2u);
    EXPECT_EQ(rules.Required[0].Members().Size(), 36u);  // one group: upper or digit
    EXPECT_EQ(rules.Required[1].Members(), CCharSet::Of(U"-_.]"));
    ASSERT_EQ(rules.Allowed.size(), 1u);
    EXPECT_EQ(rules.Allowed[0].Members(), NamedClass(U"lower"));
}

TEST(SiteRules, KeepsTheStrictestOfRepeatedLimits)
{
    // Neither the first nor the last value wins: of 8, 12 and 10 the largest minimum stays, while
    // the two maximums keep their smallest value.
    const TSiteRules rules = Parsed(U"minlength: 8; minlength: 12; minlength: 10; maxlength: 30; "
                                    U"maxlength: 20; max-consecutive: 3; max-consecutive: 4");
    EXPECT_EQ(rules.MinLength, 12);
    EXPECT_EQ(rules.MaxLength, 20);
    EXPECT_EQ(rules.MaxConsecutive, 3);
}

TEST(SiteRules, PassesOverUnknownPropertiesAndEmptyOnes)
{
    // The unknown property's whole value, comma and bracketed set included, is skipped up to its
    // semicolon, and reading goes on with minlength.
    const TSiteRules rules = Parsed(U";; future-thing: whatever, [x]; minlength: 4;");
    EXPECT_EQ(rules.MinLength, 4);
    EXPECT_TRUE(rules.Required.empty());
    EXPECT_TRUE(rules.Allowed.empty());
}

TEST(SiteRules, SetsKeepOnlyAsciiPrintableCharacters)
{
    // Characters outside ASCII are dropped without a refusal as long as others remain; the space
    // inside the brackets is a member, not spacing.
    const TSiteRules rules = Parsed(U"allowed: [a\u00E9 b\U0001F600]");
    EXPECT_EQ(rules.Allowed[0].Members(), CCharSet::Of(U"a b"));
}

TEST(SiteRules, NamedClassesHoldWhatTheirNamesSay)
{
    EXPECT_EQ(NamedClass(U"special").Size(), 31u);  // 33 ASCII symbols but / and backslash
    EXPECT_FALSE(NamedClass(U"special").Contains(U'/'));
    EXPECT_TRUE(NamedClass(U"special").Contains(U' '));
    // 26 upper, 26 lower, 10 digits and 33 symbols, the space among them.
    EXPECT_EQ(NamedClass(U"ascii-printable").Size(), 95u);
}

TEST(SiteRules, UnicodeIsTheCallersClassAskedForOnce)
{
    int asked = 0;
    // Captured by reference, so the count holds even if the reader calls a copy of the lambda.
    const auto unicode = [&asked] {
        ++asked;
        return StandInUnicode();
    };
    // The same object takes several parses in turn, and Required[0] below must be the second
    // text's group, not the digits left from the first.
    TSiteRules rules;
    TRulesProblem problem;
    ASSERT_TRUE(ParseSiteRules(U"required: digit; allowed: lower", unicode, rules, problem));
    EXPECT_EQ(asked, 0);
    ASSERT_TRUE(
        ParseSiteRules(U"required: Unicode; allowed: unicode, [a]", unicode, rules, problem));
    // Two properties name the class, in different case, yet the tables are fetched a single time.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(rules.Required[0].Members(), StandInUnicode());
    // Without the caller's tables the class is unknown.
    ASSERT_FALSE(ParseSiteRules(U"allowed: unicode", {}, rules, problem));
    EXPECT_EQ(problem.Kind, TRulesProblem::EKind::UnknownClass);
}

// The offset counts characters of the text from zero.
struct RefusalCase {
    const char* name;
    std::u32string text;
    TRulesProblem::EKind kind;
    std::size_t offset;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its
    // raw bytes.
    friend void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }
};

class SiteRulesRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(SiteRulesRefusal, NamesTheCauseAndThePlace)
{
    TSiteRules rules;
    TRulesProblem problem;
    ASSERT_FALSE(ParseSiteRules(GetParam().text, StandInUnicode, rules, problem));
    EXPECT_EQ(problem.Kind, GetParam().kind)
        << static_cast<int>(problem.Kind) << " at " << problem.Offset;
    EXPECT_EQ(problem.Offset, GetParam().offset)
        << static_cast<int>(problem.Kind) << " at " << problem.Offset;
}

using K = TRulesProblem::EKind;
// A missing item is placed where it was expected, which can be the end of the text: "allowed:
// lower," has 15 characters and gives 15. An unclosed or empty set is placed at its opening
// bracket, a malformed or too large number at its first character, but a limit of zero at its
// property's name, so "minlength: 4; max-consecutive: 0" gives 14. In []a] the first bracket
// closes the set, since no second one follows it directly.
const RefusalCase kRefusals[] = {
    {"PropertyWithoutName", U"minlength: 8; : 3", K::ExpectedName, 14},
    {"NameWithoutColon", U"minlength 8", K::ExpectedColon, 10},
    {"UnknownClassName", U"required: upper, digits", K::UnknownClass, 17},
    {"EmptyClassList", U"required: ;", K::ExpectedClass, 10},
    {"TrailingComma", U"allowed: lower,", K::ExpectedClass, 15},
    {"StrayCharacterForAClass", U"allowed: *", K::ExpectedClass, 9},
    {"SetNotClosed", U"allowed: lower; required: [abc", K::UnclosedSet, 26},
    {"DashInsideASet", U"required: [a-z]", K::DashNotFirst, 12},
    {"EmptySet", U"required: []", K::EmptySet, 10},
    {"SetOfNoAsciiCharacter", U"required: [\u00E9]", K::EmptySet, 10},
    {"ClosingBracketNotLast", U"allowed: []a]", K::EmptySet, 9},
    {"WordForANumber", U"minlength: eight", K::ExpectedNumber, 11},
    {"NegativeNumber", U"maxlength: -4", K::ExpectedNumber, 11},
    {"NumberTooLong", U"maxlength: 12345678901", K::NumberTooLarge, 11},
    {"ConsecutiveOfZero", U"minlength: 4; max-consecutive: 0", K::ZeroConsecutive, 14},
    {"MaxlengthOfZero", U"required: upper; maxlength: 0", K::ZeroMaxLength, 17},
    {"JunkAfterANumber", U"minlength: 8 9", K::ExpectedSeparator, 13},
    {"JunkAfterAClass", U"required: upper lower", K::ExpectedSeparator, 16},
};

INSTANTIATE_TEST_SUITE_P(Rules, SiteRulesRefusal, testing::ValuesIn(kRefusals), RowName());

// A misspelt name changes nothing in the rules, so the reader says where it passed one over.
TEST(SiteRules, PropertiesOfOtherNamesArePassedOverAndListedWithTheirPlace)
{
    const TSiteRules rules = Parsed(U"minlength: 8; MaxLenght: 8; required: digit; x-y: [z]");
    EXPECT_EQ(rules.MinLength, 8);
    // The misspelt limit must not take effect, so the maximum stays unset rather than 8.
    EXPECT_FALSE(rules.MaxLength);
    ASSERT_EQ(rules.Required.size(), 1u);
    ASSERT_EQ(rules.Unknown.size(), 2u);
    // The name is listed in lower case, while its offset still points into the text as written.
    EXPECT_EQ(rules.Unknown[0].Name, U"maxlenght");
    EXPECT_EQ(rules.Unknown[0].Offset, 14u);
    EXPECT_EQ(rules.Unknown[1].Name, U"x-y");
    EXPECT_EQ(rules.Unknown[1].Offset, 45u);
}

}  // namespace
}  // namespace kw
