// SPDX-License-Identifier: MIT
#include "cli/GivenArguments.h"

#include "cli/CommandLineText.h"
#include "cli/StartChoice.h"

#include <QCommandLineParser>

#include <algorithm>

namespace kw {
namespace {

// A dash and digits only.
bool IsNegative(const QString& text)
{
    return text.size() > 1 && text.startsWith(u'-') &&
           std::all_of(text.begin() + 1, text.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Qt's own words, in the user's language, for an argument this program cannot take: an unknown
// option, or a switch given a value (known names the option so that Qt can say which).
TReadFailure NotOurs(const QString& argument, const QString& known = {})
{
    QCommandLineParser parser;
    if (!known.isEmpty())
        parser.addOption(QCommandLineOption(known));
    parser.parse({QStringLiteral("KeyWr"), argument});
    //: after an unknown option, Qt's text before it
    return {TReadFailure::EKind::NotOurs,
            parser.errorText() + u' ' + CommandLine::tr("See --help for the options.")};
}

TReadFailure MissingValue(const QString& argument)
{
    //: error: %1 the option
    return {TReadFailure::EKind::MissingValue,
            CommandLine::tr("Missing value after '%1'.").arg(argument)};
}

}  // namespace

bool TGivenArguments::IsSet(EOption option) const
{
    return std::any_of(Options.begin(), Options.end(),
                       [&](const TGivenOption& given) { return given.Id == option; });
}

QString TGivenArguments::Value(EOption option) const
{
    const auto last = std::find_if(Options.rbegin(), Options.rend(),
                                   [&](const TGivenOption& given) { return given.Id == option; });
    return last == Options.rend() ? QString() : last->Value;
}

TOptionSet TGivenArguments::Given() const
{
    TOptionSet set = 0;
    for (const TGivenOption& given : Options)
        set |= OptionBit(given.Id);
    return set;
}

QStringList TGivenArguments::Arguments(EOptionKind kind) const
{
    QStringList arguments;
    for (const TGivenOption& given : Options) {
        const TOptionRow& row = OptionRow(given.Id);
        if (row.Kind != kind)
            continue;
        arguments << OptionFlag(given.Id);
        // --words without its count stays without.
        if (row.ValueName && !(given.Id == EOption::Words && given.Value.isEmpty()))
            arguments << given.Value;
    }
    return arguments;
}

std::optional<TReadFailure> ReadArguments(const QStringList& arguments, TGivenArguments& given)
{
    given = {};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--") {
            given.Others << arguments.mid(i + 1);
            break;
        }
        if (!argument.startsWith(u'-') || argument == u"-" || IsNegative(argument)) {
            given.Others << argument;
        } else if (const int span = WindowOptionSpan(argument.toStdString())) {
            if (i + span > arguments.size())
                return MissingValue(argument);
            return TReadFailure{
                TReadFailure::EKind::WindowOption,
                //: error: %1 the option
                CommandLine::tr("%1 is an option of the window; it cannot be combined with the "
                                "command line's options")
                    .arg(argument)};
        } else if (argument.startsWith(u"--")) {
            const qsizetype equals = argument.indexOf(u'=');
            const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
            const TOptionRow* row = FindOption(name);
            if (!row)
                return NotOurs(argument);
            QString value;
            if (row->Id == EOption::Generate && equals >= 0) {
                // The count of "--generate=N" is read as that of "--generate N".
                given.Others << argument.mid(equals + 1);
            } else if (!row->ValueName && equals >= 0) {
                return NotOurs(argument, name);
            } else if (row->ValueName && equals >= 0) {
                value = argument.mid(equals + 1);
            } else if (row->Id == EOption::Words &&
                       (i + 1 == arguments.size() ||
                        (arguments[i + 1].startsWith(u'-') && !IsNegative(arguments[i + 1])))) {
                // --words without its count, which --bits then chooses: no count starts with a
                // dash and a letter, so nothing that follows is taken for one.
            } else if (row->ValueName) {
                if (i + 1 == arguments.size())
                    return MissingValue(argument);
                value = arguments[++i];
            }
            given.Options.push_back({row->Id, value});
        } else {
            // Short options may be run together, as "-h" is the only one.
            for (const QChar letter : argument.mid(1)) {
                if (letter != u'h')
                    return NotOurs(QStringLiteral("-") + letter);
                given.Options.push_back({EOption::Help, {}});
            }
        }
    }
    return std::nullopt;
}

}  // namespace kw
