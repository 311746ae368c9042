// SPDX-License-Identifier: MIT
// The command line read once into options and other arguments, and the option table's rules
// of what cannot stand together, which the refusals and the presets both follow.
#include "cli/GivenArguments.h"
#include "cli/PresetOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

// Turns a table row's words into the list type ReadArguments takes, one entry per word and in the
// same order, so a word with spaces stays a single argument.
QStringList Strings(const std::vector<std::string>& words)
{
    QStringList list;
    for (const std::string& word : words)
        list << QString::fromStdString(word);
    return list;
}

// "--name=value" or "--name" for each option read, and the others after "|".
std::string Shown(const TGivenArguments& given)
{
    std::string shown;
    for (const TGivenOption& option : given.Options) {
        shown += OptionFlag(option.Id).toStdString();
        // The equals sign follows from the option's table row, not from whether a value was given.
        // An option that can take a value but got none therefore shows as "--words=", while a
        // switch such as --strength shows without the sign.
        if (OptionRow(option.Id).ValueName)
            shown += "=" + option.Value.toStdString();
        shown += ' ';
    }
    return shown + "|" + given.Others.join(u' ').toStdString();
}

// An option that needs a value takes the next word whatever it looks like, even "--" or the name
// of another option. --generate works differently: its number lands among the other arguments,
// whether it follows as a separate word or after an equals sign. That is why "-5" after --own is a
// value and "-6" after --generate is not.
TEST(GivenArguments, AValueIsNeverTakenForAnOption)
{
    // Read is the text Shown makes of the result: the options in the order given, then a bar, then
    // the remaining arguments.
    const struct {
        const char* Rule;
        std::vector<std::string> Args;
        const char* Read;
    } rows[] = {
        {"a separator that looks like --preset is the separator",
         {"--words", "4", "--separator", "--preset", "--capitalize", "first"},
         "--words=4 --separator=--preset --capitalize=first |"},
        {"an excluded text that looks like an option is excluded",
         {"--exclude", "--generate", "--strength"},
         "--exclude=--generate --strength |"},
        {"a value of -- is a value, not the end of the options",
         {"--separator", "--", "--generate", "3"},
         "--separator=-- --generate |3"},
        {"a value that looks like a negative count is a value",
         {"--own", "-5", "--generate", "-6"},
         "--own=-5 --generate |-6"},
        {"a value after = keeps its own =",
         {"--rules=minlength: 8; maxlength=9", "--generate=4"},
         "--rules=minlength: 8; maxlength=9 --generate |4"},
        {"a window option's look-alike as a value",
         {"--own", "-style", "--strength"},
         "--own=-style --strength |"},
        {"the last value of an option is the one in force, all are kept",
         {"--length", "8", "--length=9"},
         "--length=8 --length=9 |"},
        {"after -- every argument is another",
         {"--strength", "--", "--length", "8"},
         "--strength |--length 8"},
        {"-h is --help", {"-h"}, "--help |"},
        {"--words takes a count only where one stands",
         {"--words", "--bits", "60", "--words=", "--words", "5"},
         "--words= --bits=60 --words= --words=5 |"},
    };
    for (const auto& row : rows) {
        TGivenArguments given;
        // The program's name goes in front because ReadArguments expects a full command line and
        // does not report its first entry.
        const std::optional<TReadFailure> failure =
            ReadArguments(QStringList{QStringLiteral("KeyWr")} + Strings(row.Args), given);
        // The message after the check is evaluated only if the check fails, that is, when failure
        // holds a value, so an empty optional is not dereferenced.
        EXPECT_FALSE(failure) << row.Rule << ": " << failure->Message.toStdString();
        EXPECT_EQ(Shown(given), row.Read) << row.Rule;
    }
    TGivenArguments given;
    // The second "--preset" is the separator's value, so only "a" and "b" are presets.
    ReadArguments(Strings({"KeyWr", "--preset", "a", "--separator", "--preset", "--preset=b"}),
                  given);
    // Value returns the last one given, which is how a later option overrides an earlier one
    // although both stay in Options.
    EXPECT_EQ(given.Value(EOption::Preset), u"b");
    EXPECT_EQ(given.Value(EOption::Separator), u"--preset");
    // Arguments picks the options of one kind and writes them out again as flag and value in
    // separate words. The presets are not of the Drawing kind and drop out.
    EXPECT_EQ(given.Arguments(EOptionKind::Drawing), Strings({"--separator", "--preset"}));
}

