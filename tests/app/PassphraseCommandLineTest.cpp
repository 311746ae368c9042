// SPDX-License-Identifier: MIT
// KeyWr --words, run as a process without a display, on Debian's word lists where the user meets
// them and on files of its own: what it prints, its figures, and what it refuses.
#include "tests/app/ProgramRun.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kw::test {
namespace {

namespace fs = std::filesystem;

// Runs the built program once per table row and compares its exit code, output and error text with
// expectations worked out here. The Debian lists below are read a second time, independently of
// the program, so that each printed word can be looked up; the tests name these lists to the
// program only by locale or as en, de and fr. Word files for the other rows are written into the
// test's folder before the run that reads them. Entropy figures are recomputed from the number of
// equally likely choices, and refused runs must leave standard output empty.
const char* const kEnglishList = "/usr/lib/python3/dist-packages/diceware/wordlists/"
                                 "wordlist_en_eff.txt";
const char* const kGermanList = "/usr/lib/python3/dist-packages/diceware/wordlists/"
                                "wordlist_de.txt";
const char* const kFrenchList = "/usr/share/dict/french";

// Keeps empty pieces, so n separators always give n + 1 parts: "a  b" split at one blank gives
// "a", "" and "b", and a doubled separator shows up as a wrong word count. The separator must not
// be empty, since find would then match at the same place forever.
std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (std::size_t next; (next = text.find(separator, at)) != std::string::npos;) {
        parts.push_back(text.substr(at, next - at));
        at = next + separator.size();
    }
    // The tail after the last separator, or the whole text when there is none.
    parts.push_back(text.substr(at));
    return parts;
}

// The words of a Debian list as it lies on disk: the last field of each line.
std::set<std::string> DebianWords(const char* path)
{
    std::set<std::string> words;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // Some lists put a dice number before the word: "11111 abacus" gives "abacus", while a
        // line without a blank or tab is taken whole.
        const std::size_t space = line.find_last_of(" \t");
        words.insert(space == std::string::npos ? line : line.substr(space + 1));
    }
    return words;
}

// Each test gets a folder of its own, holding the word files it writes and the config folder
// passed to its runs.
class Passphrases : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test's body, so a missing list is reported by
    // its path and not as a string of unknown words.
    void SetUp() override
    {
        fs::create_directories(m_Folder / "config");
        for (const char* list : {kEnglishList, kGermanList, kFrenchList})
            ASSERT_TRUE(fs::is_regular_file(list)) << list << ": run scripts/install-deps.sh";
    }

    // Runs of one test share the same config folder. The default locale names no language, and
    // with it the program falls back to the English list.
    TProgramRun Run(const std::vector<std::string>& args, const char* locale = "C.UTF-8") const
    {
        return RunProgram(KW_PROGRAM, args, (m_Folder / "config").string(), 0, nullptr, locale);
    }

    // A file of the test's own in the test's folder.
    std::string File(const std::string& name, const std::string& text) const
    {
        // Binary mode keeps the bytes as given, which the rows with a byte order mark, CRLF or
        // invalid UTF-8 rely on. The stream is a temporary, so the file is flushed and closed
        // before its path is returned and the program opens it.
        const fs::path path = m_Folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // Must stay declared before m_Folder, which is initialised from it: members are initialised in
    // the order of their declaration.
    CTestFolder m_Test{"keywright-words"};
    const fs::path m_Folder = m_Test.Path();
};

// "w0000\n" ... "w1023\n": count distinct words.
std::string NumberedWords(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        char word[16];
        // Padding to four digits makes all words equally long up to a count of 10000. Numbering
        // starts at 0 on each call, so joining two results repeats words: that is how the tests
        // make duplicates.
        std::snprintf(word, sizeof word, "w%04d\n", i);
        text += word;
    }
    return text;
}

