// SPDX-License-Identifier: MIT
// The command line's word lists by name, and the Unicode services it hands the generator.
#include "cli/WordListChoice.h"
#include "cli/ExitCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

// Covers the steps from a word list argument to usable words. ChooseWordList turns the argument
// into a name, a package and a path; ReadChosenWordList reports a list that is missing;
// CapitalizeFirstLetter and NormalizeNfc work on the UTF-16 words. Names match exactly, so "EN"
// and "./en" are plain paths with no name or package, and the latter form still reaches a file
// called en.
TEST(WordListChoice, NamesAreDebiansListsAndAnythingElseAFile)
{
    struct TNameCase {
        const char* argument;
        const char* name;
        const char* package;
        const char* path;
    };
    const TNameCase cases[] = {
        {"en", "en", "diceware",
         "/usr/lib/python3/dist-packages/diceware/wordlists/wordlist_en_eff.txt"},
        {"de", "de", "diceware",
         "/usr/lib/python3/dist-packages/diceware/wordlists/wordlist_de.txt"},
        {"fr", "fr", "wfrench", "/usr/share/dict/french"},
        {"./en", "", "", "./en"},
        {"EN", "", "", "EN"},
        {"/tmp/words.txt", "", "", "/tmp/words.txt"},
    };
    for (const TNameCase& c : cases) {
        SCOPED_TRACE(c.argument);
        const TWordListChoice choice = ChooseWordList(QString::fromUtf8(c.argument));
        EXPECT_EQ(choice.Name, QString::fromUtf8(c.name));
        EXPECT_EQ(choice.Package, QString::fromUtf8(c.package));
        EXPECT_EQ(choice.Path, QString::fromUtf8(c.path));
    }
}

TEST(WordListChoice, AMissingNamedListNamesItsPackage)
{
    TWords words;
    testing::internal::CaptureStderr();
    // The choice is built by hand with a path that does not exist, so the result does not depend
    // on the lists installed on the machine.
    const std::optional<int> exit = ReadChosenWordList(
        {QStringLiteral("fr"), QStringLiteral("/nonexistent/french"), QStringLiteral("wfrench")},
        words);
    const std::string said = testing::internal::GetCapturedStderr();
    // The optional equals the code only if it holds a value; an empty one would fail here.
    EXPECT_EQ(exit, kExitUnreadable);
    EXPECT_EQ(said, "KeyWr: the word list 'fr' is not installed: install the Debian package "
                    "wfrench (/nonexistent/french is missing)\n");
    EXPECT_EQ(words.Size(), 0u);
}

TEST(WordListChoice, CapitalisesTheFirstLetterAndNormalisesToNfc)
{
    struct TCaseCase {
        const char* rule;
        std::u16string word;
        std::u16string capitalised;
    };
    // Two rows need more than upper-casing one UTF-16 unit. U+01C6 has a title case, U+01C5,
    // distinct from its upper case U+01C4. U+10428 is the surrogate pair D801 DC28 and must be
    // mapped as a whole to U+10400, D801 DC00.
    const TCaseCase cases[] = {
        {"accented", u"éclair", u"Éclair"},
        {"after an apostrophe", u"'tis", u"'Tis"},
        {"a digraph takes its title case", u"ǆungla", u"ǅungla"},
        {"no letter", u"12345", u"12345"},
        {"already a capital", u"Aaron", u"Aaron"},
        {"beyond U+FFFF", u"\U00010428x", u"\U00010400x"},
    };
    for (const TCaseCase& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(CapitalizeFirstLetter(c.word), c.capitalised);
    }
    EXPECT_EQ(NormalizeNfc(u"cafe\u0301"), u"café");
    // A leading consonant and a vowel compose into a single Hangul syllable.
    EXPECT_EQ(NormalizeNfc(u"\u1100\u1161"), u"\uAC00");
    EXPECT_EQ(NormalizeNfc(u"\u212B"), u"\u00C5");  // the angstrom sign is a singleton
}

}  // namespace
}  // namespace kw