// Each row checks the kind of failure as well as the exact message. An unknown option and a switch
// given a value count as the same kind, NotOurs, while a missing value and a window option have
// kinds of their own.
TEST(GivenArguments, WhatCannotBeReadIsToldByKind)
{
    using EKind = TReadFailure::EKind;
    // In "-hx" the letters are read one by one: h is known, so the message names x alone.
    const struct {
        const char* Rule;
        std::vector<std::string> Args;
        EKind Kind;
        const char* Message;
    } rows[] = {
        {"a value missing at the end",
         {"--generate", "--separator"},
         EKind::MissingValue,
         "Missing value after '--separator'."},
        {"an option of another program",
         {"--colour", "red"},
         EKind::NotOurs,
         "Unknown option 'colour'. See --help for the options."},
        {"a short option other than -h",
         {"-hx"},
         EKind::NotOurs,
         "Unknown option 'x'. See --help for the options."},
        {"a switch given a value",
         {"--strength=yes"},
         EKind::NotOurs,
         "Unexpected value after '--strength'. See --help for the options."},
        {"a window option",
         {"--strength", "-style", "fusion"},
         EKind::WindowOption,
         "-style is an option of the window; it cannot be combined with the command line's "
         "options"},
    };
    for (const auto& row : rows) {
        TGivenArguments given;
        const std::optional<TReadFailure> failure =
            ReadArguments(QStringList{QStringLiteral("KeyWr")} + Strings(row.Args), given);
        // An ASSERT, because the next lines dereference failure; a row that is read without
        // failure ends the test here.
        ASSERT_TRUE(failure) << row.Rule;
        EXPECT_EQ(failure->Kind, row.Kind) << row.Rule;
        EXPECT_EQ(failure->Message.toStdString(), row.Message) << row.Rule;
    }
}

// RefusedTogether returns the message of the first rule broken, or nothing when the options may
// stand together. Where a set breaks more than one rule the order matters: a separator with
// classes but no words is told that it needs --words, not that the two conflict.
TEST(OptionTable, RefusesWhatCannotGoTogetherNamingTheFirstRule)
{
    using enum EOption;
    // The set is judged as a whole and not just pair by pair: --rules with --every-class is
    // refused, yet adding --words makes the same two acceptable.
    const struct {
        const char* Rule;
        TOptionSet Given;
        const char* Refusal;  // nullptr: taken
    } rows[] = {
        {"rules and a class option", OptionSet(Rules, Pronounce, Generate),
         "--rules takes the place of --pronounce; only --length, --exclude and --bits go with it"},
        {"rules with what goes with it", OptionSet(Rules, Length, Exclude), nullptr},
        {"bits and length", OptionSet(Bits, Length),
         "--bits chooses the length: it cannot be combined with --length"},
        {"bits with the classes", OptionSet(Bits, Classes, Own, EveryClass), nullptr},
        {"words and a character option", OptionSet(Words, Exclude),
         "--words cannot be combined with --exclude"},
        {"words under rules, with every class", OptionSet(Words, Rules, EveryClass, Separator),
         nullptr},
        {"rules and every class without words", OptionSet(Rules, EveryClass),
         "--rules takes the place of --every-class; only --length, --exclude and --bits go with "
         "it"},
        {"words under rules and a character option", OptionSet(Words, Rules, Length),
         "--words cannot be combined with --length"},
        {"words with every class and its own options",
         OptionSet(Words, EveryClass, Separator, WordList, Capitalize), nullptr},
        {"a word option without words is told before a conflict", OptionSet(Separator, Classes),
         "--separator needs --words"},
        {"presets and running options go with anything",
         OptionSet(Generate, SavePreset, Preset, Length), nullptr},
    };
    for (const auto& row : rows) {
        const std::optional<QString> refused = RefusedTogether(row.Given);
        // An empty string stands in when nothing was refused, so a missing refusal shows up as a
        // text mismatch instead of a read from an empty optional.
        if (row.Refusal)
            EXPECT_EQ(refused.value_or(QString()).toStdString(), row.Refusal) << row.Rule;
        else
            EXPECT_FALSE(refused) << row.Rule << ": " << refused->toStdString();
    }
    // The relation holds both ways, whichever row names it.
    for (const TOptionRow& a : OptionRows()) {
        // Runs through the whole table in both orders, so a row added later is covered without a
        // change here. The relation must be symmetric because one caller may ask from the given
        // option and another from the stored one.
        for (const TOptionRow& b : OptionRows())
            EXPECT_EQ(CannotStandBeside(a.Id, b.Id), CannotStandBeside(b.Id, a.Id));
    }
}