// Passes no --word-list, so the locale alone decides which list the words come from.
TEST_F(Passphrases, TheListOfTheUsersLanguageByDefault)
{
    struct TLanguageCase {
        const char* rule;
        const char* locale;
        const char* list;
    };
    const TLanguageCase cases[] = {
        {"English without a list of the language", "C.UTF-8", kEnglishList},
        {"German", "de_DE.UTF-8", kGermanList},
        {"French", "fr_FR.UTF-8", kFrenchList},
    };
    for (const TLanguageCase& c : cases) {
        SCOPED_TRACE(c.rule);
        const TProgramRun run = Run({"--generate", "50", "--words", "6"}, c.locale);
        // A fatal check ends the whole test, leaving the later rows unrun; the EXPECT checks let
        // them go on.
        ASSERT_EQ(run.Exit, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
        const std::set<std::string> list = DebianWords(c.list);
        const std::vector<std::string> lines = Lines(run.Out);
        ASSERT_EQ(lines.size(), 50u);
        EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), 50u) << "distinct within the run";
        for (const std::string& line : lines) {
            const std::vector<std::string> words = Split(line, " ");
            ASSERT_EQ(words.size(), 6u) << line;
            for (const std::string& word : words)
                EXPECT_TRUE(list.count(word)) << word << " of " << line;
        }
    }
}

