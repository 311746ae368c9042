// SPDX-License-Identifier: MIT
#include "cli/CommandArguments.h"

#include "cli/SiteRulesOptions.h"

#include "cli/Command.h"
#include "cli/CommandLineText.h"
#include "cli/ExitCode.h"
#include "cli/OptionRooms.h"
#include "platform/core/AppProfile.h"
#include "settings/KeyWrSettings.h"

#include <QCommandLineParser>

#include <algorithm>
#include <iterator>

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

}  // namespace

// The parser made here only lays out the text: it is never given arguments, which ReadArguments
// reads for the run. Its options come from OptionRows, so a row added there shows in the help
// without a change here.
QString HelpText()
{
    QCommandLineParser parser;
    //: --help: the description, lines of at most 90 characters
    parser.setApplicationDescription(CommandLine::tr(
        "Keywright makes random passwords. Without arguments it opens its window, as it does\n"
        "with nothing but Qt's window options (-platform, -display, -style, -stylesheet,\n"
        "-geometry, -qwindowgeometry, -reverse, -session and the others Qt reads, with one\n"
        "dash or two), which cannot be combined with the options below.\n"
        "\n"
        "With --generate or --strength it uses the options stored by the window, which the\n"
        "options below change for this run only. Only --save-preset and --delete-preset write\n"
        "to the settings file, in a group of their own."));
    parser.addPositionalArgument(QStringLiteral("N"),
                                 //: --help: the count N; %1 the largest
                                 CommandLine::tr("With --generate: how many passwords, 1 to "
                                                 "%1 (default: the stored quantity).")
                                     .arg(kMaxQuantity),
                                 QStringLiteral("[N]"));
    for (const TOptionRow& row : OptionRows())
        parser.addOption(HelpOption(row));
    // Without an application object the parser cannot know the program's name.
    return parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("KeyWr")) +
           CommandLine::tr(kExitCodesHelp);
}

// ApplyRooms asks the rooms in the order MakeOptionRooms gives them.
CArguments::CArguments() : m_Rooms(MakeOptionRooms()) {}

// An exit code ends the run, with command perhaps half filled; no value means that the caller can
// go on. The steps run from what needs least to what needs most: the arguments and the preset,
// then help, version and sites, which need no stored options, then the checks on options given
// together, and last the stored options with the rooms applied over them.
std::optional<int> CArguments::Read(const QStringList& arguments, TCommand& command)
{
    TGivenArguments given;
    if (const std::optional<TReadFailure> failure = ReadArguments(arguments, given))
        return Unusable(failure->Message);
    // The profile the window reads at start-up, read the same way; only the presets write to it.
    CAppProfile profile;
    profile.SetRegistryKey(QString::fromUtf16(kRegistryKey));
    CPresetStore presets(profile.FileName());
    const bool presetAsked = given.IsSet(EOption::Preset);
    TGivenArguments fromPreset;
    // The preset is merged first, so everything below sees its options as if they had been typed.
    // A preset that is missing or damaged therefore ends the run even beside --help.
    if (presetAsked) {
        if (const std::optional<int> exit = UsePreset(presets, given, fromPreset))
            return exit;
    }
    if (given.IsSet(EOption::Help)) {
        //: what could not be written
        return PrintOut(HelpText(), QT_TRANSLATE_NOOP("CommandLine", "help"));
    }
    if (given.IsSet(EOption::Version)) {
        //: what could not be written
        return PrintOut(QStringLiteral("Keywright " KW_VERSION "\n"),
                        QT_TRANSLATE_NOOP("CommandLine", "version"));
    }

    if (given.IsSet(EOption::Sites)) {
        // The list holds --sites itself, so a size above 1 means that another entry stands beside
        // it. Those merged from a preset count too.
        if (given.Options.size() > 1 || !given.Others.isEmpty()) {
            //: error: %1 the option
            return Unusable(
                CommandLine::tr("%1 takes no other option").arg(OptionFlag(EOption::Sites)));
        }
        return ListKnownSites();
    }

    // A settings file that exists but cannot be read is said so, never taken for an empty one.
    if (const std::optional<int> exit = presets.Unreadable())
        return exit;
    const bool generate = given.IsSet(EOption::Generate);
    command.Strength = given.IsSet(EOption::Strength);
    const bool save = given.IsSet(EOption::SavePreset);
    const QStringList drawing = given.Arguments(EOptionKind::Drawing);
    // --preset counts by itself, so that a preset holding no options still counts as something
    // asked for.
    const bool otherOptions = generate || command.Strength || !drawing.isEmpty() ||
                              !given.Others.isEmpty() || save || presetAsked;
    if (const std::optional<int> exit = m_Presets.Manage(given, presets, otherOptions))
        return exit;
    if (generate && command.Strength) {
        //: error
        return Unusable(CommandLine::tr("--generate and --strength cannot be combined"));
    }
    // --save-preset alone is a complete run. It still passes through the rooms below, so options
    // that a room refuses are not saved.
    const bool onlySave = !generate && !command.Strength && save;
    if (!generate && !command.Strength && !onlySave) {
        //: error
        return Unusable(
            CommandLine::tr("nothing to do: give --generate or --strength (see --help)"));
    }
    // Only --generate takes an argument of its own, the count, and only one: "--strength 5" is
    // refused for '5', and "--generate 5 6" for '6', the last.
    if (given.Others.size() > (generate ? 1 : 0)) {
        //: error: %1 the argument
        return Unusable(CommandLine::tr("unexpected argument '%1'").arg(given.Others.back()));
    }
    // What the preset's own options cannot do is told as the preset's.
    const auto presetSource = [&] {
        // ShellLine quotes the name where needed, so that a preset called my work shows as one
        // word, 'my work', before the message.
        return OptionFlag(EOption::Preset) + u' ' + ShellLine({given.Value(EOption::Preset)});
    };
    // The check runs on the merged options first. Only when they clash are the preset's own, less
    // those given again, checked alone: if these clash by themselves the message names the preset,
    // otherwise the clash involves the options typed and no source is named.
    if (const std::optional<QString> refused = RefusedTogether(given.Given())) {
        const std::optional<QString> own = RefusedTogether(fromPreset.Given());
        // Must live until Unusable has printed. An empty source leaves the line without a prefix.
        const CErrorSource source(own ? presetSource() : QString());
        return Unusable(own.value_or(*refused));
    }

    CKeyWrSettings stored;
    stored.Load(profile);
    command.Options = StoredOptions(stored);
    // Bounded from above only: a stored quantity of 0 stays 0 here, and RunCommandLine refuses it
    // later unless --strength was asked for or a count given.
    command.Quantity = std::min(stored.PasswordsQuantity, kMaxQuantity);
    if (!given.Others.isEmpty()) {
        const std::optional<int> quantity = WholeNumber(given.Others[0], 1, kMaxQuantity);
        if (!quantity)
            return NotANumber(OptionFlag(EOption::Generate), given.Others[0], kMaxQuantity);
        command.Quantity = *quantity;
    }
    // The preset's options are tried alone only when the run is refused, so that a run that
    // works reads its word list once.
    const TPasswordOptions storedOptions = command.Options;
    std::optional<int> exit;
    QStringList errors;
    {
        // The messages are held back because the trial of the preset below may replace them. They
        // are copied out before the block ends, as held takes its lines with it.
        const CHeldErrors held;
        exit = ApplyRooms(given, command);
        errors = held.Lines();
    }
    // Finds out whose fault the refusal is. If the preset's options fail by themselves, their exit
    // code and messages, which name the preset, take the place of the first ones; if they pass,
    // the first ones stand.
    if (exit && presetAsked) {
        const CHeldErrors held;
        const CErrorSource source(presetSource());
        // A command for the trial only. It starts from the stored options as they were before the
        // first pass, since the rooms may have changed command.Options before one refused.
        TCommand alone;
        alone.Options = storedOptions;
        const std::optional<int> aloneExit = ApplyRooms(fromPreset, alone);
        if (aloneExit) {
            exit = aloneExit;
            errors = held.Lines();
        }
    }
    // Written whether or not the run was refused, so a message from a room that gave no exit code
    // is not lost.
    WriteErrorLines(errors);
    if (exit)
        return exit;
    // Reached only once the rooms have accepted the options.
    if (save)
        return m_Presets.Save(given, presets, onlySave);
    // command.Source may still be null here; RunCommandLine then draws from command.Options.
    return std::nullopt;
}

