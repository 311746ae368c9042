// SPDX-License-Identifier: MIT
// Presets on the command line, run as a process over a private settings folder: stored, listed,
// used and deleted in the real settings file, beside the window's values, which they never
// change; damaged entries and unusable names.
#include "tests/app/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kw::test {
namespace {

namespace fs = std::filesystem;

// The window's values: upper case and numerals, ten characters, five passwords.
const std::string kWindowValues = "[Settings]\n"
                                  "UpperCaseChecked=1\n"
                                  "LowerCaseChecked=0\n"
                                  "NumeralsChecked=1\n"
                                  "DubiousChecked=0\n"
                                  "LengthValue=10\n"
                                  "SpecialChecked=0\n"
                                  "OtherChecked=1\n"
                                  "OtherStringsValue=\"#,;\"\n"
                                  "PrononceChecked=0\n"
                                  "PrononceValue=1\n"
                                  "ShowPassword=0\n"
                                  "BannerClicked=0\n"
                                  "PasswordsQuantity=5\n";

// Two texts come out equal here when they hold the same lines in whatever order. Duplicates are
// kept, so a value written twice still makes a difference.
std::vector<std::string> Sorted(const std::string& text)
{
    std::vector<std::string> lines = Lines(text);
    // Blank lines between the groups are layout, not values.
    std::erase(lines, std::string());
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Each test gets a fixture object of its own, and with it a settings folder that starts out
// holding the window's values and no preset. The tests talk to the program through Run and look at
// the file behind it through Read and WindowGroup.
class Presets : public testing::Test {
protected:
    void SetUp() override
    {
        // An output stream does not create folders and Write does not check for failure, so the
        // folder has to exist before the first Write.
        fs::create_directories(m_Config / "Brindlewick");
        Write(kWindowValues);
    }

    // A run is a process of its own, so what one call stores reaches the next through the files
    // below m_Config.
    TProgramRun Run(const std::vector<std::string>& args) const
    {
        return RunProgram(KW_PROGRAM, args, m_Config.string());
    }

    // The path must match the one the program itself uses; the last test compares it with the path
    // in the program's own message.
    fs::path SettingsFile() const { return m_Config / "Brindlewick" / "KeyWr.ini"; }

    // Opening the stream truncates the file, so a call replaces everything, presets saved earlier
    // included. The temporary stream is closed at the end of the statement, so the text is on file
    // before a following Run starts.
    void Write(const std::string& text) const { std::ofstream(SettingsFile()) << text; }

    // A file that cannot be opened reads as an empty text, not as an error.
    std::string Read() const
    {
        std::ifstream in(SettingsFile());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The lines of the [Settings] group, sorted: the store may write them in another order,
    // never with other values.
    std::vector<std::string> WindowGroup() const
    {
        const std::string text = Read();
        // The group has to be present: were it not found, substr would be given npos as its start
        // and throw std::out_of_range.
        const std::size_t start = text.find("[Settings]");
        // The search begins at the group's own bracket, whose newline lies before it, so the match
        // is the header of the next group. With "[Settings]\nA=1\n\n[Presets]" start is 0 and end
        // is 15, and the 16 characters taken include the blank line, which Sorted drops. When no
        // group follows, npos serves as the count and substr takes the rest.
        const std::size_t end = text.find("\n[", start);
        return Sorted(text.substr(start, end == std::string::npos ? end : end + 1 - start));
    }

    // Members are initialised in the order they are declared, so m_Test has to stand before
    // m_Config, which takes its path.
    CTestFolder m_Test{"keywright-presets"};
    const fs::path m_Config = m_Test.Path();
};

// The steps build on one another in a single settings file: a later listing shows what the earlier
// runs stored, so a step put in or moved changes the expected texts after it.
TEST_F(Presets, StoredListedUsedAndDeleted)
{
    // The own symbols contain a space and a quote on purpose, to make the program quote them when
    // it repeats the options.
    const TProgramRun saved = Run({"--save-preset", "pin", "--length", "6", "--classes", "n",
                                   "--own", "a b'", "--every-class"});
    ASSERT_EQ(saved.Exit, 0) << saved.Err;
    // Without the C++ escapes the value reads 'a b'\''' : a quoted part, an escaped quote and an
    // empty quoted part, which a shell joins back into a b' as it was given.
    EXPECT_EQ(saved.Out, "Preset pin stored: --length 6 --classes n --own 'a b'\\''' "
                         "--every-class\n");
    EXPECT_EQ(saved.Err, "");
    // The window's values are left exactly as they were written.
    EXPECT_EQ(WindowGroup(), Sorted(kWindowValues));

    // The options come in the other order here, classes before length, and the listing below keeps
    // each preset's options in the order they were given.
    ASSERT_EQ(Run({"--save-preset", "wide", "--classes", "u", "--length", "30"}).Exit, 0);
    const TProgramRun listed = Run({"--presets"});
    EXPECT_EQ(listed.Exit, 0) << listed.Err;
    EXPECT_EQ(listed.Out, "pin: --length 6 --classes n --own 'a b'\\''' --every-class\n"
                          "wide: --classes u --length 30\n");

    // The preset's options replace the stored ones; every password holds a numeral and an own
    // symbol, and nothing else.
    const TProgramRun used = Run({"--preset", "pin", "--generate", "20"});
    ASSERT_EQ(used.Exit, 0) << used.Err;
    const std::vector<std::string> passwords = Lines(used.Out);
    ASSERT_EQ(passwords.size(), 20u);
    // Six characters instead of the window's ten show that the stored length is in force. The
    // space among the own symbols is not drawn, so the permitted set leaves it out, and
    // --every-class is why both kinds must turn up in each password.
    for (const std::string& password : passwords) {
        EXPECT_EQ(password.size(), 6u) << password;
        EXPECT_EQ(password.find_first_not_of("0123456789ab'"), std::string::npos) << password;
        EXPECT_NE(password.find_first_of("0123456789"), std::string::npos) << password;
        EXPECT_NE(password.find_first_of("ab'"), std::string::npos) << password;
    }

    // Options given beside it win.
    const TProgramRun beside = Run({"--generate", "3", "--length", "9", "--preset=pin"});
    // The preset is spelt with an equals sign and comes last, yet the length given before it
    // holds: where the preset stands on the line does not decide which value wins.
    ASSERT_EQ(beside.Exit, 0) << beside.Err;
    for (const std::string& password : Lines(beside.Out))
        EXPECT_EQ(password.size(), 9u) << password;

    // Stored with another preset in force: its options and those given, which come after.
    ASSERT_EQ(Run({"--preset", "pin", "--save-preset", "pin9", "--length", "9"}).Exit, 0);
    // pin9 carries a copy of pin's options, not a reference to pin, with the new length added
    // behind the old one. That is why it is still listed in full after pin is deleted below.
    EXPECT_EQ(Run({"--presets"}).Out,
              "pin: --length 6 --classes n --own 'a b'\\''' --every-class\n"
              "pin9: --length 6 --classes n --own 'a b'\\''' --every-class --length 9\n"
              "wide: --classes u --length 30\n");

    const TProgramRun deleted = Run({"--delete-preset", "pin"});
    EXPECT_EQ(deleted.Exit, 0) << deleted.Err;
    EXPECT_EQ(deleted.Out, "");
    EXPECT_EQ(Run({"--presets"}).Out, "pin9: --length 6 --classes n --own 'a b'\\''' "
                                      "--every-class --length 9\nwide: --classes u --length 30\n");
    // A name that is not stored is refused with status 2, the status of a command line that cannot
    // be carried out; trouble with files gives 3 in the tests further down.
    const TProgramRun gone = Run({"--preset", "pin", "--generate"});
    EXPECT_EQ(gone.Exit, 2);
    EXPECT_EQ(gone.Out, "");
    EXPECT_EQ(gone.Err, "KeyWr: no preset is named 'pin' (see --presets)\n");
    // Compared once more because the file has been rewritten by further saves and a deletion since
    // the first check.
    EXPECT_EQ(WindowGroup(), Sorted(kWindowValues));
}

TEST_F(Presets, ADamagedPresetIsNamedAndTheOthersStillWork)
{
    // An entry is a list of option strings in brackets, put in quotes with its inner quotes
    // escaped, so good reads "[\"--length\",\"7\"]" in the file. The broken entry lacks its
    // closing bracket; the other three damaged ones are well-formed lists whose options cannot be
    // used.
    Write(kWindowValues + "[Presets]\n"
                          "good=\"[\\\"--length\\\",\\\"7\\\"]\"\n"
                          "broken=[\\\"--length\\\"\n"
                          "alien=\"[\\\"--generate\\\",\\\"3\\\"]\"\n"
                          "unknown=\"[\\\"--colour\\\",\\\"red\\\"]\"\n"
                          "unfinished=\"[\\\"--length\\\"]\"\n");
    const TProgramRun listed = Run({"--presets"});
    EXPECT_EQ(listed.Exit, 0) << listed.Err;
    // Listing does not judge the options: a text that cannot be read as a list is marked damaged,
    // while alien, unfinished and unknown are shown as they stand and refused when used. The order
    // is by name, not by place in the file, where good comes first.
    EXPECT_EQ(listed.Out, "alien: --generate 3\n"
                          "broken: damaged (its stored text is not a list of options)\n"
                          "good: --length 7\n"
                          "unfinished: --length\n"
                          "unknown: --colour red\n");

    const TProgramRun good = Run({"--preset", "good", "--generate", "2"});
    EXPECT_EQ(good.Exit, 0) << good.Err;
    for (const std::string& password : Lines(good.Out))
        EXPECT_EQ(password.size(), 7u) << password;

    // One row for each way an entry can be unusable. Why is the part of the message that differs;
    // the loop puts the same words before and after it.
    const struct {
        const char* Rule;
        const char* Name;
        const char* Why;
    } damaged[] = {
        {"text that is not a list", "broken", "its stored text is not a list of options"},
        {"an option that does not draw", "alien", "it holds more than drawing options"},
        {"an option the program does not know", "unknown", "it holds more than drawing options"},
        {"an option without its value", "unfinished", "Missing value after '--length'."},
    };
    for (const auto& row : damaged) {
        const TProgramRun run = Run({"--preset", row.Name, "--strength"});
        EXPECT_EQ(run.Exit, 2) << row.Rule;
        EXPECT_EQ(run.Out, "") << row.Rule;
        EXPECT_EQ(run.Err, std::string("KeyWr: the preset '") + row.Name +
                               "' cannot be used: " + row.Why +
                               " (store it again with --save-preset, or --delete-preset it)\n")
            << row.Rule;
    }
    // Storing it again mends it.
    ASSERT_EQ(Run({"--save-preset", "broken", "--length", "8"}).Exit, 0);
    // Nine is the eight characters of the password and its newline.
    EXPECT_EQ(Run({"--preset", "broken", "--generate", "1"}).Out.size(), 9u);

    // Options that cannot go together, or values that cannot be used, are the preset's own.
    Write(kWindowValues + "[Presets]\n"
                          "both=\"[\\\"--bits\\\",\\\"60\\\",\\\"--length\\\",\\\"8\\\"]\"\n"
                          "long=\"[\\\"--length\\\",\\\"1025\\\"]\"\n");
    // The message opens with the preset's name because the clashing options were not typed on this
    // command line; without it the user could not tell where they came from.
    EXPECT_EQ(Run({"--preset", "both", "--generate"}).Err,
              "KeyWr: --preset both: --bits chooses the length: it cannot be combined with "
              "--length\n");
    EXPECT_EQ(Run({"--preset", "long", "--generate"}).Err,
              "KeyWr: --preset long: --length takes a whole number from 1 to 1024, not '1025'\n");
    // A value given again in its place is not the preset's fault.
    EXPECT_EQ(Run({"--preset", "long", "--length", "7", "--generate", "1"}).Out.size(), 8u);
}

// Options given beside a preset can replace a whole way of drawing, not just a single value. Each
// row names a stored preset, gives options of another kind and checks that the displaced ones
// leave no trace in the length or the characters.
TEST_F(Presets, AGivenWayOfDrawingTakesThePlaceOfTheStoredOne)
{
    ASSERT_EQ(
        Run({"--save-preset", "digits", "--classes", "n", "--length", "6", "--pronounce", "1"})
            .Exit,
        0);
    ASSERT_EQ(Run({"--save-preset", "phrase", "--words", "3", "--separator", "-"}).Exit, 0);
    // Only lists the characters that may appear, not ones that must. The window's own symbols
    // still count where neither preset nor options replace them, hence the # and ; in two of the
    // sets. In the --bits row eight symbols would give about 28.7 bits and nine give 32.3, so nine
    // is the fewest that reach 30.
    const struct {
        const char* Rule;
        std::vector<std::string> Args;
        std::size_t Length;  // of each line; 0: not checked
        const char* Only;    // the characters a line holds
    } rows[] = {
        {"--rules displaces the class options but keeps the length",
         {"--preset", "digits", "--rules", "required: upper; allowed: [AB]", "--generate", "5"},
         6,
         "QWERTYUIOPASDFGHJKLZXCVBNM"},
        // Numerals and the window's own "#" and ";": 12 symbols, 3.58 bits each.
        {"--bits displaces the stored length",
         {"--preset", "digits", "--bits", "30", "--generate", "5"},
         9,
         "0123456789#;"},
        {"class options displace the stored words and their separator",
         {"--preset", "phrase", "--classes", "u", "--length", "9", "--generate", "5"},
         9,
         "QWERTYUIOPASDFGHJKLZXCVBNM#;"},
        {"--words displaces the stored classes and length",
         {"--preset", "digits", "--words", "2", "--word-list", "en", "--generate", "5"},
         0,
         "abcdefghijklmnopqrstuvwxyz- "},
    };
    for (const auto& row : rows) {
        const TProgramRun run = Run(row.Args);
        // A failed ASSERT leaves the whole test, so the rows after a refused run are not tried.
        ASSERT_EQ(run.Exit, 0) << row.Rule << ": " << run.Err;
        const std::vector<std::string> lines = Lines(run.Out);
        EXPECT_EQ(lines.size(), 5u) << row.Rule;
        for (const std::string& line : lines) {
            // The row with --words sets no length, because words differ in length and so do the
            // lines made of them.
            if (row.Length) {
                EXPECT_EQ(line.size(), row.Length) << row.Rule << ": " << line;
            }
            EXPECT_EQ(line.find_first_not_of(row.Only), std::string::npos)
                << row.Rule << ": " << line;
        }
    }
}

// A value that looks like an option stays a value, before and after a preset is read.
TEST_F(Presets, AValueThatLooksLikeAnOptionIsNeverTakenForOne)
{
    // The separator's value is the text --length. Read as an option, it would take --word-list as
    // its value, and both storing and reading back would go wrong.
    ASSERT_EQ(Run({"--save-preset", "dashed", "--words", "3", "--separator", "--length",
                   "--word-list", "en"})
                  .Exit,
              0);
    // The sets in Only follow from the letters of --preset. Leaving those out of the lower case
    // takes away e, p, r, s and t; using them as own symbols adds the dash and the same five
    // letters to the numerals.
    const struct {
        const char* Rule;
        std::vector<std::string> Args;
        const char* Holds;  // in every line
        const char* Only;   // the characters a line holds; nullptr: not checked
    } rows[] = {
        {"a separator spelt like --preset is no preset's name",
         {"--words", "4", "--separator", "--preset", "--capitalize", "first", "--word-list", "en",
          "--generate", "3"},
         "--preset",
         nullptr},
        {"characters left out spelt like --preset name no preset",
         {"--exclude", "--preset", "--classes", "l", "--own", "", "--length", "12", "--pronounce",
          "0", "--generate", "3"},
         "",
         "abcdfghijklmnoquvwxyz"},
        {"a stored separator spelt like an option is read back as the separator",
         {"--preset", "dashed", "--generate", "3"},
         "--length",
         nullptr},
        {"an own symbol spelt like --preset beside a preset",
         {"--preset", "dashed", "--classes", "n", "--own", "--preset", "--length", "8",
          "--generate", "3"},
         "",
         "0123456789-prest"},
    };
    for (const auto& row : rows) {
        const TProgramRun run = Run(row.Args);
        ASSERT_EQ(run.Exit, 0) << row.Rule << ": " << run.Err;
        const std::vector<std::string> lines = Lines(run.Out);
        EXPECT_EQ(lines.size(), 3u) << row.Rule;
        for (const std::string& line : lines) {
            EXPECT_NE(line.find(row.Holds), std::string::npos) << row.Rule << ": " << line;
            if (row.Only) {
                EXPECT_EQ(line.find_first_not_of(row.Only), std::string::npos)
                    << row.Rule << ": " << line;
            }
        }
    }
}

// Refused command lines must not touch the settings file, not even to write the same presets back
// in another form.
TEST_F(Presets, RefusalsLeaveTheFileAsItWas)
{
    // This preset has to exist so that the row deleting it together with --generate is refused for
    // the extra option and not for an unknown name.
    ASSERT_EQ(Run({"--save-preset", "keep", "--length", "12"}).Exit, 0);
    const std::string before = Read();
    // The values stand just past their limits: a name of 65 characters where 64 are allowed, a
    // length of 1025 where 1024 is. A null Err means that some message must appear but its wording
    // is left open.
    const struct {
        const char* Rule;
        std::vector<std::string> Args;
        const char* Err;
    } refused[] = {
        {"a name is letters, digits and -_.",
         {"--save-preset", "a/b", "--length", "5"},
         "'a/b' cannot name a preset: use 1 to 64 letters, digits, '-', '_' or '.'"},
        {"a name is not empty", {"--save-preset", "", "--length", "5"}, nullptr},
        {"a name has at most 64 characters", {"--save-preset", std::string(65, 'x')}, nullptr},
        {"an unusable value is not stored",
         {"--save-preset", "long", "--length", "1025"},
         "--length takes a whole number from 1 to 1024, not '1025'"},
        {"--presets takes no other option",
         {"--presets", "--length", "5"},
         "--presets takes no other option"},
        {"--delete-preset takes no other option",
         {"--delete-preset", "keep", "--generate"},
         "--delete-preset takes no other option"},
        {"only a stored preset is deleted",
         {"--delete-preset", "nothing"},
         "no preset is named 'nothing' (see --presets)"},
    };
    for (const auto& row : refused) {
        const TProgramRun run = Run(row.Args);
        EXPECT_EQ(run.Exit, 2) << row.Rule;
        EXPECT_EQ(run.Out, "") << row.Rule;
        if (row.Err)
            EXPECT_EQ(run.Err, std::string("KeyWr: ") + row.Err + "\n") << row.Rule;
        else
            EXPECT_NE(run.Err, "") << row.Rule;
        // The whole text is compared, not sorted lines, so a mere change of order would fail here
        // as well.
        EXPECT_EQ(Read(), before) << row.Rule;
    }
}

TEST_F(Presets, SavingSaysWhatItDidWhereTheOutputCanTakeIt)
{
    // Having nothing stored is not a failure, so the status is 0, and the remark goes to stderr,
    // where a script reading the list from stdout does not take it for an entry.
    const TProgramRun none = Run({"--presets"});
    EXPECT_EQ(none.Exit, 0);
    EXPECT_EQ(none.Out, "");
    EXPECT_EQ(none.Err, "KeyWr: no preset is stored (store one with --save-preset)\n");

    const TProgramRun empty = Run({"--save-preset", "empty"});
    EXPECT_EQ(empty.Exit, 2);
    EXPECT_EQ(empty.Err, "KeyWr: --save-preset needs drawing options to store (see --help)\n");

    ASSERT_EQ(Run({"--save-preset", "p", "--length", "5"}).Out, "Preset p stored: --length 5\n");
    // Storing under a name in use replaces the old options instead of adding to them, and the
    // wording changes from stored to replaced to say so.
    const TProgramRun again = Run({"--save-preset", "p", "--length", "6"});
    EXPECT_EQ(again.Out, "Preset p replaced: --length 6\n");
    // Beside the passwords, stdout holds them alone.
    const TProgramRun beside = Run({"--save-preset", "q", "--length", "7", "--generate", "2"});
    EXPECT_EQ(beside.Exit, 0);
    EXPECT_EQ(Lines(beside.Out).size(), 2u);
    // The same confirmation that goes to stdout when a preset is only stored moves to stderr once
    // passwords are drawn in the same run.
    EXPECT_EQ(beside.Err, "KeyWr: Preset q stored: --length 7\n");

    // Stored, though the confirmation could not be written.
    const TProgramRun full = RunProgram(KW_PROGRAM, {"--save-preset", "full", "--length", "9"},
                                        m_Config.string(), 0, "/dev/full");
    // On Linux each write to /dev/full fails with the error for a full device, while the settings
    // file can still be written. Status 3 reports the failed output, and the message has to make
    // clear that the preset itself was kept.
    EXPECT_EQ(full.Exit, 3);
    EXPECT_EQ(full.Err, "KeyWr: the preset full was stored, but saying so failed: No space left "
                        "on device\n");
    // The list is in order of name: full was stored last and comes first.
    EXPECT_EQ(Run({"--presets"}).Out, "full: --length 9\np: --length 6\nq: --length 7\n");
}

// Each entry stays one line, and nothing stored reaches the terminal as a control character.
TEST_F(Presets, WhatIsShownKeepsToOneLineAndHidesNoControlCharacter)
{
    // Names written into the file by hand.
    Write(kWindowValues + "[Presets]\n"
                          "my%1Bpreset=\"[\\\"--length\\\",\\\"4\\\"]\"\n"
                          "my%20preset=\"[\\\"--length\\\",\\\"6\\\"]\"\n");
    // The rules hold a real newline. Printed raw, what follows it would look like a further entry
    // of the list, a preset named fake. The excluded characters begin with an escape, which a
    // terminal would act on.
    const TProgramRun saved = Run({"--save-preset", "nl", "--rules",
                                   "minlength: 8;\nfake: --length 5", "--exclude", "\x1b[31m"});
    ASSERT_EQ(saved.Exit, 0) << saved.Err;
    // Values with control characters are shown in the $'...' form that shells such as bash read
    // back, with \n and \e in place of the raw characters.
    EXPECT_EQ(saved.Out, "Preset nl stored: --rules $'minlength: 8;\\nfake: --length 5' "
                         "--exclude $'\\e[31m'\n");
    // In the file's names %1B stands for the escape character and %20 for a space. --save-preset
    // would refuse both names, so they can get here only by hand. A space needs plain quotes, a
    // control character the $'...' form.
    const TProgramRun listed = Run({"--presets"});
    EXPECT_EQ(listed.Out, "$'my\\epreset': --length 4\n"
                          "'my preset': --length 6\n"
                          "nl: --rules $'minlength: 8;\\nfake: --length 5' --exclude $'\\e[31m'\n");
    // Refusals repeat what the user typed, so they too must show a newline as \n to stay on one
    // line.
    const TProgramRun refused = Run({"--generate", "--classes", "u\nl"});
    EXPECT_EQ(refused.Err, "KeyWr: --classes takes letters from u, l, n and s, not 'u\\nl'\n");
    // A name written by hand is deleted as it is listed.
    EXPECT_EQ(Run({"--delete-preset", "my preset"}).Exit, 0);
    // Three presets less the deleted one leave two, and counting lines also shows that the newline
    // stored in nl did not split its entry.
    EXPECT_EQ(Lines(Run({"--presets"}).Out).size(), 2u);
}

// A file of the user's is stored by its absolute path, so that the preset works from any
// folder; when that file is gone, the refusal names the preset.
TEST_F(Presets, AWordListIsStoredByItsAbsolutePath)
{
    const fs::path list = m_Config / "lists" / "w.txt";
    fs::create_directories(list.parent_path());
    {
        // The inner block closes the stream, so all the words are on disk before the program reads
        // the list.
        std::ofstream out(list);
        for (int i = 0; i < 1100; ++i)
            out << "word" << i << "x\n";
    }
    const std::string relative = fs::relative(list).string();
    // Makes sure that the path really is relative and leads out of the current folder; with an
    // absolute path the check of the stored text below would prove nothing.
    ASSERT_EQ(relative.front(), '.');
    const TProgramRun saved =
        Run({"--save-preset", "mine", "--words", "3", "--word-list", relative});
    ASSERT_EQ(saved.Exit, 0) << saved.Err;
    // The path is expected without quotes, so the test folder's name must hold no character that
    // calls for quoting.
    EXPECT_EQ(saved.Out, "Preset mine stored: --words 3 --word-list " + list.string() + "\n");
    EXPECT_EQ(Lines(Run({"--preset", "mine", "--generate", "2"}).Out).size(), 2u);

    fs::remove(list);
    const TProgramRun gone = Run({"--preset", "mine", "--generate", "2"});
    // The command line is in order and the file is what fails, so the status is 3 and not the 2 of
    // a refused option.
    EXPECT_EQ(gone.Exit, 3);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves open the reason given after the path.
    EXPECT_EQ(gone.Err.rfind("KeyWr: --preset mine: cannot read the word list " + list.string(), 0),
              0u)
        << gone.Err;
}

// The exit status of a run whose stdout is a pipe that no one reads, as `| head -0` leaves it;
// -1 when a signal ended the run.
int RunIntoClosedPipe(const std::vector<std::string>& args, const fs::path& config)
{
    int pipe[2];
    // O_CLOEXEC closes the pipe's original descriptors when the program starts, while the copy
    // that dup2 puts on stdout does not inherit the flag and stays open.
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        std::abort();
    ::close(pipe[0]);
    // The fork comes after the read end is closed, so no process holds one: the program's first
    // write already finds the reader gone, with no race against a reader still closing.
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipe[1], STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        // execv takes pointers to non-const characters, hence the casts. The pointers refer to the
        // strings in args, which stay alive until the program has replaced this process.
        std::vector<char*> argv{const_cast<char*>(KW_PROGRAM)};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        // execv finds the end of the arguments by this null pointer. Should it fail and return,
        // _exit ends the child with 127, without running the test program's exit handlers a second
        // time.
        argv.push_back(nullptr);
        ::execv(KW_PROGRAM, argv.data());
        ::_exit(127);
    }
    ::close(pipe[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A run ended by SIGPIPE has no exit status of its own, so it yields -1 and cannot be mistaken
    // for a quiet end with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One rule for every output: a reader that has gone ends the run quietly, never by SIGPIPE.
TEST_F(Presets, EveryOutputEndsQuietlyWhenItsReaderHasGone)
{
    // Without a stored preset --presets would have no entry to write, and its row would not
    // exercise a write into the closed pipe.
    ASSERT_EQ(Run({"--save-preset", "p", "--length", "5"}).Exit, 0);
    const std::vector<std::vector<std::string>> runs{
        {"--generate", "5"}, {"--strength"}, {"--help"},
        {"--version"},       {"--presets"},  {"--save-preset", "q", "--length", "6"}};
    for (const std::vector<std::string>& args : runs)
        EXPECT_EQ(RunIntoClosedPipe(args, m_Config), 0) << args[0];
    // Stored all the same.
    EXPECT_NE(Run({"--presets"}).Out.find("q: --length 6"), std::string::npos);
}

TEST_F(Presets, AFileThatCannotBeWrittenIsReported)
{
    // The settings folder is a file: nothing can be stored below it, whoever runs the test.
    fs::remove_all(m_Config / "Brindlewick");
    // A plain file takes the place of the folder. Removing write permission would not stop a test
    // run as root, but no user can create a file below a file.
    std::ofstream(m_Config / "Brindlewick") << "not a folder";
    const TProgramRun run = Run({"--save-preset", "x", "--length", "5"});
    EXPECT_EQ(run.Exit, 3);
    EXPECT_EQ(run.Out, "");
    // The message must name the full path of the settings file, so that the user can see where
    // storing failed.
    EXPECT_EQ(run.Err, "KeyWr: the preset could not be stored in " +
                           (m_Config / "Brindlewick" / "KeyWr.ini").string() + "\n");
}

}  // namespace
}  // namespace kw::test
