// SPDX-License-Identifier: MIT
// KeyWr with arguments, run as a process without a display and with a private settings folder
// holding a settings file of known options: what it prints, what it says on stderr, its exit
// code, and that the settings file is left as it was.
#include "tests/app/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace kw::test {
namespace {

namespace fs = std::filesystem;

// Upper case, numerals and the own symbol "#", ten characters, five passwords, level 1.
const char* const kStoredSettings = "[Settings]\n"
                                    "UpperCaseChecked=1\n"
                                    "LowerCaseChecked=0\n"
                                    "NumeralsChecked=1\n"
                                    "DubiousChecked=0\n"
                                    "LengthValue=10\n"
                                    "SpecialChecked=0\n"
                                    "OtherChecked=1\n"
                                    "OtherStringsValue=#\n"
                                    "PrononceChecked=1\n"
                                    "PrononceValue=1\n"
                                    "ShowPassword=0\n"
                                    "BannerClicked=0\n"
                                    "PasswordsQuantity=5\n";

// Vowels of the generator's rules, in the ASCII that these tests use.
bool IsVowel(char c)
{
    return std::string_view("eyuioaEYUIOA").find(c) != std::string_view::npos;
}

bool NeverThreeNonVowels(const std::string& line)
{
    for (std::size_t i = 2; i < line.size(); ++i) {
        if (!IsVowel(line[i]) && !IsVowel(line[i - 1]) && !IsVowel(line[i - 2]))
            return false;
    }
    return true;
}

bool Alternates(const std::string& line)
{
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (IsVowel(line[i]) == IsVowel(line[i - 1]))
            return false;
    }
    return true;
}

bool AnyLine(const std::string&)
{
    return true;
}

// Upper case, lower case, a numeral, a special symbol and the own "_" each at least once.
bool HoldsEveryClass(const std::string& line)
{
    const std::string_view kinds[] = {"QWERTYUIOPASDFGHJKLZXCVBNM", "qwertyuiopasdfghjklzxcvbnm",
                                      "0123456789", "~!@#$%^&*()-,.=+<>", "_"};
    return std::all_of(std::begin(kinds), std::end(kinds), [&line](std::string_view kind) {
        return line.find_first_of(kind) != std::string::npos;
    });
}

class CommandLine : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(m_Config / "Brindlewick");
        Store(kStoredSettings);
    }

    void TearDown() override
    {
        // Nothing was written to the settings folder: the one file is there, unchanged.
        std::ifstream in(SettingsFile());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), m_Stored);
        EXPECT_EQ(fs::last_write_time(SettingsFile()), m_Written);
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(m_Config), {}), 2);
    }

    TProgramRun Run(const std::vector<std::string>& args, std::size_t stopAfterLines = 0,
                    const char* stdoutFile = nullptr, const char* locale = nullptr) const
    {
        return RunProgram(KW_PROGRAM, args, m_Config.string(), stopAfterLines, stdoutFile, locale);
    }

    fs::path SettingsFile() const { return m_Config / "Brindlewick" / "KeyWr.ini"; }

    void Store(const std::string& settings)
    {
        std::ofstream(SettingsFile()) << settings;
        m_Stored = settings;
        m_Written = fs::last_write_time(SettingsFile());
    }

    // The known settings with one value replaced, e.g. Storing("LengthValue", "0").
    void Storing(const std::string& key, const std::string& value)
    {
        Store(std::regex_replace(kStoredSettings, std::regex("\\n" + key + "=[^\\n]*"),
                                 "\n" + key + "=" + value));
        ASSERT_NE(m_Stored, kStoredSettings) << key;
    }

private:
    CTestFolder m_Test{"keywright-cli"};
    const fs::path m_Config = m_Test.Path();
    std::string m_Stored;
    fs::file_time_type m_Written;
};