// Stops at the first room that refuses, leaving in command what the earlier rooms put there. After
// an exit code command is not fit for use.
std::optional<int> CArguments::ApplyRooms(const TGivenArguments& given, TCommand& command) const
{
    for (const auto& room : m_Rooms) {
        if (const std::optional<int> exit = room->Apply(given, command))
            return exit;
    }
    return std::nullopt;
}

// Changes given only at the very end, so a preset that is refused leaves it as it was. The stored
// arguments go through the same ReadArguments as typed ones, with an empty string in the place of
// the program's name.
std::optional<int> CArguments::UsePreset(const CPresetStore& store, TGivenArguments& given,
                                         TGivenArguments& stored) const
{
    const QString name = given.Value(EOption::Preset);
    const std::optional<CPresetStore::TPreset> preset = store.Find(name);
    // A settings file that cannot be read is named as the cause before the preset is said not to
    // exist.
    if (!preset) {
        if (const std::optional<int> exit = store.Unreadable())
            return exit;
        return NoSuchPreset(name);
    }
    if (!preset->Damage.isEmpty())
        return DamagedPreset(name, preset->Damage);
    // What a preset holds must be drawing options, whoever wrote it.
    const std::optional<TReadFailure> failure =
        ReadArguments(QStringList{QString()} + preset->Arguments, stored);
    // Only a missing value is told in its own words; the other failures get the general message
    // below.
    if (failure && failure->Kind == TReadFailure::EKind::MissingValue)
        return DamagedPreset(name, failure->Message);
    const bool onlyDrawing =
        std::all_of(stored.Options.begin(), stored.Options.end(), [](const TGivenOption& o) {
            return OptionRow(o.Id).Kind == EOptionKind::Drawing;
        });
    if (failure || !onlyDrawing || !stored.Others.isEmpty()) {
        //: why a stored preset cannot be used
        return DamagedPreset(name, CommandLine::tr("it holds more than drawing options"));
    }
    // Taken before the merge, so it holds only what the command line itself named.
    const TOptionSet givenSet = given.Given();
    std::vector<TGivenOption> options = LeftStanding(stored.Options, givenSet);
    stored.Options.clear();
    // LeftStanding may keep an option that is also given again. The merged list keeps it, but
    // stored does not, so that Read never blames the preset for an option the user has named as
    // well.
    std::copy_if(options.begin(), options.end(), std::back_inserter(stored.Options),
                 [&](const TGivenOption& o) { return (givenSet & OptionBit(o.Id)) == 0; });
    options.insert(options.end(), given.Options.begin(), given.Options.end());
    given.Options = std::move(options);
    return std::nullopt;
}

}  // namespace kw
