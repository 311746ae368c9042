// SPDX-License-Identifier: MIT
#include "cli/PresetOptions.h"

#include "cli/CommandLineText.h"
#include "cli/ExitCode.h"

#include <algorithm>

namespace kw {
namespace {

// The ways of drawing and the options that go with each: options of two of them, or a length
// beside --bits, cannot stand together.
const QStringList kClassOptions{QStringLiteral("classes"), QStringLiteral("own"),
                                QStringLiteral("exclude-dubious"), QStringLiteral("pronounce")};
const QStringList kWordOptions{QStringLiteral("words"), QStringLiteral("word-list"),
                               QStringLiteral("separator"), QStringLiteral("capitalize")};
const QStringList kRulesOptions{QStringLiteral("rules")};

bool CannotStandBeside(const QString& a, const QString& b)
{
    const auto either = [&](const QStringList& one, const QStringList& other) {
        return (one.contains(a) && other.contains(b)) || (one.contains(b) && other.contains(a));
    };
    const QStringList length{QStringLiteral("length")};
    const QStringList bits{QStringLiteral("bits")};
    const QStringList classesWithEvery = kClassOptions + QStringList{QStringLiteral("every-class")};
    const QStringList reachOnlyCharacters =
        kClassOptions + kRulesOptions + length + bits + QStringList{QStringLiteral("exclude")};
    return either(kRulesOptions, classesWithEvery) || either(kWordOptions, reachOnlyCharacters) ||
           either(length, bits);
}

int BadName(const QString& name)
{
    //: error: %1 the name given
    return Unusable(CommandLine::tr("'%1' cannot name a preset: use 1 to 64 letters, digits, "
                                    "'-', '_' or '.'")
                        .arg(name));
}

}  // namespace

CPresetOptions::CPresetOptions()
    : m_Use(QStringLiteral("preset"),
            //: --help: --preset
            CommandLine::tr("Use the options stored under NAME; options given beside it win."),
            //: --help: what the preset options take
            CommandLine::tr("NAME"))
    , m_Save(QStringLiteral("save-preset"),
             //: --help: --save-preset
             CommandLine::tr("Store the drawing options given (classes, length, own symbols, and "
                             "the others below) under NAME, in the settings file."),
             CommandLine::tr("NAME"))
    , m_Delete(QStringLiteral("delete-preset"),
               //: --help: --delete-preset
               CommandLine::tr("Delete the preset NAME."), CommandLine::tr("NAME"))
    , m_List(QStringLiteral("presets"),
             //: --help: --presets
             CommandLine::tr("List the stored presets, one a line with its options."))
{}

std::vector<const QCommandLineOption*> CPresetOptions::Options() const
{
    return {&m_Use, &m_Save, &m_Delete, &m_List};
}

std::optional<QString> CPresetOptions::PresetAsked(const QStringList& options)
{
    std::optional<QString> name;
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (options[i] == u"--preset" && i + 1 < options.size())
            name = options[++i];
        else if (options[i].startsWith(u"--preset="))
            name = options[i].mid(9);
    }
    return name;
}

QStringList CPresetOptions::LeftStanding(const QStringList& stored, const QStringList& givenNames,
                                         const std::function<bool(const QString&)>& takesValue)
{
    QStringList standing;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QString name = stored[i].mid(2).section(u'=', 0, 0);
        const qsizetype end = !stored[i].contains(u'=') && takesValue(name) ? i + 2 : i + 1;
        const bool displaced =
            std::any_of(givenNames.begin(), givenNames.end(),
                        [&](const QString& given) { return CannotStandBeside(name, given); });
        if (!displaced)
            standing << stored.mid(i, end - i);
        i = end - 1;
    }
    return standing;
}

std::optional<int> CPresetOptions::Manage(const QCommandLineParser& parser, CPresetStore& store,
                                          bool otherOptionsGiven) const
{
    const bool list = parser.isSet(m_List);
    const bool remove = parser.isSet(m_Delete);
    if (!list && !remove)
        return std::nullopt;
    if (otherOptionsGiven || (list && remove)) {
        //: error: %1 the option
        return Unusable(
            CommandLine::tr("%1 takes no other option")
                .arg(list ? QStringLiteral("--presets") : QStringLiteral("--delete-preset")));
    }
    if (remove) {
        const QString name = parser.value(m_Delete);
        if (!CPresetStore::IsValidName(name))
            return BadName(name);
        if (!store.Find(name))
            return NoSuchPreset(name);
        return store.Remove(name) ? kExitDone : store.NotStored();
    }
    QString lines;
    for (const CPresetStore::TPreset& preset : store.All()) {
        lines += preset.Name + QStringLiteral(": ");
        if (preset.Damage.isEmpty()) {
            lines += ShellLine(preset.Arguments);
        } else {
            //: --presets: a preset that cannot be read; %1 why
            lines += CommandLine::tr("damaged (%1)").arg(preset.Damage);
        }
        lines += u'\n';
    }
    //: what could not be written
    return PrintOut(lines, QT_TRANSLATE_NOOP("CommandLine", "presets"));
}

std::optional<int> CPresetOptions::Save(const QCommandLineParser& parser, CPresetStore& store,
                                        const QStringList& drawing, bool nothingElse) const
{
    const QString name = parser.value(m_Save);
    if (!CPresetStore::IsValidName(name))
        return BadName(name);
    if (!store.Save(name, drawing))
        return store.NotStored();
    if (!nothingElse)
        return std::nullopt;
    //: after --save-preset: %1 the name, %2 the options stored
    return PrintOut(CommandLine::tr("Preset %1 stored: %2").arg(name, ShellLine(drawing)) + u'\n',
                    QT_TRANSLATE_NOOP("CommandLine", "presets"));
}

int NoSuchPreset(const QString& name)
{
    //: error: %1 the name given
    return Unusable(CommandLine::tr("no preset is named '%1' (see --presets)").arg(name));
}

int DamagedPreset(const QString& name, const QString& why)
{
    //: error: %1 the preset's name, %2 why it cannot be used
    return Unusable(CommandLine::tr("the preset '%1' cannot be used: %2 (store it again with "
                                    "--save-preset, or --delete-preset it)")
                        .arg(name, why));
}

}  // namespace kw
