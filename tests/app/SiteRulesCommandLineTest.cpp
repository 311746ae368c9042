// SPDX-License-Identifier: MIT
// --rules, --exclude and --bits, run as a process without a display over a private settings
// folder: passwords that meet the rules, the exact figures, the length chosen for a floor, and
// each refusal with one line on stderr, nothing on stdout and exit 2.
#include "tests/app/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kw::test {
namespace {

namespace fs = std::filesystem;

// Upper case, numerals and the own "#", ten characters, level 1: options --rules replaces.
const char* const kStoredSettings = "[Settings]\n"
                                    "UpperCaseChecked=1\n"
                                    "NumeralsChecked=1\n"
                                    "LengthValue=10\n"
                                    "OtherChecked=1\n"
                                    "OtherStringsValue=#\n"
                                    "PrononceChecked=1\n"
                                    "PrononceValue=1\n"
                                    "PasswordsQuantity=5\n";

// Splits on newlines, which getline drops. A newline at the very end adds no empty entry, so
// "a\nb\n" and "a\nb" both give two lines, while an empty line in the middle stays as an empty
// string and counts.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Base of the suites here: it puts the stored settings in place before a test body runs, so a case
// shows that its options win over saved ones and not over built-in defaults. GoogleTest builds a
// new fixture object for each test.
class SiteRulesCommandLine : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder has to exist first, because ofstream creates a file but not its parent
        // folders.
        fs::create_directories(m_Config / "Brindlewick");
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // program started later by Run therefore finds the complete text.
        std::ofstream(m_Config / "Brindlewick" / "KeyWr.ini") << kStoredSettings;
    }

    // The locale defaults to "C" because most expectations compare English messages word for word;
    // the language test passes its own.
    TProgramRun Run(const std::vector<std::string>& args, const char* locale = "C") const
    {
        return RunProgram(KW_PROGRAM, args, m_Config.string(), 0, nullptr, locale);
    }

private:
    // Must stay declared above m_Config: members are initialised in order of declaration, and
    // m_Config takes its value from this object's Path().
    CTestFolder m_Test{"keywright-rules"};
    const fs::path m_Config = m_Test.Path();
};

// What every line must be: its length, its characters, and the rules' own test.
struct TGenerateCase {
    // Used as the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique within its table.
    const char* name;
    std::vector<std::string> args;
    // The exact size of each password, not a bound.
    std::size_t length;
    // The characters a password may use. None of them has to appear; what must appear is left to
    // meets.
    std::string characters;
    std::function<bool(const std::string&)> meets;

    // GoogleTest finds this through argument-dependent lookup and prints the row's name on a
    // failure, in place of a dump of the struct's bytes.
    friend void PrintTo(const TGenerateCase& row, std::ostream* out) { *out << row.name; }
};

// True when at least one character of some occurs in line, not when the whole of some does. An
// empty line gives false.
bool Holds(const std::string& line, const std::string& some)
{
    return line.find_first_of(some) != std::string::npos;
}

// These three strings must stay above kGenerateCases. They are built at run time, in order of
// definition, and the table joins them into its own strings while it is being initialised.
const std::string kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string kLower = "abcdefghijklmnopqrstuvwxyz";
const std::string kDigits = "0123456789";

class SiteRulesGenerate : public SiteRulesCommandLine,
                          public testing::WithParamInterface<TGenerateCase> {};

// Asks for 200 passwords at once so that a rule kept only some of the time is likely to show. The
// checks on length, characters and meets run on each line, and the line itself is printed when one
// fails.
TEST_P(SiteRulesGenerate, EveryLineMeetsTheRules)
{
    const TGenerateCase& c = GetParam();
    std::vector<std::string> args{"--generate", "200"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const TProgramRun run = Run(args);
    // Stops here on a failed run and shows its stderr; the checks below would only add noise.
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 200u);
    // A set drops duplicates, so equal sizes mean no password came twice. This is strict for the
    // row that leaves only X, Y, Z and 9 at length 6: 4^6 = 4096 strings, less the one without an
    // upper case letter, is 4095. Among 200 independent draws from so few, about five equal pairs
    // would be expected, so the program must keep a run free of repeats for this to pass.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.size(), c.length) << line;
        EXPECT_EQ(line.find_first_not_of(c.characters), std::string::npos) << line;
        EXPECT_TRUE(c.meets(line)) << line;
    }
}