TEST_F(CommandLine, VersionAndHelp)
{
    const TProgramRun version = Run({"--version"});
    EXPECT_EQ(version.Exit, 0);
    EXPECT_EQ(version.Out, "Keywright 2.1\n");
    EXPECT_EQ(version.Err, "");

    const TProgramRun help = Run({"--help"});
    EXPECT_EQ(help.Exit, 0);
    EXPECT_EQ(help.Err, "");
    EXPECT_EQ(help.Out.rfind("Usage: KeyWr [options] [N]\n", 0), 0u) << help.Out;
    for (const char* option : {"--generate", "--strength", "--length <L>", "--classes <ulns>",
                               "--own <SYMBOLS>", "--exclude-dubious", "--pronounce <0|1|2>",
                               "--every-class", "-platform", "-display", "-style", "-session"})
        EXPECT_NE(help.Out.find(option), std::string::npos) << option;
    // Every exit code a script can meet, each on a line of its own.
    const std::size_t codes = help.Out.find("\nExit codes:\n");
    ASSERT_NE(codes, std::string::npos) << help.Out;
    for (const char* code : {"\n  0 ", "\n  1 ", "\n  2 ", "\n  3 ", "\n  4 "})
        EXPECT_NE(help.Out.find(code, codes), std::string::npos) << code;
}

// The help and the messages in the locale's language, Qt's part of the help included; the
// strength line stays the same in every locale, for scripts.
struct TLanguageCase {
    const char* locale;
    const char* usage;        // the help's first line, Qt's
    const char* description;  // the start of ours
    const char* exitCodes;    // the heading of the exit codes
    const char* nothingToDo;  // the refusal of options without --generate or --strength
    const char* classes;      // the refusal of --every-class with more classes than characters

    friend void PrintTo(const TLanguageCase& row, std::ostream* out) { *out << row.locale; }
};

const TLanguageCase kLanguageCases[] = {
    {"C", "Usage: KeyWr [options] [N]\n", "Keywright makes random passwords.", "\nExit codes:\n",
     "nothing to do: give --generate or --strength (see --help)",
     "--every-class asks for 3 classes, more than the length of 2"},
    {"en_US.UTF-8", "Usage: KeyWr [options] [N]\n", "Keywright makes random passwords.",
     "\nExit codes:\n", "nothing to do: give --generate or --strength (see --help)",
     "--every-class asks for 3 classes, more than the length of 2"},
    {"de_DE.UTF-8", "Aufruf: KeyWr [Optionen] [N]\n", "Keywright erzeugt Zufallspasswörter.",
     "\nExit-Codes:\n", "nichts zu tun: --generate oder --strength angeben (siehe --help)",
     "--every-class verlangt 3 Klassen, mehr als die Länge von 2"},
    {"fr_FR.UTF-8", "Utilisation : KeyWr [options] [N]\n",
     "Keywright crée des mots de passe aléatoires.", "\nCodes de sortie :\n",
     "rien à faire : indiquez --generate ou --strength (voir --help)",
     "--every-class demande 3 classes, plus que la longueur de 2"},
};

class CommandLineLanguage : public CommandLine,
                            public testing::WithParamInterface<TLanguageCase> {};

TEST_P(CommandLineLanguage, HelpAndMessagesInTheLocalesLanguage)
{
    const TLanguageCase& c = GetParam();
    const TProgramRun help = Run({"--help"}, 0, nullptr, c.locale);
    EXPECT_EQ(help.Exit, 0);
    EXPECT_EQ(help.Err, "");
    EXPECT_EQ(help.Out.rfind(c.usage, 0), 0u) << help.Out;
    EXPECT_NE(help.Out.find(c.description), std::string::npos) << help.Out;
    EXPECT_NE(help.Out.find(c.exitCodes), std::string::npos) << help.Out;

    const TProgramRun refused = Run({"--length", "8"}, 0, nullptr, c.locale);
    EXPECT_EQ(refused.Exit, 2);
    EXPECT_EQ(refused.Err, std::string("KeyWr: ") + c.nothingToDo + "\n");

    // A count in the text takes the language's plural.
    const TProgramRun plural =
        Run({"--strength", "--length", "2", "--classes", "uln", "--own", "", "--every-class"}, 0,
            nullptr, c.locale);
    EXPECT_EQ(plural.Exit, 2);
    EXPECT_NE(plural.Err.find(c.classes), std::string::npos) << plural.Err;

    const TProgramRun strength = Run({"--strength", "--length", "12"}, 0, nullptr, c.locale);
    EXPECT_EQ(strength.Exit, 0);
    EXPECT_TRUE(
        std::regex_match(strength.Out, std::regex("Each password: [0-9]+\\.[0-9] bits of entropy "
                                                  "\\(guessing floor [0-9]+\\.[0-9] bits\\)\n")))
        << strength.Out;
}

