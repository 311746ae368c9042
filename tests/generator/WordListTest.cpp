// SPDX-License-Identifier: MIT
// The word-list reader: the line formats of Debian's lists and of a user's file, what is dropped,
// and what is refused.
#include "generator/WordList.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kw {
namespace {

// Stands in for Unicode normalisation: composes "e" + U+0301 only, and records what it was asked.
struct TFakeNormalizer {
    // A pointer rather than a vector, so that copies of this object passed by value still write to
    // the one list the test reads. The list must outlive the call to ParseWordList.
    std::vector<std::u16string>* Asked;
    std::u16string operator()(std::u16string_view word) const
    {
        // The word is recorded before it is composed, so the test sees exactly the units that were
        // handed over.
        Asked->emplace_back(word);
        std::u16string out;
        for (const char16_t unit : word) {
            // The accent replaces the "e" already written: the five units of "cafe" + U+0301 come
            // out as four. The check for an empty output keeps back() from being called on nothing
            // when a word starts with the accent.
            if (unit == u'\u0301' && !out.empty() && out.back() == u'e')
                out.back() = u'\u00E9';
            else
                out.push_back(unit);
        }
        return out;
    }
};

// For the tests where composition plays no part: the words that come out are then the decoded text
// itself.
std::u16string NoChange(std::u16string_view word)
{
    return std::u16string(word);
}

// "w0000\n" ... : count distinct words, one a line, each line ending in a newline.
std::string NumberedWords(int count, int first = 0)
{
    std::string text;
    for (int i = first; i < first + count; ++i) {
        // Room for "w", an int of up to eleven characters, the newline and the terminating zero,
        // so snprintf cuts nothing off for any int.
        char word[16];
        std::snprintf(word, sizeof word, "w%04d\n", i);
        text += word;
    }
    return text;
}

// One line format: the lines under test and the words they must give, in order, at the head of the
// list.
struct TFormatCase {
    const char* rule;
    std::string text;  // placed before 1,024 filler words
    std::vector<std::u16string> leading;
};

// Each case is followed by 1,024 filler words, because a list with fewer distinct words is refused
// and its format could not be judged.
TEST(WordList, ReadsEachLineFormat)
{
    // The byte order mark is a literal of its own because a hex escape takes every hex digit after
    // it, and the "Aa" of "Aaron" would join "\xBF". In the repeats case "11111 apple" loses its
    // number first and only then equals "apple", so four lines give two words.
    const TFormatCase cases[] = {
        {"one word a line", "apple\npear\n", {u"apple", u"pear"}},
        {"dice number and tab (EFF list)",
         "11111\tabacus\n11112\tabdomen\n",
         {u"abacus", u"abdomen"}},
        {"dice number and space (German list)", "11111 aalen\n11112 abart\n", {u"aalen", u"abart"}},
        {"byte order mark and CRLF",
         "\xEF\xBB\xBF"
         "Aaron\r\nabaiss\xC3\xA9\r\n",
         {u"Aaron", u"abaissé"}},
        {"white space trimmed, no-break space too", "  \tapple \xC2\xA0\n", {u"apple"}},
        {"empty and blank lines dropped", "\n\n   \napple\n\t\n", {u"apple"}},
        {"comments dropped", "# a list\n  # indented\napple\n", {u"apple"}},
        {"repeats dropped, first place kept",
         "pear\napple\npear\n11111 apple\n",
         {u"pear", u"apple"}},
        {"digits alone are a word", "12345\napple\n", {u"12345", u"apple"}},
        {"inner spaces kept", "pomme de terre\n", {u"pomme de terre"}},
        {"case kept apart", "apple\nApple\n", {u"apple", u"Apple"}},
    };
    for (const TFormatCase& c : cases) {
        SCOPED_TRACE(c.rule);
        const TWordList list = ParseWordList(c.text + NumberedWords(1024), NoChange);
        ASSERT_EQ(list.Error, TWordList::EError::None);
        // An exact count shows that dropped lines left no word behind: the repeats case must give
        // 2 + 1,024 = 1,026. It is an ASSERT because the loop below indexes the list.
        ASSERT_EQ(list.Words.Size(), c.leading.size() + 1024);
        for (std::size_t k = 0; k < c.leading.size(); ++k)
            EXPECT_EQ(list.Words[k], c.leading[k]);
        // The last filler word in last place shows that the reader went on to the end of the text
        // after the special lines.
        EXPECT_EQ(list.Words[list.Words.Size() - 1], u"w1023");
    }
}

TEST(WordList, NoEmptyWordFromATrailingNewlineAndNoneLost)
{
    for (const std::string ending : {"", "\n", "\n\n", "\r\n"}) {
        std::string text = NumberedWords(1024);
        // Without its own newline the text ends in "w1023", so each ending in the loop alone
        // decides how the last line closes, the empty one included.
        text.pop_back();  // the last newline
        const TWordList list = ParseWordList(text + ending, NoChange);
        ASSERT_EQ(list.Error, TWordList::EError::None);
        // 1,024 is also the least that is accepted. A lost last word would give 1,023 and a
        // refusal, an added empty word 1,025.
        ASSERT_EQ(list.Words.Size(), 1024u);
        EXPECT_EQ(list.Words[1023], u"w1023");
        for (std::size_t k = 0; k < list.Words.Size(); ++k)
            EXPECT_FALSE(list.Words[k].empty());
    }
}

TEST(WordList, NormalisesToNfcBeforeDroppingRepeats)
{
    std::vector<std::u16string> asked;
    // "café" composed, then decomposed: one word. Words below U+0300 are not handed over.
    const TWordList list =
        ParseWordList("caf\xC3\xA9\ncafe\xCC\x81\n" + NumberedWords(1023), TFakeNormalizer{&asked});
    ASSERT_EQ(list.Error, TWordList::EError::None);
    // The two spellings count as one word beside 1,023 fillers. Were repeats dropped before
    // normalising, both would stay and the count would be 1,025.
    EXPECT_EQ(list.Words.Size(), 1024u);
    EXPECT_EQ(list.Words[0], u"café");
    // Only the decomposed spelling was handed over. The composed one ends in U+00E9, which is
    // below U+0300, and the fillers are plain ASCII.
    EXPECT_EQ(asked, std::vector<std::u16string>{u"cafe\u0301"});
}

// A text that must be refused, with the reason and the place expected.
struct TRefusalCase {
    const char* rule;
    std::string text;
    TWordList::EError error;
    // Counted from 1. It is 0 where the refusal concerns the whole list and no single line is to
    // blame.
    std::size_t line;
};

TEST(WordList, RefusesWithTheLine)
{
    const std::string good = NumberedWords(1100);
    // Bad lines stand both first and last, which checks the line count as well as the reason. The
    // NUL case gives its length, 7, because a string built from the bare literal would end at the
    // NUL.
    const TRefusalCase cases[] = {
        {"stray continuation byte", "apple\npe\x80r\n" + good, TWordList::EError::NotUtf8, 2},
        {"overlong encoding of '/'", "\xC0\xAF\n" + good, TWordList::EError::NotUtf8, 1},
        {"encoded surrogate", good + "\xED\xA0\x80\n", TWordList::EError::NotUtf8, 1101},
        {"past U+10FFFF", "\xF4\x90\x80\x80\n" + good, TWordList::EError::NotUtf8, 1},
        {"truncated sequence at the end", good + "caf\xC3", TWordList::EError::NotUtf8, 1101},
        {"Latin-1, not UTF-8", "caf\xE9\n" + good, TWordList::EError::NotUtf8, 1},
        {"tab inside a word", "ap\tple\n" + good, TWordList::EError::ControlCharacter, 1},
        {"NUL inside a word", std::string("ap\0ple\n", 7) + good,
         TWordList::EError::ControlCharacter, 1},
        {"C1 control",
         "ap\xC2\x85"
         "x\n" +
             good,
         TWordList::EError::ControlCharacter, 1},
        {"LINE SEPARATOR inside a word", "ap\xE2\x80\xA8ple\n" + good,
         TWordList::EError::ControlCharacter, 1},
        {"PARAGRAPH SEPARATOR inside a word", good + "ap\xE2\x80\xA9ple\n",
         TWordList::EError::ControlCharacter, 1101},
        {"1,023 distinct words", NumberedWords(1023), TWordList::EError::TooFewWords, 0},
        {"1,023 distinct words, repeated", NumberedWords(1023) + NumberedWords(1023),
         TWordList::EError::TooFewWords, 0},
        {"empty file", "", TWordList::EError::TooFewWords, 0},
    };
    for (const TRefusalCase& c : cases) {
        SCOPED_TRACE(c.rule);
        const TWordList list = ParseWordList(c.text, NoChange);
        EXPECT_EQ(list.Error, c.error);
        EXPECT_EQ(list.Line, c.line);
    }
    // The distinct count is what is reported.
    EXPECT_EQ(ParseWordList(NumberedWords(1023) + NumberedWords(1023), NoChange).Words.Size(),
              1023u);
    // The other side of the limit: one more distinct word and the list is accepted.
    EXPECT_EQ(ParseWordList(NumberedWords(1024), NoChange).Error, TWordList::EError::None);
}

// Gives each test a new folder of its own, removed afterwards with whatever the test put there.
class WordListFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An array and not a pointer to a literal, because mkdtemp writes the folder's real name
        // over the six X's.
        char pattern[] = "/tmp/kw-wordlist-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // Set only once the folder exists. GoogleTest runs TearDown even after a fatal failure in
        // SetUp, and the path is then still empty, so nothing is removed.
        m_Folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    std::filesystem::path m_Folder;
};