// The first row gives no --length and expects 16, the rules' maximum, although the stored length
// of 10 also lies between 8 and 16. Rows without --rules set --own and --pronounce themselves,
// because the stored settings bring in "#" and level 1. In the last row a numeral is worth log2 10
// = 3.32 bits: 18 of them give 59.8, just short of the 60 asked for, and 19 give 63.1.
const TGenerateCase kGenerateCases[] = {
    {"SiteRulesWithADefaultLengthOfTheMaximum",
     {"--rules", "minlength: 8; maxlength: 16; required: lower; required: upper; "
                 "required: digit; allowed: [-_!]"},
     16,
     kUpper + kLower + kDigits + "-_!",
     [](const std::string& l) {
         return Holds(l, kLower) && Holds(l, kUpper) && Holds(l, kDigits);
     }},
    {"NoRunOfTwoAndTheLengthGiven",
     {"--rules", "required: digit; allowed: [ab]; max-consecutive: 1", "--length", "12"},
     12,
     "ab" + kDigits,
     [](const std::string& l) {
         // Starts at the second character so that l[i - 1] exists. A longest run of 1 means that
         // no two neighbours are equal.
         for (std::size_t i = 1; i < l.size(); ++i) {
             if (l[i] == l[i - 1])
                 return false;
         }
         return Holds(l, kDigits);
     }},
    {"ExcludeOnTopOfTheRules",
     {"--rules", "required: upper; allowed: digit", "--exclude", "012345678ABCDEFGHIJKLMNOPQRSTUVW",
      "--length", "6"},
     6,
     "XYZ9",
     [](const std::string& l) { return Holds(l, "XYZ"); }},
    {"ExcludeOnTheClasses",
     {"--classes", "ln", "--own", "", "--exclude", "abc0123", "--length", "20", "--pronounce", "0"},
     20,
     "defghijklmnopqrstuvwxyz456789",
     [](const std::string&) { return true; }},
    {"BitsChooseTheLength",
     {"--bits", "60", "--classes", "n", "--own", "", "--pronounce", "0"},
     19,
     kDigits,
     [](const std::string&) { return true; }},
};