INSTANTIATE_TEST_SUITE_P(Locales, CommandLineLanguage, testing::ValuesIn(kLanguageCases),
                         [](const testing::TestParamInfo<TLanguageCase>& row) {
                             std::string name = row.param.locale;
                             return name.substr(0, name.find('.'));
                         });

struct TGenerateCase {
    const char* name;
    std::vector<std::string> args;
    std::size_t lines;
    const char* pattern;  // every line matches it whole
    bool (*rule)(const std::string&);

    friend void PrintTo(const TGenerateCase& row, std::ostream* out) { *out << row.name; }
};

class CommandLineGenerate : public CommandLine,
                            public testing::WithParamInterface<TGenerateCase> {};

TEST_P(CommandLineGenerate, PrintsDistinctPasswordsOfTheOptions)
{
    const TGenerateCase& c = GetParam();
    const TProgramRun run = Run(c.args);
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    EXPECT_EQ(lines.size(), c.lines);
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size());
    const std::regex pattern(c.pattern);
    for (const std::string& line : lines) {
        EXPECT_TRUE(std::regex_match(line, pattern)) << line;
        EXPECT_TRUE(c.rule(line)) << line;
    }
}

const TGenerateCase kGenerateCases[] = {
    {"StoredOptionsAndQuantity", {"--generate"}, 5, "[A-Z0-9#]{10}", NeverThreeNonVowels},
    {"Quantity", {"--generate", "7"}, 7, "[A-Z0-9#]{10}", NeverThreeNonVowels},
    {"QuantityAfterEquals", {"--generate=3"}, 3, "[A-Z0-9#]{10}", NeverThreeNonVowels},
    {"Length", {"--generate", "4", "--length", "31"}, 4, "[A-Z0-9#]{31}", NeverThreeNonVowels},
    {"ClassesReplaceStoredOnes",
     {"--classes", "l", "--generate", "3"},
     3,
     "[a-z#]{10}",
     NeverThreeNonVowels},
    {"EmptyOwnSymbolsTurnThemOff",
     {"--generate", "3", "--classes", "ns", "--own", "", "--pronounce", "0"},
     3,
     R"([0-9~!@#$%^&*()\-,.=+<>]{10})",
     AnyLine},
    {"ExcludeDubious",
     {"--generate", "4", "--classes", "uns", "--own", "", "--exclude-dubious", "--length", "40"},
     4,
     R"([A-HJ-NP-Z2-9~@#$%&*()\-=+<>]{40})",
     AnyLine},
    {"OwnSymbolsBeyondAscii",
     {"--generate", "3", "--classes", "", "--own", "\xC3\xA4 \xE2\x82\xAC,\xF0\x9F\x98\x80",
      "--length", "5"},
     3,
     "(\xC3\xA4|\xE2\x82\xAC|\xF0\x9F\x98\x80){5}",
     AnyLine},
    {"PronounceLevelTwo",
     {"--generate", "3", "--classes", "l", "--own", "", "--pronounce", "2"},
     3,
     "[a-z]{10}",
     Alternates},
    // Five classes in five characters: without the option only about one password in 240
    // would hold them all.
    {"EveryClass",
     {"--generate", "200", "--classes", "ulns", "--own", "_", "--pronounce", "0", "--length", "5",
      "--every-class"},
     200,
     R"([A-Za-z0-9~!@#$%^&*()\-,.=+<>_]{5})",
     HoldsEveryClass},
};

