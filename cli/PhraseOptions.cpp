// SPDX-License-Identifier: MIT
#include "cli/PhraseOptions.h"

#include "cli/Command.h"
#include "cli/CommandLineText.h"
#include "cli/PhraseSource.h"
#include "cli/WordListChoice.h"
#include "generator/Utf16.h"

#include <algorithm>

namespace kw {
std::optional<int> CPhraseOptions::Apply(const TGivenArguments& given, TCommand& command)
{
    if (!given.IsSet(EOption::Words))
        return std::nullopt;

    TPhraseOptions options;
    const QString count = given.Value(EOption::Words);
    const std::optional<int> words = WholeNumber(count, kMinimumPhraseWords, kMaximumPhraseWords);
    if (!words)
        return NotANumber(OptionFlag(EOption::Words), count, kMaximumPhraseWords);
    options.Words = *words;
    if (given.IsSet(EOption::Separator)) {
        const QString separator = given.Value(EOption::Separator);
        if (std::any_of(separator.begin(), separator.end(),
                        [](QChar c) { return IsControlUnit(c.unicode()); })) {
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
    if (given.IsSet(EOption::WordList) && listGiven.isEmpty()) {
        //: error
        return Unusable(CommandLine::tr("--word-list needs a name or a file"));
    }
    TWords list;
    if (const std::optional<int> exit = ReadChosenWordList(ChooseWordList(listGiven), list))
        return exit;
    command.Source = std::make_unique<CPhraseSource>(std::move(list), std::move(options));
    return std::nullopt;
}

}  // namespace kw