// The function names each test after its row, so a failure reads as a case and not as an index.
INSTANTIATE_TEST_SUITE_P(Options, SiteRulesGenerate, testing::ValuesIn(kGenerateCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct TStrengthCase {
    const char* name;
    std::vector<std::string> args;
    // The whole of stdout without its final newline, which the test adds.
    const char* line;

    friend void PrintTo(const TStrengthCase& row, std::ostream* out) { *out << row.name; }
};

class SiteRulesStrength : public SiteRulesCommandLine,
                          public testing::WithParamInterface<TStrengthCase> {};

// Compares all of stdout, so an extra line fails as surely as a wrong figure. No --generate is
// passed: the figures come from the options alone.
TEST_P(SiteRulesStrength, PrintsTheExactFigures)
{
    std::vector<std::string> args{"--strength"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const TProgramRun run = Run(args);
    EXPECT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(run.Out, std::string(GetParam().line) + '\n');
}

// Figures are printed to one decimal, so 20.117 reads 20.1. In the first row the first character
// has 36 choices and each later one 35, being different from its neighbour: 1543500 strings. Those
// without a digit, 26 * 25^3 = 406250, are taken away. Entropy and guessing floor agree where all
// passwords are equally likely. The "Length N:" prefix is expected only where --bits chose the
// length.
const TStrengthCase kStrengthCases[] = {
    // 36 * 35^3 - 26 * 25^3 = 1137250 passwords, all equally likely: log2 is 20.117.
    {"RulesCountedByHand",
     {"--rules", "required: digit; allowed: lower; max-consecutive: 1", "--length", "4"},
     "Each password: 20.1 bits of entropy (guessing floor 20.1 bits)"},
    // 80 characters: 12 give 75.9 bits, 13 give 82.2.
    {"BitsNameTheLengthChosen",
     {"--bits", "80", "--classes", "ulns", "--own", "", "--pronounce", "0"},
     "Length 13: Each password: 82.2 bits of entropy (guessing floor 82.2 bits)"},
    // Ten digits a character: 24 give 79.7 bits, 25 give 83.0.
    {"BitsUnderRules",
     {"--bits", "80", "--rules", "allowed: digit"},
     "Length 25: Each password: 83.0 bits of entropy (guessing floor 83.0 bits)"},
    // Six numerals left, four characters: 4 log2 6.
    {"ExcludeCountsOut",
     {"--classes", "n", "--own", "", "--exclude", "0123", "--length", "4", "--pronounce", "0"},
     "Each password: 10.3 bits of entropy (guessing floor 10.3 bits)"},
};

INSTANTIATE_TEST_SUITE_P(Options, SiteRulesStrength, testing::ValuesIn(kStrengthCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct TRefusalCase {
    const char* name;
    std::vector<std::string> args;
    // Without the "KeyWr: " in front and the newline at the end, which the test adds for every
    // row.
    const char* message;

    friend void PrintTo(const TRefusalCase& row, std::ostream* out) { *out << row.name; }
};

class SiteRulesRefuses : public SiteRulesCommandLine,
                         public testing::WithParamInterface<TRefusalCase> {};

// A valid request for three passwords stands before the row's arguments, so the refusal can come
// only from what the row adds.
TEST_P(SiteRulesRefuses, WithOneLineAndExitTwo)
{
    std::vector<std::string> args{"--generate", "3"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const TProgramRun run = Run(args);
    EXPECT_EQ(run.Exit, 2);
    // Nothing may be printed before the refusal, not even a first password.
    EXPECT_EQ(run.Out, "");
    // Equality with the whole of stderr also rules out a second message.
    EXPECT_EQ(run.Err, std::string("KeyWr: ") + GetParam().message + '\n');
}

// Places count from 1 within the rules text: in "allowed: [a-z]" the bracket is character 10 and
// the dash 12. When two properties conflict, the place is not simply that of the later one: too
// small a maxlength is reported at maxlength, even where a required group follows it. Each
// required group needs a character of its own, so three groups do not fit in 2. The unreachable
// floors are the longest length times log2 10: 1024 numerals give 3401.7 bits, 12 give 39.9. A
// chosen class emptied by --exclude is refused even when another class still has characters.
const TRefusalCase kRefusals[] = {
    {"UnknownClass",
     {"--rules", "required: upper, digits"},
     "--rules: unknown class 'digits' (upper, lower, digit, special, ascii-printable, unicode or "
     "a set in [ ]) (at character 18)"},
    {"DashNotFirstInASet",
     {"--rules", "allowed: [a-z]"},
     "--rules: '-' may stand only first in a set (at character 12)"},
    {"SetNotClosed",
     {"--rules", "allowed: [abc"},
     "--rules: '[' is not closed by ']' (at character 10)"},
    {"ColonMissing",
     {"--rules", "minlength 8"},
     "--rules: ':' is missing after 'minlength' (at character 11)"},
    {"MinAboveMax",
     {"--rules", "maxlength: 8; minlength: 12"},
     "--rules: minlength is above maxlength 8 (at character 15)"},
    {"GroupsLongerThanMaxlength",
     {"--rules", "required: upper; required: lower; required: digit; maxlength: 2"},
     "--rules: the required groups need at least 3 characters (at character 52)"},
    {"ClassEmptiedByExclude",
     {"--rules", "required: upper; required: [#$]", "--exclude", "#$"},
     "--rules: --exclude leaves no character of '[#$]' (at character 28)"},
    {"LengthBelowMinlength",
     {"--rules", "minlength: 8", "--length", "6"},
     "--rules: the length 6 is outside what the rules allow, 8 to 1024 (at character 1)"},
    {"LengthAboveMaxlength",
     {"--rules", "minlength: 8; maxlength: 16", "--length", "20"},
     "--rules: the length 20 is outside what the rules allow, 8 to 16 (at character 15)"},
    {"MaxlengthOfZero",
     {"--rules", "maxlength: 0"},
     "--rules: maxlength must be at least 1 (at character 1)"},
    {"OneCharacterForTheGroups",
     {"--rules", "required: upper; maxlength: 1; required: digit"},
     "--rules: the required groups need at least 2 characters (at character 18)"},
    {"RulesWithClasses",
     {"--rules", "allowed: lower", "--classes", "ul"},
     "--rules takes the place of --classes; only --length, --exclude and --bits go with it"},
    {"RulesWithOwnSymbols",
     {"--rules", "allowed: lower", "--own", "#"},
     "--rules takes the place of --own; only --length, --exclude and --bits go with it"},
    {"RulesWithDubious",
     {"--exclude-dubious", "--rules", "allowed: lower"},
     "--rules takes the place of --exclude-dubious; only --length, --exclude and --bits go with "
     "it"},
    {"RulesWithPronounce",
     {"--rules", "allowed: lower", "--pronounce", "2"},
     "--rules takes the place of --pronounce; only --length, --exclude and --bits go with it"},
    {"RulesWithEveryClass",
     {"--rules", "allowed: lower", "--every-class"},
     "--rules takes the place of --every-class; only --length, --exclude and --bits go with it"},
    {"BitsWithLength",
     {"--bits", "60", "--length", "12"},
     "--bits chooses the length: it cannot be combined with --length"},
    {"BitsNotANumber",
     {"--bits", "80b"},
     "--bits takes a number of bits above 0, up to 10000, not '80b'"},
    {"BitsUnreachableByTheClasses",
     {"--bits", "4000", "--classes", "n", "--own", "", "--pronounce", "0"},
     "--bits 4000: no length up to 1024 reaches it; the best guessing floor is 3401.7 bits, at "
     "length 1024"},
    {"BitsUnreachableUnderTheRules",
     {"--bits", "80", "--rules", "allowed: digit; maxlength: 12"},
     "--bits 80: no length up to 12 reaches it; the best guessing floor is 39.9 bits, at length "
     "12"},
    {"WordsWithExclude",
     {"--words", "4", "--exclude", "abc"},
     "--words cannot be combined with --exclude"},
    {"WordsWithBits",
     {"--words", "4", "--bits", "60"},
     "--bits chooses the count of words: give --words without one"},
    {"WordsWithoutACount",
     {"--words", "--separator", "-"},
     "--words needs a count, or --bits to choose it"},
    {"WordsUnderRulesWithACountAndBits",
     {"--words", "3", "--rules", "allowed: lower", "--bits", "40"},
     "--bits chooses the count of words: give --words without one"},
    {"PhraseSeparatorForbidden",
     {"--words", "2", "--word-list", "en", "--rules", "allowed: lower", "--separator", " "},
     "no password can be made: the rules do not allow the separator ' ': give --separator one "
     "they allow"},
    {"PhraseCapitalWithCapitalizeNone",
     {"--words", "2", "--word-list", "en", "--rules", "required: upper; allowed: lower",
      "--capitalize", "none"},
     "no password can be made: the rules require upper, which --capitalize none never prints: "
     "use --capitalize first or random"},
    {"FourWordsInTwelve",
     {"--words", "4", "--word-list", "en", "--rules", "maxlength: 12"},
     "no password can be made: no phrase of 4 words fits the rules' lengths: the list makes "
     "phrases of 15 to 39 characters; give --words another count"},
    {"PhraseRulesMisread",
     {"--words", "2", "--word-list", "en", "--rules", "required: digits"},
     "--rules: unknown class 'digits' (upper, lower, digit, special, ascii-printable, unicode or "
     "a set in [ ]) (at character 11)"},
    {"WordsUnderRulesWithLength",
     {"--words", "2", "--rules", "allowed: lower", "--length", "12"},
     "--words cannot be combined with --length"},
    {"ExcludeEmptiesAChosenClass",
     {"--classes", "un", "--exclude", "0123456789"},
     "no password can be made: --exclude leaves no character of the numerals"},
    {"ExcludeLeavesNoVowel",
     {"--classes", "l", "--own", "", "--pronounce", "2", "--exclude", "aeiouy"},
     "no password can be made: --exclude leaves the pronounceable rules without the vowels or "
     "the non-vowels they need"},
};

INSTANTIATE_TEST_SUITE_P(Arguments, SiteRulesRefuses, testing::ValuesIn(kRefusals),
                         [](const auto& row) { return std::string(row.param.name); });

// The syntax passes over properties of other names, so a misspelt one changes the rules
// silently: the run goes on, and each is told on stderr with its place.
TEST_F(SiteRulesCommandLine, AnUnknownPropertyIsToldAndPassedOver)
{
    // The length 9 is the proof: had "maxlenght: 8" been taken as a maximum, 9 would lie outside
    // the rules and the run would end with exit 2.
    const TProgramRun run =
        Run({"--generate", "2", "--rules",
             "minlength: 8; maxlenght: 8; required: digit; Colour: red", "--length", "9"});
    EXPECT_EQ(run.Exit, 0);
    // One line for each unknown property, in the order they stand. The name is told in lower case,
    // "Colour" as 'colour', and its place is where the name begins: 15 and 46.
    EXPECT_EQ(run.Err, "KeyWr: --rules: unknown property 'maxlenght' passed over (at character "
                       "15)\n"
                       "KeyWr: --rules: unknown property 'colour' passed over (at character 46)\n");
    EXPECT_EQ(Lines(run.Out).size(), 2u);
}

TEST_F(SiteRulesCommandLine, HelpListsTheOptionsAndRefusalsSpeakTheLanguage)
{
    // Only the presence of the three options is checked, so the help text around them can change
    // freely.
    const TProgramRun help = Run({"--help"});
    for (const char* option : {"--rules <RULES>", "--exclude <CHARACTERS>", "--bits <B>"})
        EXPECT_NE(help.Out.find(option), std::string::npos) << option;

    // The same faulty set as in the table, told in the language of the locale passed to Run. The
    // place stays 12 and the exit code 2. The text is compared byte for byte, so this source has
    // to stay in UTF-8.
    const TProgramRun german = Run({"--generate", "--rules", "allowed: [a-z]"}, "de_DE.UTF-8");
    EXPECT_EQ(german.Exit, 2);
    EXPECT_EQ(german.Err, "KeyWr: --rules: „-“ darf in einer Menge nur als erstes Zeichen "
                          "stehen (bei Zeichen 12)\n");
    const TProgramRun french = Run({"--generate", "--rules", "allowed: [a-z]"}, "fr_FR.UTF-8");
    EXPECT_EQ(french.Exit, 2);
    EXPECT_EQ(french.Err, "KeyWr: --rules : « - » ne peut figurer qu'en tête d'un ensemble "
                          "(au caractère 12)\n");
}

}  // namespace
}  // namespace kw::test