INSTANTIATE_TEST_SUITE_P(Options, CommandLineGenerate, testing::ValuesIn(kGenerateCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct TStrengthCase {
    const char* name;
    std::vector<std::string> args;
    const char* line;

    friend void PrintTo(const TStrengthCase& row, std::ostream* out) { *out << row.name; }
};

class CommandLineStrength : public CommandLine,
                            public testing::WithParamInterface<TStrengthCase> {};

TEST_P(CommandLineStrength, PrintsTheFiguresOfTheOptions)
{
    const TProgramRun run = Run(GetParam().args);
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, std::string(GetParam().line) + '\n');
}

// The stored pool has 37 entries, 6 of them vowels. Level 1, three characters: the third is one
// of the 6 vowels when the first two are non-vowels (chance (31/37)^2), else one of 37.
const TStrengthCase kStrengthCases[] = {
    {"StoredLevelOne",
     {"--strength", "--length", "3"},
     "Each password: 13.8 bits of entropy (guessing floor 13.0 bits)"},
    {"PronounceOff",
     {"--strength", "--length", "3", "--pronounce", "0"},
     "Each password: 15.6 bits of entropy (guessing floor 15.6 bits)"},
    {"Length",
     {"--strength", "--length", "20", "--pronounce", "0"},
     "Each password: 104.2 bits of entropy (guessing floor 104.2 bits)"},
    {"Classes",
     {"--strength", "--classes", "l", "--pronounce", "0"},
     "Each password: 47.5 bits of entropy (guessing floor 47.5 bits)"},
    {"PronounceTwo",
     {"--strength", "--classes", "l", "--own", "", "--pronounce", "2", "--length", "6"},
     "Each password: 21.5 bits of entropy (guessing floor 21.1 bits)"},
    // No letter class, so no pronounceable rule; "a" twice as likely as "b".
    {"OwnSymbols",
     {"--strength", "--classes", "", "--own", "aab"},
     "Each password: 9.2 bits of entropy (guessing floor 5.8 bits)"},
    {"ExcludeDubious",
     {"--strength", "--classes", "n", "--own", "", "--exclude-dubious", "--length", "1"},
     "Each password: 3.0 bits of entropy (guessing floor 3.0 bits)"},
    // log2(36^5 - 26^5 - 10^5): the passwords with a letter and a numeral, all equally likely.
    {"EveryClass",
     {"--strength", "--classes", "un", "--own", "", "--pronounce", "0", "--length", "5",
      "--every-class"},
     "Each password: 25.5 bits of entropy (guessing floor 25.5 bits)"},
    // Level 2, two characters of upper case and numerals: a vowel then a numeral (60 passwords,
    // each 1/36 * 1/30) or a numeral then a vowel (60, each 1/36 * 1/6), so 1/360 and 1/72 each
    // once restricted.
    {"EveryClassPronounceable",
     {"--strength", "--classes", "un", "--own", "", "--pronounce", "2", "--length", "2",
      "--every-class"},
     "Each password: 6.6 bits of entropy (guessing floor 6.2 bits)"},
};

INSTANTIATE_TEST_SUITE_P(Options, CommandLineStrength, testing::ValuesIn(kStrengthCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct TBadCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;

    friend void PrintTo(const TBadCase& row, std::ostream* out) { *out << row.name; }
};

class CommandLineRefuses : public CommandLine, public testing::WithParamInterface<TBadCase> {};

TEST_P(CommandLineRefuses, WithOneLineAndExitTwo)
{
    const TProgramRun run = Run(GetParam().args);
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, std::string("KeyWr: ") + GetParam().message + '\n');
}

const TBadCase kBadCases[] = {
    {"QuantityZero",
     {"--generate", "0"},
     "--generate takes a whole number from 1 to 100000, not '0'"},
    {"QuantityTooLarge",
     {"--generate", "100001"},
     "--generate takes a whole number from 1 to 100000, not '100001'"},
    {"QuantityNotANumber",
     {"--generate=5x"},
     "--generate takes a whole number from 1 to 100000, not '5x'"},
    {"QuantityNegative",
     {"--generate", "-5"},
     "--generate takes a whole number from 1 to 100000, not '-5'"},
    {"QuantityNegativeAfterEquals",
     {"--length", "6", "--generate=-5"},
     "--generate takes a whole number from 1 to 100000, not '-5'"},
    {"LengthZero",
     {"--generate", "--length", "0"},
     "--length takes a whole number from 1 to 1024, not '0'"},
    {"LengthTooLarge",
     {"--strength", "--length", "1025"},
     "--length takes a whole number from 1 to 1024, not '1025'"},
    {"LengthSigned",
     {"--generate", "--length=+8"},
     "--length takes a whole number from 1 to 1024, not '+8'"},
    {"LengthMissing", {"--generate", "--length"}, "Missing value after '--length'."},
    {"Classes",
     {"--generate", "--classes", "ulx"},
     "--classes takes letters from u, l, n and s, not 'ulx'"},
    {"Pronounce", {"--strength", "--pronounce", "3"}, "--pronounce takes 0, 1 or 2, not '3'"},
    {"PronounceEmpty", {"--strength", "--pronounce", ""}, "--pronounce takes 0, 1 or 2, not ''"},
    {"OwnControlCharacter",
     {"--generate", "--own", "a\tb"},
     "--own cannot hold control characters"},
    {"NotUtf8", {"--generate", "--own", "\xFF"}, "the arguments must be UTF-8"},
    {"UnknownOption",
     {"--generate", "--colour"},
     "Unknown option 'colour'. See --help for the options."},
    {"NothingToDo", {"--length", "8"}, "nothing to do: give --generate or --strength (see --help)"},
    {"BothModes", {"--generate", "--strength"}, "--generate and --strength cannot be combined"},
    {"CountWithoutGenerate", {"--strength", "5"}, "unexpected argument '5'"},
    {"TwoCounts", {"--generate", "5", "6"}, "unexpected argument '6'"},
    {"TwoCountsOneNegative", {"--generate", "5", "-6"}, "unexpected argument '-6'"},
    // Qt's window options are for the window alone.
    {"WindowOptionWithOwnOptions",
     {"-style", "fusion", "--generate"},
     "-style is an option of the window; it cannot be combined with the command line's options"},
    {"WindowOptionAfterOwnOptions",
     {"--strength", "--platform", "xcb"},
     "--platform is an option of the window; it cannot be combined with the command line's "
     "options"},
    {"WindowOptionWithoutItsValue", {"-display"}, "Missing value after '-display'."},
};

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineRefuses, testing::ValuesIn(kBadCases),
                         [](const auto& row) { return std::string(row.param.name); });

