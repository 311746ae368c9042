// SPDX-License-Identifier: MIT
#include "cli/PhraseOptions.h"

#include "cli/Command.h"
#include "cli/CommandLineText.h"
#include "cli/PhraseRulesSource.h"
#include "cli/PhraseSource.h"
#include "cli/WordListChoice.h"
#include "generator/WordList.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace kw {
namespace {

// Turns the passphrase options into a password source placed in command.Source. Apply checks the
// options in order, reads the word list, then builds a rules-bound source when the command carries
// rules, or else a plain one. If --bits replaces a count, the rules-bound source finds the count
// itself; for the plain one, ChooseWordCount tries counts through FloorOf, which builds a trial
// source for each. An exit code ends the run, while an empty optional lets it go on. Bits,
// Options.EveryClass and PhraseRules are read from command, so they must be filled in before
// Apply.
double FloorOf(const TWords& list, TPhraseOptions options, int words)
{
    options.Words = words;
    const TStrength strength = CPhraseSource(list, std::move(options)).Strength();
    // -1 marks a count whose strength is not given in bits, which keeps it apart from a real
    // floor; callers test the sign before comparing.
    return strength.Kind == TStrength::EKind::Bits ? strength.GuessingFloorBits : -1;
}

// The fewest words whose guessing floor reaches bits, into options.Words. Each word adds the same
// floor, so the count is found from one word's and then checked; --every-class adds a little.
std::optional<int> ChooseWordCount(const TWords& list, TPhraseOptions& options, double bits)
{
    const double one = FloorOf(list, options, 1);
    // Catches both -1 and a zero floor, which would otherwise be divided by below.
    if (one <= 0) {
        options.Words = 1;  // the source says why it makes nothing
        return std::nullopt;
    }
    // Only a first guess, since one word's floor includes what --every-class adds. If a word gave
    // 12 bits and the extras about 6, 64 bits would start at ceil(64 / 18) = 4 words, which reach
    // about 54; the loop below then goes on to 5, about 66.
    int words = std::clamp(static_cast<int>(std::ceil(bits / one)), kMinimumPhraseWords,
                           kMaximumPhraseWords);
    double floor = FloorOf(list, options, words);
    // A negative floor stops the search without an error here: that count is kept, and the source
    // built from it tells the cause.
    while (floor >= 0 && floor < bits && words < kMaximumPhraseWords)
        floor = FloorOf(list, options, ++words);
    if (floor >= 0 && floor < bits) {
        //: error: %1 the bits asked for, %2 the most words, %3 their guessing floor
        return Unusable(CommandLine::tr("--bits %1: no count of words up to %2 reaches it; "
                                        "the best guessing floor is %3 bits")
                            .arg(bits)
                            .arg(kMaximumPhraseWords)
                            .arg(floor, 0, 'f', 1));
    }
    // Steps back while one word fewer still reaches the bits, so a guess that was too high does
    // not lengthen the phrase.
    while (words > kMinimumPhraseWords && FloorOf(list, options, words - 1) >= bits)
        --words;
    options.Words = words;
    return std::nullopt;
}

}  // namespace
std::optional<int> CPhraseOptions::Apply(const TGivenArguments& given, TCommand& command)
{
    if (!given.IsSet(EOption::Words))
        return std::nullopt;

    TPhraseOptions options;
    const QString count = given.Value(EOption::Words);
    // Together with the next check, this leaves exactly one of count and Bits, so an empty count
    // guarantees that *command.Bits can be read further down.
    if (count.isEmpty() && !command.Bits) {
        //: error
        return Unusable(CommandLine::tr("--words needs a count, or --bits to choose it"));
    }
    if (!count.isEmpty() && command.Bits) {
        //: error
        return Unusable(CommandLine::tr("--bits chooses the count of words: give --words "
                                        "without one"));
    }
    if (!count.isEmpty()) {
        const std::optional<int> words =
            WholeNumber(count, kMinimumPhraseWords, kMaximumPhraseWords);
        if (!words)
            return NotANumber(OptionFlag(EOption::Words), count, kMaximumPhraseWords);
        options.Words = *words;
    }
    if (given.IsSet(EOption::Separator)) {
        const QString separator = given.Value(EOption::Separator);
        if (std::any_of(separator.begin(), separator.end(),
                        [](QChar c) { return BreaksLine(c.unicode()); })) {
            //: error
            return Unusable(CommandLine::tr("--separator cannot hold control characters"));
        }
        options.Separator = separator.toStdU16String();
    }
    if (given.IsSet(EOption::Capitalize)) {
        const QString how = given.Value(EOption::Capitalize);
        if (how == u"first") {
            options.Capitalize = ECapitalize::First;
        } else if (how == u"random") {
            options.Capitalize = ECapitalize::Random;
        } else if (how != u"none") {
            //: error: %1 the value given
            return Unusable(
                CommandLine::tr("--capitalize takes none, first or random, not '%1'").arg(how));
        }
    }
    options.EveryClass = command.Options.EveryClass;

    const QString listGiven = given.Value(EOption::WordList);
    // Refused here because an empty value would pass the name check below as if the option had not
    // been given.
    if (given.IsSet(EOption::WordList) && listGiven.isEmpty()) {
        //: error
        return Unusable(CommandLine::tr("--word-list needs a name or a file"));
    }
    // An empty Name means the value is taken as a file. So "mylist" with no such file is refused
    // below, while "./mylist" and "mylist.txt" go on to be read as paths.
    const TWordListChoice choice = ChooseWordList(listGiven);
    // A bare word that names no file was meant as a list's name.
    if (choice.Name.isEmpty() && !listGiven.isEmpty() && !listGiven.contains(u'/') &&
        !listGiven.contains(u'.') && !QFileInfo::exists(listGiven)) {
        //: error: %1 the name given, %2 the names there are
        return Unusable(CommandLine::tr("no word list is named '%1': the names are %2, and "
                                        "./%1 names a file")
                            .arg(listGiven, WordListNames()));
    }
    TWords list;
    if (const std::optional<int> exit = ReadChosenWordList(choice, list))
        return exit;
    if (command.PhraseRules) {
        // Records what the user set, so that the source chooses only the options left open.
        const TPhraseOptionsGiven optionsGiven{given.IsSet(EOption::Separator),
                                               given.IsSet(EOption::Capitalize),
                                               given.IsSet(EOption::EveryClass)};
        // The rules are moved out of command here, so command.PhraseRules must not be read for its
        // contents afterwards.
        auto source = std::make_unique<CPhraseRulesSource>(
            list, std::move(options), optionsGiven, std::move(*command.PhraseRules),
            count.isEmpty() ? command.Bits : std::nullopt);
        if (count.isEmpty())
            command.ChosenWords = source->Words();
        // Said only when phrases can be made: a refusal is one line.
        if (!source->NoPasswordCause()) {
            for (const QString& line : source->Choices())
                PrintError(line);
        }
        command.Source = std::move(source);
        return std::nullopt;
    }
    if (count.isEmpty()) {
        if (const std::optional<int> exit = ChooseWordCount(list, options, *command.Bits))
            return exit;
        command.ChosenWords = options.Words;
    }
    // The list can be moved only now, because ChooseWordCount copies it for every count it tries.
    command.Source = std::make_unique<CPhraseSource>(std::move(list), std::move(options));
    return std::nullopt;
}

}  // namespace kw
