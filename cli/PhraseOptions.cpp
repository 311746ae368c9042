// SPDX-License-Identifier: MIT
#include "cli/PhraseOptions.h"

#include "cli/Command.h"
#include "cli/CommandLineText.h"
#include "cli/PhraseSource.h"
#include "cli/WordListChoice.h"
#include "generator/WordList.h"

#include <algorithm>
#include <array>

namespace kw {
namespace {

// The class room's options, which make passwords of characters, not of words.
constexpr std::array<const char16_t*, 5> kCharacterOptions{u"length", u"classes", u"own",
                                                           u"exclude-dubious", u"pronounce"};

}  // namespace

CPhraseOptions::CPhraseOptions()
    : m_Words(QStringLiteral("words"),
              //: --help: --words; %1 the most
              CommandLine::tr("Passphrases of N words, 1 to %1, each drawn at random from a word "
                              "list, in place of passwords of characters. With --every-class, a "
                              "numeral and a special symbol more, each after a word drawn at "
                              "random.")
                  .arg(kMaximumPhraseWords),
              QStringLiteral("N"))
    , m_WordList(QStringLiteral("word-list"),
                 //: --help: --word-list; %1 the names
                 CommandLine::tr("With --words: the list %1 (Debian's diceware and wfrench "
                                 "packages), or a file of one word a line (./NAME for a file of "
                                 "that name). Default: the list of your language, else English.")
                     .arg(WordListNames()),
                 //: --help: what --word-list takes
                 CommandLine::tr("NAME|FILE"))
    , m_Separator(QStringLiteral("separator"),
                  //: --help: --separator
                  CommandLine::tr("With --words: the text between the words (default a space; "
                                  "empty for none)."),
                  //: --help: what --separator takes
                  CommandLine::tr("TEXT"))
    , m_Capitalize(QStringLiteral("capitalize"),
                   //: --help: --capitalize; the three values stay
                   CommandLine::tr("With --words: each word's first letter as listed (none), "
                                   "capitalised (first), or capitalised or not at random "
                                   "(random)."),
                   QStringLiteral("none|first|random"))
{}

std::vector<const QCommandLineOption*> CPhraseOptions::Options() const
{
    return {&m_Words, &m_WordList, &m_Separator, &m_Capitalize};
}

std::optional<int> CPhraseOptions::Apply(const QCommandLineParser& parser, TCommand& command)
{
    if (!parser.isSet(m_Words)) {
        for (const QCommandLineOption* option : {&m_WordList, &m_Separator, &m_Capitalize}) {
            if (parser.isSet(*option)) {
                //: error: %1 the option
                return Unusable(CommandLine::tr("%1 needs --words")
                                    .arg(QStringLiteral("--") + option->names().constFirst()));
            }
        }
        return std::nullopt;
    }
    for (const char16_t* name : kCharacterOptions) {
        if (parser.isSet(QString::fromUtf16(name))) {
            //: error: %1 the option
            return Unusable(CommandLine::tr("--words cannot be combined with %1")
                                .arg(QStringLiteral("--") + QString::fromUtf16(name)));
        }
    }
    if (command.Source) {
        //: error
        return Unusable(CommandLine::tr("--words cannot be combined with another way of drawing"));
    }

    TPhraseOptions options;
    const QString count = parser.value(m_Words);
    const std::optional<int> words = WholeNumber(count, kMinimumPhraseWords, kMaximumPhraseWords);
    if (!words)
        return NotANumber(QStringLiteral("--words"), count, kMaximumPhraseWords);
    options.Words = *words;
    if (parser.isSet(m_Separator)) {
        const QString separator = parser.value(m_Separator);
        if (std::any_of(separator.begin(), separator.end(),
                        [](QChar c) { return BreaksLine(c.unicode()); })) {
            //: error
            return Unusable(CommandLine::tr("--separator cannot hold control characters"));
        }
        options.Separator = separator.toStdU16String();
    }
    if (parser.isSet(m_Capitalize)) {
        const QString how = parser.value(m_Capitalize);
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

    const QString listGiven = parser.value(m_WordList);
    if (parser.isSet(m_WordList) && listGiven.isEmpty()) {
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