const char* const kCollisionWarning =
    "KeyWr: Too many collisions. Please adjust password settings: a) increase password length or "
    "password structure; b) decrease number of generated passwords.\n";

// Where a few passwords are nearly certain and the rest rare ("b" one own symbol in 10,001),
// redrawing repeats is bounded by the count: the run prints what it made and gives up.
TEST_F(CommandLine, CollisionsEndTheRunWithExitOne)
{
    const TProgramRun run =
        Run({"--generate", "1000", "--classes", "", "--own", std::string(10000, 'a') + "b",
             "--pronounce", "0", "--length", "12"});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Err, kCollisionWarning);
    const std::vector<std::string> lines = Lines(run.Out);
    EXPECT_GE(lines.size(), 1u);
    EXPECT_LT(lines.size(), 1000u);
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size());
    for (const std::string& line : lines)
        EXPECT_TRUE(std::regex_match(line, std::regex("[ab]{12}"))) << line;
}

// Ten one-digit passwords are every digit once; eleven cannot be distinct and are refused
// before any is printed, with the count. The same for site rules and every class.
TEST_F(CommandLine, SmallSpacesGiveEveryPasswordOrAreRefused)
{
    const std::vector<std::string> digits{"--classes",   "n", "--own",    "",
                                          "--pronounce", "0", "--length", "1"};
    auto with = [](std::vector<std::string> args, std::vector<std::string> more) {
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    for (int round = 0; round < 20; ++round) {
        const TProgramRun run = Run(with(digits, {"--generate", "10"}));
        ASSERT_EQ(run.Exit, 0) << run.Err;
        const std::vector<std::string> lines = Lines(run.Out);
        ASSERT_EQ(std::set<std::string>(lines.begin(), lines.end()),
                  (std::set<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    }
    struct TTooManyCase {
        const char* rule;
        std::vector<std::string> args;
        const char* says;
    };
    const TTooManyCase cases[] = {
        {"eleven digits", with(digits, {"--generate", "11"}),
         "KeyWr: --generate 11 asks for more passwords than the 10 different ones these options "
         "can make\n"},
        {"site rules",
         {"--generate", "5", "--rules", "minlength: 2; maxlength: 2; allowed: [ab]"},
         "KeyWr: --generate 5 asks for more passwords than the 4 different ones these options "
         "can make\n"},
        {"every class",
         {"--generate", "521", "--classes", "un", "--own", "", "--pronounce", "0", "--length", "2",
          "--every-class"},
         "KeyWr: --generate 521 asks for more passwords than the 520 different ones these "
         "options can make\n"},
    };
    for (const TTooManyCase& c : cases) {
        SCOPED_TRACE(c.rule);
        const TProgramRun run = Run(c.args);
        EXPECT_EQ(run.Exit, 2);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, c.says);
    }
    const TProgramRun rules =
        Run({"--generate", "4", "--rules", "minlength: 2; maxlength: 2; allowed: [ab]"});
    ASSERT_EQ(rules.Exit, 0) << rules.Err;
    const std::vector<std::string> lines = Lines(rules.Out);
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()),
              (std::set<std::string>{"aa", "ab", "ba", "bb"}));
}

