// SPDX-License-Identifier: MIT
// The phrase options chosen where none was given, so that phrases can meet a site's rules.
#include "generator/PhraseRulesChoice.h"
#include "tests/generator/PhraseRulesOracle.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kw {
namespace {

struct TChoiceCase {
    const char* Name;
    std::u32string Rules;
    TPhraseOptionsGiven Given;
    TPhraseOptions Options;  // before and, in Expected, after
    TPhraseOptions Expected;
    TPhraseOptionsGiven Chosen;
};

void PrintTo(const TChoiceCase& c, std::ostream* out)
{
    *out << c.Name;
}

class PhraseRulesChoice : public testing::TestWithParam<TChoiceCase> {};

TEST_P(PhraseRulesChoice, ChoosesWhatMeetsTheRules)
{
    const TChoiceCase& c = GetParam();
    TPhraseOptions options = c.Options;
    const TPhraseOptionsGiven chosen =
        ChoosePhraseOptions(Listed({u"able", u"bond", u"cider", u"dusty"}), ParsedRules(c.Rules),
                            c.Given, CapitalizeAscii, options);
    EXPECT_EQ(chosen.Separator, c.Chosen.Separator);
    EXPECT_EQ(chosen.Capitalize, c.Chosen.Capitalize);
    EXPECT_EQ(chosen.EveryClass, c.Chosen.EveryClass);
    EXPECT_TRUE(options.Separator == c.Expected.Separator);
    EXPECT_EQ(options.Capitalize, c.Expected.Capitalize);
    EXPECT_EQ(options.EveryClass, c.Expected.EveryClass);
}

constexpr char32_t kSite[] =
    U"minlength: 8; maxlength: 16; required: lower; required: upper; required: digit; "
    U"allowed: [abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789$#!];";

INSTANTIATE_TEST_SUITE_P(
    Table, PhraseRulesChoice,
    testing::Values(
        TChoiceCase{"NothingRequired", U"maxlength: 40", {}, {.Words = 3}, {.Words = 3}, {}},
        // The space refused: '!' is the first separator allowed; capitals and a numeral needed.
        TChoiceCase{
            "RealSite",
            kSite,
            {},
            {.Words = 2},
            {.Words = 2, .Separator = u"!", .Capitalize = ECapitalize::First, .EveryClass = true},
            {true, true, true}},
        TChoiceCase{"GivenOptionsStay", kSite, {true, true, true}, {.Words = 2}, {.Words = 2}, {}},
        // Capitals given as none: the group of capitals and numerals is met by a numeral.
        TChoiceCase{"NumeralInPlaceOfCapitals",
                    U"required: upper, digit; allowed: lower, [-]",
                    {false, true, false},
                    {.Words = 3, .Separator = u"-"},
                    {.Words = 3, .Separator = u"-", .EveryClass = true},
                    {false, false, true}},
        // No separator is allowed at all: the words run together.
        TChoiceCase{"NoSeparatorAllowed",
                    U"allowed: lower",
                    {},
                    {.Words = 3},
                    {.Words = 3, .Separator = u""},
                    {true, false, false}},
        // One word needs no separator.
        TChoiceCase{"OneWord", U"allowed: lower", {}, {.Words = 1}, {.Words = 1}, {}}),
    [](const testing::TestParamInfo<TChoiceCase>& param) { return param.param.Name; });

}  // namespace
}  // namespace kw