// Checks the shape by undoing it: the numeral and symbol are taken out, the rest is split at the
// separator, capitals are lowered, and what remains must be words of the English list.
TEST_F(Passphrases, WordOptionsShapeEachPhrase)
{
    const std::set<std::string> english = DebianWords(kEnglishList);
    struct TShapeCase {
        const char* rule;
        std::vector<std::string> args;
        std::string separator;
        bool capitals;
        bool numeralAndSymbol;
    };
    const TShapeCase cases[] = {
        {"no separator (the EFF list is prefix-free)", {"--separator", ""}, "", false, false},
        {"a separator of several characters", {"--separator", " + "}, " + ", false, false},
        {"a separator given with =", {"--separator=_"}, "_", false, false},
        {"capitals", {"--capitalize", "first"}, " ", true, false},
        {"a numeral and a symbol after words", {"--every-class"}, " ", false, true},
    };
    for (const TShapeCase& c : cases) {
        SCOPED_TRACE(c.rule);
        // The list is named, so these rows do not depend on the locale; the row's own options
        // follow the common ones.
        std::vector<std::string> args{"--generate", "30", "--words", "4", "--word-list", "en"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const TProgramRun run = Run(args);
        ASSERT_EQ(run.Exit, 0) << run.Err;
        for (const std::string& line : Lines(run.Out)) {
            std::string plain;
            int numerals = 0;
            int symbols = 0;
            for (const char ch : line) {
                // Characters are taken out only in the --every-class row. Elsewhere they must stay
                // in the text: the "+" of the separator " + " is also in the symbol set, and
                // removing it would break the split.
                if (c.numeralAndSymbol && ch >= '0' && ch <= '9')
                    ++numerals;
                // Less "-", which EFF words hold and so is never drawn.
                else if (c.numeralAndSymbol &&
                         std::string_view("~!@#$%^&*(),.=+<>").find(ch) != std::string_view::npos)
                    ++symbols;
                else
                    plain += ch;
            }
            if (c.numeralAndSymbol) {
                EXPECT_EQ(numerals, 1) << line;
                EXPECT_EQ(symbols, 1) << line;
            }
            if (c.separator.empty())
                continue;  // the words' bounds are not in the text
            const std::vector<std::string> words = Split(plain, c.separator);
            ASSERT_EQ(words.size(), 4u) << line;
            for (std::string word : words) {
                // The list holds the words in lower case, so "Apple" has to become "apple" before
                // the lookup. The loop copies each word because of this change.
                if (c.capitals) {
                    EXPECT_TRUE(word[0] >= 'A' && word[0] <= 'Z') << line;
                    word[0] = static_cast<char>(word[0] - 'A' + 'a');
                }
                EXPECT_TRUE(english.count(word)) << word << " of " << line;
            }
        }
    }
}

TEST_F(Passphrases, StrengthIsExact)
{
    // The byte order mark, the "#" line, the blank lines and the 100 repeated words must not
    // count: 2048 distinct words give 11 bits each, 33.0 for three. Counting the repeats would
    // give 2148 words and 33.2 bits.
    const std::string file = File("words.txt", "\xEF\xBB\xBF# mine\r\n" + NumberedWords(2048) +
                                                   NumberedWords(100) + "\n\n");
    std::string digits;
    // The numbers 10000 to 12047: 2048 distinct words of equal length without a letter to
    // capitalise.
    for (int i = 0; i < 2048; ++i)
        digits += std::to_string(10000 + i) + "\n";
    const std::string numerals = File("numerals.txt", digits);
    struct TFigureCase {
        const char* rule;
        std::vector<std::string> args;
        double bits;
    };
    // Bits add up over independent choices. Six words give 6 x 12.925 = 77.5; a coin for each word
    // adds 6. With --every-class the numeral and the symbol each go after one of six words, hence
    // log2(6) twice, and are drawn from 10 numerals and 17 symbols: 90.1 in all.
    const TFigureCase cases[] = {
        {"6 words of 7,776", {"--words", "6"}, 6 * std::log2(7776.0)},
        {"a coin a word", {"--words", "6", "--capitalize", "random"}, 6 * std::log2(7776.0) + 6},
        // The EFF list holds "-", so 17 special symbols remain.
        {"a numeral and a symbol after words",
         {"--words", "6", "--every-class"},
         6 * std::log2(7776.0) + 2 * std::log2(6.0) + std::log2(10.0 * 17)},
        {"German", {"--words", "5", "--word-list", "de"}, 5 * std::log2(7776.0)},
        {"French, 346,205 words", {"--words", "4", "--word-list", "fr"}, 4 * std::log2(346205.0)},
        {"a file: its distinct words count",
         {"--words", "3", "--word-list", file},
         3 * std::log2(2048.0)},
        {"a file's words capitalised",
         {"--words", "2", "--word-list", file, "--capitalize", "random"},
         2 * std::log2(2048.0) + 2},
        // Words of numerals have no letter: the coin changes nothing and adds nothing.
        {"a coin that prints nothing",
         {"--words", "3", "--word-list", numerals, "--capitalize", "random"},
         3 * std::log2(2048.0)},
    };
    for (const TFigureCase& c : cases) {
        SCOPED_TRACE(c.rule);
        std::vector<std::string> args{"--strength"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const TProgramRun run = Run(args);
        ASSERT_EQ(run.Exit, 0) << run.Err;
        char expected[128];
        // Both figures are filled from the same number: in these rows the guessing floor equals
        // the entropy. The comparison is of printed text, so it is exact to one decimal.
        std::snprintf(expected, sizeof expected,
                      "Each password: %.1f bits of entropy (guessing floor %.1f bits)\n", c.bits,
                      c.bits);
        EXPECT_EQ(run.Out, expected);
    }
}

// Without a count, --bits chooses the fewest words that reach it: the EFF list gives 12.9 bits
// a word, so 60 bits take 5 words (4 give 51.7); --every-class adds enough for 4 to do.
TEST_F(Passphrases, BitsChooseTheFewestWordsThatReachThem)
{
    // "Words N:" is expected only where the program chose the count. With every class, four words
    // give 51.7 + 2 x log2(4) + log2(170) = 63.1 bits, while three would stop at about 49.4.
    const struct {
        const char* Rule;
        std::vector<std::string> Args;
        const char* Out;
    } rows[] = {
        {"five words reach 60 bits",
         {"--strength", "--words", "--bits", "60", "--word-list", "en"},
         "Words 5: Each password: 64.6 bits of entropy (guessing floor 64.6 bits)\n"},
        {"the count of the fewest is the count given",
         {"--strength", "--words", "5", "--word-list", "en"},
         "Each password: 64.6 bits of entropy (guessing floor 64.6 bits)\n"},
        {"with every class, four",
         {"--strength", "--every-class", "--words", "--bits", "60", "--word-list", "en"},
         "Words 4: Each password: 63.1 bits of entropy (guessing floor 63.1 bits)\n"},
    };
    for (const auto& row : rows) {
        const TProgramRun run = Run(row.Args);
        EXPECT_EQ(run.Exit, 0) << row.Rule << ": " << run.Err;
        EXPECT_EQ(run.Out, row.Out) << row.Rule;
    }
    const TProgramRun phrases =
        Run({"--generate", "3", "--words", "--bits", "60", "--word-list", "en"});
    ASSERT_EQ(phrases.Exit, 0) << phrases.Err;
    // Four blanks stand between five words, the same count that --strength reports for 60 bits.
    for (const std::string& line : Lines(phrases.Out))
        EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 4) << line;
    // The stored options keep the target of 60 bits and not the count of 5 it leads to now.
    const TProgramRun saved = Run({"--save-preset", "b", "--words", "--bits", "60"});
    EXPECT_EQ(saved.Out, "Preset b stored: --words --bits 60\n");
}

TEST_F(Passphrases, RefusalsSayWhyOnOneLineAndPrintNothing)
{
    // Opening a FIFO for reading normally blocks until a writer opens it. Nothing writes to this
    // one, so a program that simply opened it would hang the test.
    const std::string fifo = (m_Folder / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = File("huge", "x");
    // Grows the one-byte file to 33 MiB, just past the limit of 32, without writing that much text
    // from here.
    fs::resize_file(huge, 33 * 1024 * 1024);
    const std::string allNumerals = File("numerals", NumberedWords(1100) + "0123456789\n");
    struct TRefusalCase {
        const char* rule;
        std::vector<std::string> args;
        int exit;
        std::string says;
    };
    // In these rows exit code 3 goes with a path that cannot be read or is no regular file, and 2
    // with bad options or contents. Lists of 1100 words clear the minimum of 1024, so that another
    // rule has to refuse them. For the megabyte row, 63 separators of 16700 characters already
    // make 1,052,100. The PARAGRAPH SEPARATOR literal is split before "b" because the hex escape
    // would otherwise take in that letter.
    const TRefusalCase cases[] = {
        {"no words", {"--words", "0"}, 2, "--words takes a whole number from 1 to 64, not '0'"},
        {"too many words", {"--words", "65"}, 2, "from 1 to 64"},
        {"a word option without --words", {"--separator", "-"}, 2, "--separator needs --words"},
        {"words and characters",
         {"--words", "3", "--length", "9"},
         2,
         "--words cannot be combined with --length"},
        {"an unknown capitalisation",
         {"--words", "3", "--capitalize", "upper"},
         2,
         "--capitalize takes none, first or random, not 'upper'"},
        {"a control character in the separator",
         {"--words", "3", "--separator", "\t"},
         2,
         "--separator cannot hold control characters"},
        {"a LINE SEPARATOR in the separator",
         {"--words", "3", "--separator", "-\xE2\x80\xA8-"},
         2,
         "--separator cannot hold control characters"},
        {"a phrase past a megabyte",
         {"--words", "64", "--word-list", File("short", NumberedWords(1100)), "--separator",
          std::string(16700, '-')},
         2,
         "would pass 1048576 characters"},
        {"a missing file",
         {"--words", "3", "--word-list", (m_Folder / "none").string()},
         3,
         "No such file or directory"},
        {"a file named like a list needs ./",
         {"--words", "3", "--word-list", "./en"},
         3,
         "cannot read the word list ./en"},
        {"a folder",
         {"--words", "3", "--word-list", m_Folder.string()},
         3,
         "is not a regular file"},
        {"a FIFO, refused without waiting for a writer",
         {"--words", "3", "--word-list", fifo},
         3,
         "is not a regular file"},
        {"a huge file", {"--words", "3", "--word-list", huge}, 2, "is larger than 32 MiB"},
        {"Latin-1",
         {"--words", "3", "--word-list", File("latin1", "apple\ncaf\xE9\n")},
         2,
         "is not UTF-8 text (line 2)"},
        {"a list's name mistyped",
         {"--words", "3", "--word-list", "es"},
         2,
         "no word list is named 'es': the names are en, de, fr, and ./es names a file"},
        {"a control character in a word",
         {"--words", "3", "--word-list", File("tab", "ap\tple\n")},
         2,
         "holds a control character in line 1"},
        {"a PARAGRAPH SEPARATOR in a word",
         {"--words", "3", "--word-list",
          File("paragraph", NumberedWords(1100) + "a\xE2\x80\xA9"
                                                  "b\n")},
         2,
         "holds a control character in line 1101"},
        {"too few distinct words",
         {"--words", "3", "--word-list", File("few", NumberedWords(1023) + NumberedWords(1023))},
         2,
         "has 1023 distinct words; at least 1024 are needed"},
        {"French words joined without a separator",
         {"--words", "3", "--word-list", "fr", "--separator", ""},
         2,
         "choose a separator that no word holds"},
        {"a separator inside words",
         {"--words", "3", "--word-list", File("hyphens", NumberedWords(1100) + "w0001-w0002\n"),
          "--separator", "-"},
         2,
         "the word 'w0001-w0002' holds the separator '-'"},
        {"every numeral in the words",
         {"--words", "3", "--word-list", allNumerals, "--every-class"},
         2,
         "hold every numeral"},
    };
    for (const TRefusalCase& c : cases) {
        SCOPED_TRACE(c.rule);
        // Both actions must refuse alike, so a figure is never given for options that could not
        // generate.
        for (const char* action : {"--generate", "--strength"}) {
            std::vector<std::string> args{action};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const TProgramRun run = Run(args);
            EXPECT_EQ(run.Exit, c.exit) << run.Err;
            EXPECT_EQ(run.Out, "");
            EXPECT_NE(run.Err.find(c.says), std::string::npos) << run.Err;
            // The first newline must be the last character. With empty error text both sides would
            // wrap to the same largest value and agree; the check above rules that case out.
            EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << "one line: " << run.Err;
        }
    }
}

// A list of 1,024 words makes 1,024 one-word phrases: asked for all, the run prints each once;
// asked for one more, it is refused before printing any.
TEST_F(Passphrases, OneWordPhrasesGiveEveryWordOnceOrAreRefused)
{
    const std::string list = File("words", NumberedWords(1024));
    const TProgramRun all = Run({"--generate", "1024", "--words", "1", "--word-list", list});
    ASSERT_EQ(all.Exit, 0) << all.Err;
    const std::vector<std::string> lines = Lines(all.Out);
    const std::vector<std::string> words = Lines(NumberedWords(1024));
    // Equal sets show that each word was printed and nothing else was; the line count below then
    // shows that none came twice.
    EXPECT_EQ(std::set(lines.begin(), lines.end()), std::set(words.begin(), words.end()));
    EXPECT_EQ(lines.size(), 1024u);

    // One phrase more than exist: distinct output is impossible, and the empty output shows that
    // the refusal comes before the first phrase, not after the 1024th.
    const TProgramRun more = Run({"--generate", "1025", "--words", "1", "--word-list", list});
    EXPECT_EQ(more.Exit, 2);
    EXPECT_EQ(more.Out, "");
    EXPECT_EQ(more.Err, "KeyWr: --generate 1025 asks for more passwords than the 1024 different "
                        "ones these options can make\n");
}

}  // namespace
}  // namespace kw::test