struct TNoPasswordCase {
    const char* name;
    std::vector<std::string> args;
    const char* cause;

    friend void PrintTo(const TNoPasswordCase& row, std::ostream* out) { *out << row.name; }
};

class CommandLineMakesNoPassword : public CommandLine,
                                   public testing::WithParamInterface<TNoPasswordCase> {};

// Where the dialog lists the generator's error text or nothing, the command line prints no
// stand-in for a password that a script could take for one: it refuses, naming the cause.
TEST_P(CommandLineMakesNoPassword, RefusesWithTheCause)
{
    for (const std::vector<std::string>& mode :
         {std::vector<std::string>{"--generate", "3"}, std::vector<std::string>{"--strength"}}) {
        std::vector<std::string> args = mode;
        args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
        const TProgramRun run = Run(args);
        EXPECT_EQ(run.Exit, 2) << mode[0];
        EXPECT_EQ(run.Out, "") << mode[0];
        EXPECT_EQ(run.Err,
                  std::string("KeyWr: no password can be made: ") + GetParam().cause + '\n')
            << mode[0];
    }
}

const char* const kNoSource =
    "no character class is chosen and there are no own symbols (see --classes and --own)";

const TNoPasswordCase kNoPasswordCases[] = {
    {"NoClass", {"--classes", "", "--own", ""}, kNoSource},
    {"OnlyTheDubiousExclusion", {"--classes", "", "--own", "", "--exclude-dubious"}, kNoSource},
    {"OwnSymbolsOnlySpacesAndCommas",
     {"--classes", "", "--own", " ,, ,"},
     "the own symbols are all left out (spaces, commas and control characters are never drawn) "
     "and no character class is chosen"},
    {"OwnSymbolsAllDubious",
     {"--classes", "", "--own", "!1Il0Oo^.", "--exclude-dubious"},
     "every symbol to draw from is easily confused, and easily confused symbols are left out"},
    {"EveryClassLongerThanTheLength",
     {"--classes", "ulns", "--own", "", "--length", "3", "--every-class"},
     "--every-class asks for 4 classes, more than the length of 3"},
    {"EveryClassWithAllOwnSymbolsLeftOut",
     {"--classes", "ul", "--own", "0O", "--exclude-dubious", "--every-class"},
     "--every-class asks for an own symbol, and every own symbol is easily confused and left out"},
    // Alternating, four characters have two non-vowels for a numeral, a symbol and the own "?".
    {"EveryClassBeyondThePronounceableRules",
     {"--classes", "uns", "--own", "?", "--pronounce", "2", "--length", "4", "--every-class"},
     "with these options no password can hold every class that --every-class asks for (see "
     "--pronounce and --length)"},
};