TEST_F(WordListFile, ReadsARegularFileAsItsText)
{
    const auto path = m_Folder / "words.txt";
    // The stream is a temporary: it is closed, and its text written out, at the end of this
    // statement, before the file is read.
    std::ofstream(path) << "11111\tabacus\n" << NumberedWords(1024);
    const TWordList list = ReadWordList(path, NoChange);
    ASSERT_EQ(list.Error, TWordList::EError::None);
    EXPECT_EQ(list.Words.Size(), 1025u);
    EXPECT_EQ(list.Words[0], u"abacus");
}

// A list of several mebibytes is read in pieces: what it gives is what its text gives, lines
// that cross from one piece to the next included, and a refusal names the same line.
TEST_F(WordListFile, ReadsALargeFileInPiecesAsItsText)
{
    std::string padded;
    // Lines of 997 bytes cross every mebibyte boundary somewhere inside a word.
    for (int i = 0; i < 3000; ++i)
        padded += std::to_string(i) + "\t" + std::string(990 - std::to_string(i).size(), 'a') +
                  std::to_string(i) + "\n";
    padded += "\xEF\xBB\xBF" + NumberedWords(1024) + "last";
    const auto path = m_Folder / "large.txt";
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF" << padded;
    // Makes sure the file is longer than two mebibytes, so that it does have boundaries to cross.
    ASSERT_GT(std::filesystem::file_size(path), std::size_t{2} << 20);
    const TWordList read = ReadWordList(path, NoChange);
    const TWordList parsed = ParseWordList("\xEF\xBB\xBF" + padded, NoChange);
    ASSERT_EQ(read.Error, TWordList::EError::None);
    ASSERT_EQ(read.Words.Size(), parsed.Words.Size());
    EXPECT_EQ(read.Words.Size(), 3000u + 1024u + 1u);
    for (std::size_t k = 0; k < read.Words.Size(); ++k)
        ASSERT_EQ(read.Words[k], parsed.Words[k]) << k;
    EXPECT_EQ(read.Words[read.Words.Size() - 1], u"last");

    std::ofstream(path, std::ios::binary | std::ios::app) << "\nx\x01y\n";
    const TWordList refused = ReadWordList(path, NoChange);
    EXPECT_EQ(refused.Error, TWordList::EError::ControlCharacter);
    EXPECT_EQ(refused.Line, 3000u + 1024u + 2u);
}

