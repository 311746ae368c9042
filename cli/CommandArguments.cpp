// SPDX-License-Identifier: MIT
#include "cli/CommandArguments.h"

#include "cli/Command.h"
#include "cli/CommandLineText.h"
#include "cli/ExitCode.h"
#include "cli/OptionRooms.h"
#include "cli/StartChoice.h"
#include "platform/core/AppProfile.h"
#include "settings/KeyWrSettings.h"

#include <algorithm>

namespace kw {
namespace {

// The parser's help has no place for these.
//: --help: after the options; keep the columns
const char* const kExitCodesHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "\n"
    "Exit codes:\n"
    "  0                    Done.\n"
    "  1                    Too many collisions: the passwords made so far are printed.\n"
    "  2                    An option or value that cannot be used, or options that can\n"
    "                       make no password.\n"
    "  3                    The output could not be written, or a word list could not\n"
    "                       be read.\n"
    "  4                    No display to open the window on.\n"
    "  5                    The window's library could not be loaded (a broken\n"
    "                       installation).\n");

// A dash and digits only.
bool IsNegative(const QString& text)
{
    return text.size() > 1 && text.startsWith(u'-') &&
           std::all_of(text.begin() + 1, text.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

CArguments::CArguments()
    : m_Help({QStringLiteral("h"), QStringLiteral("help")},
             //: --help: --help
             CommandLine::tr("Show this help and exit."))
    , m_Version(QStringLiteral("version"),
                //: --help: --version
                CommandLine::tr("Show the version and exit."))
    , m_Generate(QStringLiteral("generate"),
                 //: --help: --generate
                 CommandLine::tr("Print N passwords, one per line, each different from the "
                                 "others."))
    , m_Strength(QStringLiteral("strength"),
                 //: --help: --strength
                 CommandLine::tr("Print the entropy of one password and its guessing floor (the "
                                 "bits of its most likely value)."))
    , m_Rooms(MakeOptionRooms())
{
    //: --help: the description, lines of at most 90 characters
    m_Parser.setApplicationDescription(CommandLine::tr(
        "Keywright makes random passwords. Without arguments it opens its window, as it does\n"
        "with nothing but Qt's window options (-platform, -display, -style, -stylesheet,\n"
        "-geometry, -qwindowgeometry, -reverse, -session and the others Qt reads, with one\n"
        "dash or two), which cannot be combined with the options below.\n"
        "\n"
        "With --generate or --strength it uses the options stored by the window, which the\n"
        "options below change for this run only. Only --save-preset and --delete-preset write\n"
        "to the settings file, in a group of their own."));
    m_Parser.addPositionalArgument(QStringLiteral("N"),
                                   //: --help: the count N; %1 the largest
                                   CommandLine::tr("With --generate: how many passwords, 1 to "
                                                   "%1 (default: the stored quantity).")
                                       .arg(kMaxQuantity),
                                   QStringLiteral("[N]"));
    m_Parser.addOptions({m_Help, m_Version, m_Generate, m_Strength});
    const auto add = [this](const QCommandLineOption* option, bool drawing) {
        m_Parser.addOption(*option);
        if (drawing)
            m_RoomOptionNames << option->names().constFirst();
        if (!option->valueName().isEmpty())
            m_ValueOptionNames << option->names().constFirst();
    };
    for (const auto& room : m_Rooms) {
        for (const QCommandLineOption* option : room->Options())
            add(option, true);
    }
    for (const QCommandLineOption* option : m_Presets.Options())
        add(option, false);
}

std::optional<int> CArguments::Read(const QStringList& arguments, TCommand& command)
{
    QStringList options;
    QStringList others;
    if (const std::optional<int> exit = Arrange(arguments, options, others))
        return exit;
    // The profile the window reads at start-up, read the same way; only the presets write to it.
    CAppProfile profile;
    profile.SetRegistryKey(QString::fromUtf16(kRegistryKey));
    CPresetStore presets(profile.FileName());
    if (const std::optional<QString> name = CPresetOptions::PresetAsked(options)) {
        if (const std::optional<int> exit = UsePreset(presets, *name, options))
            return exit;
    }
    if (!m_Parser.parse(options + QStringList{QStringLiteral("--")} + others))
        return Unusable(m_Parser.errorText());
    if (m_Parser.isSet(m_Help)) {
        // Without an application object the parser cannot know the program's name.
        return PrintOut(m_Parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                    QStringLiteral("KeyWr")) +
                            CommandLine::tr(kExitCodesHelp),
                        //: what could not be written
                        QT_TRANSLATE_NOOP("CommandLine", "help"));
    }
    if (m_Parser.isSet(m_Version)) {
        //: what could not be written
        return PrintOut(QStringLiteral("Keywright " KW_VERSION "\n"),
                        QT_TRANSLATE_NOOP("CommandLine", "version"));
    }

    // A settings file that exists but cannot be read is said so, never taken for an empty one.
    if (const std::optional<int> exit = presets.Unreadable())
        return exit;
    const bool generate = m_Parser.isSet(m_Generate);
    command.Strength = m_Parser.isSet(m_Strength);
    const QStringList drawing = DrawingArguments(options);
    const bool otherOptions = generate || command.Strength || !drawing.isEmpty() ||
                              !others.isEmpty() || m_Presets.SaveAsked(m_Parser) ||
                              CPresetOptions::PresetAsked(options);
    if (const std::optional<int> exit = m_Presets.Manage(m_Parser, presets, otherOptions))
        return exit;
    if (generate && command.Strength) {
        //: error
        return Unusable(CommandLine::tr("--generate and --strength cannot be combined"));
    }
    const bool onlySave = !generate && !command.Strength && m_Presets.SaveAsked(m_Parser);
    if (!generate && !command.Strength && !onlySave) {
        //: error
        return Unusable(
            CommandLine::tr("nothing to do: give --generate or --strength (see --help)"));
    }
    const QStringList positional = m_Parser.positionalArguments();
    if (positional.size() > (generate ? 1 : 0)) {
        //: error: %1 the argument
        return Unusable(CommandLine::tr("unexpected argument '%1'").arg(positional.back()));
    }

    CKeyWrSettings stored;
    stored.Load(profile);
    command.Options = StoredOptions(stored);
    command.Quantity = std::min(stored.PasswordsQuantity, kMaxQuantity);
    if (!positional.isEmpty()) {
        const std::optional<int> quantity = WholeNumber(positional[0], 1, kMaxQuantity);
        if (!quantity)
            return NotANumber(QStringLiteral("--generate"), positional[0], kMaxQuantity);
        command.Quantity = *quantity;
    }
    for (const auto& room : m_Rooms) {
        if (const std::optional<int> exit = room->Apply(m_Parser, command))
            return exit;
    }
    if (m_Presets.SaveAsked(m_Parser))
        return m_Presets.Save(m_Parser, presets, drawing, onlySave);
    return std::nullopt;
}

std::optional<int> CArguments::UsePreset(const CPresetStore& store, const QString& name,
                                         QStringList& options)
{
    const std::optional<CPresetStore::TPreset> preset = store.Find(name);
    if (!preset) {
        if (const std::optional<int> exit = store.Unreadable())
            return exit;
        return NoSuchPreset(name);
    }
    if (!preset->Damage.isEmpty())
        return DamagedPreset(name, preset->Damage);
    // What a preset holds must be drawing options that the parser takes, whoever wrote it.
    const QStringList alone = QStringList{options.value(0)} + preset->Arguments;
    if (DrawingArguments(alone) != preset->Arguments) {
        //: why a stored preset cannot be used
        return DamagedPreset(name, CommandLine::tr("it holds more than drawing options"));
    }
    // The parser would take the options given after it for a value missing at its end.
    const QString& last = alone.constLast();
    if (last.startsWith(u"--") && TakesValue(last.mid(2)))
        return DamagedPreset(name, CommandLine::tr("Missing value after '%1'.").arg(last));
    if (!m_Parser.parse(alone + QStringList{QStringLiteral("--")}))
        return DamagedPreset(name, m_Parser.errorText());
    QStringList given;
    const QStringList drawing = DrawingArguments(options);
    for (qsizetype i = 0; i < drawing.size(); ++i) {
        given << drawing[i].mid(2).section(u'=', 0, 0);
        if (!drawing[i].contains(u'=') && TakesValue(given.constLast()))
            ++i;
    }
    options = QStringList{options.value(0)} +
              CPresetOptions::LeftStanding(preset->Arguments, given,
                                           [this](const QString& n) { return TakesValue(n); }) +
              options.mid(1);
    return std::nullopt;
}

QStringList CArguments::DrawingArguments(const QStringList& options) const
{
    QStringList drawing;
    for (qsizetype i = 1; i < options.size(); ++i) {
        const QString& token = options[i];
        const QString name = token.startsWith(u"--") ? token.mid(2).section(u'=', 0, 0) : token;
        const bool valueFollows = !token.contains(u'=') && TakesValue(name);
        const bool isDrawing = token.startsWith(u"--") && m_RoomOptionNames.contains(name);
        if (isDrawing)
            drawing << token;
        if (valueFollows && i + 1 < options.size()) {
            ++i;
            if (isDrawing)
                drawing << options[i];
        }
    }
    return drawing;
}

// The arguments as the parser takes them: the options first, then "--" and every other
// argument in the order given. The parser reads any argument with a dash as an option, so a
// count like "-5" reaches the range check only after "--"; the count of "--generate=N" is
// another argument as well, since the parser has no form for an optional value.
std::optional<int> CArguments::Arrange(const QStringList& given, QStringList& options,
                                       QStringList& others) const
{
    options = QStringList{given.value(0)};
    others.clear();
    for (qsizetype i = 1; i < given.size(); ++i) {
        const QString& argument = given[i];
        if (argument == u"--") {
            others << given.mid(i + 1);
            break;
        }
        if (argument.startsWith(u"--generate=")) {
            options << QStringLiteral("--generate");
            others << argument.mid(11);
        } else if (!argument.startsWith(u'-') || argument == u"-" || IsNegative(argument)) {
            others << argument;
        } else if (const int span = WindowOptionSpan(argument.toStdString())) {
            if (i + span > given.size())
                return Unusable(CommandLine::tr("Missing value after '%1'.").arg(argument));
            //: error: %1 the option
            return Unusable(CommandLine::tr("%1 is an option of the window; it cannot be "
                                            "combined with the command line's options")
                                .arg(argument));
        } else if (argument.startsWith(u"--") && TakesValue(argument.mid(2))) {
            // Said here, since the parser would take the "--" below for the value.
            if (i + 1 == given.size()) {
                //: error: %1 the option
                return Unusable(CommandLine::tr("Missing value after '%1'.").arg(argument));
            }
            options << argument << given[++i];
        } else {
            options << argument;
        }
    }
    return std::nullopt;
}

bool CArguments::TakesValue(const QString& name) const
{
    return m_ValueOptionNames.contains(name);
}

}  // namespace kw