INSTANTIATE_TEST_SUITE_P(Options, CommandLineMakesNoPassword, testing::ValuesIn(kNoPasswordCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A settings file edited by hand can hold a length or quantity of 0 that the boxes never
// allow: refused with the option that mends it, which then works.
TEST_F(CommandLine, StoredLengthOrQuantityOfZeroIsRefused)
{
    Storing("LengthValue", "0");
    for (const char* mode : {"--generate", "--strength"}) {
        const TProgramRun run = Run({mode});
        EXPECT_EQ(run.Exit, 2) << mode;
        EXPECT_EQ(run.Out, "") << mode;
        EXPECT_EQ(run.Err,
                  "KeyWr: no password can be made: the stored length is 0 (give --length)\n")
            << mode;
        EXPECT_EQ(Run({mode, "--length", "4"}).Exit, 0) << mode;
    }

    Storing("PasswordsQuantity", "0");
    const TProgramRun run = Run({"--generate"});
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "KeyWr: no password can be made: the stored quantity is 0 (give the count "
                       "after --generate)\n");
    EXPECT_EQ(Lines(Run({"--generate", "2"}).Out).size(), 2u);
    EXPECT_EQ(Run({"--strength"}).Exit, 0);
}

// With all but one own symbol excluded as dubious, the generator gives up on nearly every
// attempt and returns its error text; the command line prints only the password.
TEST_F(CommandLine, GivingUpIsNotPrintedAsAPassword)
{
    const TProgramRun run =
        Run({"--generate", "1", "--classes", "", "--own", std::string(120000, '!') + "a",
             "--exclude-dubious", "--length", "1"});
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, "a\n");
}

// The command line needs Qt Core alone: a run loads neither Qt Gui nor Widgets, nor what they
// pull in, which cost most of a short run's time.
TEST_F(CommandLine, LoadsNoGuiLibrary)
{
    ::setenv("LD_DEBUG", "libs", 1);
    const TProgramRun run = Run({"--generate", "1"});
    ::unsetenv("LD_DEBUG");
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(Lines(run.Out).size(), 1u);
    ASSERT_NE(run.Err.find("calling init: "), std::string::npos) << "no library list";
    EXPECT_NE(run.Err.find("libQt6Core.so"), std::string::npos);
    for (const char* gui : {"libQt6Gui", "libQt6Widgets", "libQt6DBus", "libxcb", "libX11", "libGL",
                            "libEGL", "libwayland", "libfontconfig", "libfreetype"})
        EXPECT_EQ(run.Err.find(gui), std::string::npos) << gui;
}

// `KeyWr --generate 100000 | head -1`: the reader goes after one line and KeyWr ends at once,
// quietly and successfully, not killed by SIGPIPE.
TEST_F(CommandLine, ClosedOutputEndsQuietly)
{
    const TProgramRun run = Run({"--generate", "100000", "--length", "16", "--classes", "ulns"}, 1);
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_FALSE(run.Out.empty());
}