// LeftStanding drops the stored options that cannot stand beside one of those given and keeps the
// rest in their stored order, so the expected texts follow the order of the list below.
TEST(OptionTable, AnOptionGivenBesideAPresetTakesThePlaceOfTheStoredOnesItCannotStandBeside)
{
    using enum EOption;
    // This list would itself be refused, as it holds --words next to --exclude. That is intended:
    // stored options are measured against the given ones and not against each other, so one list
    // can show what each given option displaces.
    const std::vector<TGivenOption> stored{{Length, "6"},   {Classes, "n"},   {Pronounce, "1"},
                                           {Words, "3"},    {Separator, "-"}, {EveryClass, {}},
                                           {Exclude, "ab"}, {Own, "#"}};
    // Joins the flags of the surviving options, each followed by a space, which is why the
    // expected texts end in one. The values are left out, as only presence matters here.
    const auto left = [&](TOptionSet given) {
        std::string names;
        for (const TGivenOption& option : LeftStanding(stored, given))
            names += OptionFlag(option.Id).toStdString() + ' ';
        return names;
    };
    // With --rules given, --classes, --pronounce, --every-class and --own fall and four options
    // stay. --every-class goes although --words is stored, because only the given set is looked
    // at. With --length given, the stored --length stays but --words and --separator go, since
    // words and a length cannot be combined.
    const struct {
        const char* Rule;
        TOptionSet Given;
        const char* Left;
    } rows[] = {
        {"rules: the class options go; the words, which take rules, stay with the length and "
         "exclusions",
         OptionSet(Rules), "--length --words --separator --exclude "},
        {"a known site's rules: the same as rules", OptionSet(Site),
         "--length --words --separator --exclude "},
        {"bits: the length goes, the words stay (it chooses their count)", OptionSet(Bits),
         "--classes --pronounce --words --separator --every-class --exclude --own "},
        {"a class option: the words and their separator go", OptionSet(Classes),
         "--length --classes --pronounce --every-class --exclude --own "},
        {"words: every character option goes, every class stays", OptionSet(Words),
         "--words --separator --every-class "},
        {"the same option stays, as the one given comes later and wins", OptionSet(Length),
         "--length --classes --pronounce --every-class --exclude --own "},
        {"running options displace nothing", OptionSet(Generate, SavePreset, Preset),
         "--length --classes --pronounce --words --separator --every-class --exclude --own "},
    };
    for (const auto& row : rows)
        EXPECT_EQ(left(row.Given), row.Left) << row.Rule;
}

}  // namespace
}  // namespace kw