TEST_F(WordListFile, RefusesWhatIsNoRegularFileAtOnce)
{
    const auto fifo = m_Folder / "fifo";
    // Opening a FIFO for reading normally waits for a writer. There is none here, so a reader that
    // waited would hang this test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto huge = m_Folder / "huge";
    {
        std::ofstream(huge).put('x');
        // Growing the file by its size alone makes it one byte over the limit without writing that
        // many bytes.
        std::filesystem::resize_file(huge, kMaximumWordListBytes + 1);
    }
    struct TFileCase {
        const char* rule;
        std::filesystem::path path;
        TWordList::EError error;
        // The errno of the failed open, or 0 where the file was refused for what it is and not
        // because a system call failed.
        int errorNumber;
    };
    // "/dev/zero" has no end, so reading it until the end of the file would not return.
    const TFileCase cases[] = {
        {"missing", m_Folder / "missing", TWordList::EError::CannotOpen, ENOENT},
        {"a folder", m_Folder, TWordList::EError::NotARegularFile, 0},
        {"a FIFO with no writer: no wait", fifo, TWordList::EError::NotARegularFile, 0},
        {"a device", "/dev/zero", TWordList::EError::NotARegularFile, 0},
        {"over the size limit, unread", huge, TWordList::EError::TooLarge, 0},
    };
    for (const TFileCase& c : cases) {
        SCOPED_TRACE(c.rule);
        const TWordList list = ReadWordList(c.path, NoChange);
        EXPECT_EQ(list.Error, c.error);
        EXPECT_EQ(list.Errno, c.errorNumber);
    }
}

}  // namespace
}  // namespace kw