// Output that cannot be written (a full disk) is an error whatever was asked for, not a
// silent success, with a code of its own apart from the collisions'.
TEST_F(CommandLine, UnwritableOutputEndsWithExitThree)
{
    const std::pair<std::vector<std::string>, const char*> asked[] = {
        {{"--generate", "5"}, "passwords"},
        {{"--strength"}, "strength"},
        {{"--version"}, "version"},
        {{"--help"}, "help"},
    };
    for (const auto& [args, what] : asked) {
        const TProgramRun run = Run(args, 0, "/dev/full");
        EXPECT_EQ(run.Exit, 3) << args[0];
        EXPECT_TRUE(run.Err.starts_with(std::string("KeyWr: cannot write the ") + what + ": "))
            << run.Err;
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    }
}

// Over ssh, with no display: the window, asked for with no arguments or with Qt's window
// options only, ends with one line and its own code, not with Qt's abort.
// The line is in the user's language.
TEST_F(CommandLine, WindowWithoutADisplayEndsWithOneLine)
{
    const std::string both = "KeyWr: no display to open the window on (DISPLAY and "
                             "WAYLAND_DISPLAY are unset); see KeyWr --help for the command line\n";
    const struct {
        std::vector<std::string> args;
        const char* locale;
        std::string err;
    } rows[] = {
        {{}, "C", both},
        {{"-style", "fusion"}, "C", both},
        {{"--platform", "xcb", "-reverse"},
         "C",
         "KeyWr: no display to open the window on (DISPLAY is unset); see KeyWr --help for the "
         "command line\n"},
        {{},
         "de_DE.UTF-8",
         "KeyWr: keine Anzeige, auf der sich das Fenster öffnen ließe (DISPLAY und WAYLAND_DISPLAY "
         "sind nicht gesetzt); siehe KeyWr --help für die Befehlszeile\n"},
        {{"-platform", "xcb"},
         "fr_FR.UTF-8",
         "KeyWr: aucun affichage sur lequel ouvrir la fenêtre (DISPLAY n'est pas défini) ; voir "
         "KeyWr --help pour la ligne de commande\n"},
    };
    for (const auto& row : rows) {
        const TProgramRun run = Run(row.args, 0, nullptr, row.locale);
        EXPECT_EQ(run.Exit, 4) << row.locale << " " << row.args.size();
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, row.err);
    }
}

// The program file carries no window: a copy without the window's library beside it, asked for
// the window, says so in one line and ends with exit 5, while its command line still works.
TEST_F(CommandLine, WindowWithoutItsLibraryEndsWithExitFive)
{
    const fs::path folder =
        fs::temp_directory_path() / ("keywright-copy." + std::to_string(::getpid()));
    fs::create_directories(folder / "bin");
    const fs::path copy = folder / "bin" / "KeyWr";
    fs::copy_file(KW_PROGRAM, copy);

    const TProgramRun window =
        RunProgram(copy.string(), {"-platform", "offscreen"}, (folder / "config").string());
    const TProgramRun line = RunProgram(copy.string(), {"--generate", "1", "--length", "8"},
                                        (folder / "config").string());
    fs::remove_all(folder);

    if (fs::exists(KW_WINDOW_LIBRARY_INSTALLED))
        GTEST_SKIP() << "an installed window library would be found: "
                     << KW_WINDOW_LIBRARY_INSTALLED;
    EXPECT_EQ(window.Exit, 5);
    EXPECT_EQ(window.Out, "");
    EXPECT_EQ(window.Err.rfind("KeyWr: cannot load the window's library: not found at ", 0), 0u)
        << window.Err;
    EXPECT_EQ(std::count(window.Err.begin(), window.Err.end(), '\n'), 1);
    EXPECT_EQ(line.Exit, 0);
    EXPECT_EQ(Lines(line.Out).size(), 1u);
}

}  // namespace
}  // namespace kw::test
