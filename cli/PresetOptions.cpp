// SPDX-License-Identifier: MIT
#include "cli/PresetOptions.h"

#include "cli/CommandLineText.h"
#include "cli/ExitCode.h"
#include "cli/WordListChoice.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace kw {
namespace {

// The drawing options given, a word list of the user's by its absolute path, so that the
// preset works from any folder.
QStringList StoredArguments(TGivenArguments given)
{
    for (TGivenOption& option : given.Options) {
        if (option.Id == EOption::WordList && ChooseWordList(option.Value).Name.isEmpty())
            option.Value = QDir::cleanPath(QFileInfo(option.Value).absoluteFilePath());
    }
    return given.Arguments(EOptionKind::Drawing);
}

int BadName(const QString& name)
{
    //: error: %1 the name given
    return Unusable(CommandLine::tr("'%1' cannot name a preset: use 1 to 64 letters, digits, "
                                    "'-', '_' or '.'")
                        .arg(name));
}

}  // namespace

std::vector<TGivenOption> LeftStanding(const std::vector<TGivenOption>& stored, TOptionSet given)
{
    std::vector<TGivenOption> standing;
    std::copy_if(stored.begin(), stored.end(), std::back_inserter(standing),
                 [&](const TGivenOption& option) {
                     for (const TOptionRow& row : OptionRows()) {
                         if ((given & OptionBit(row.Id)) != 0 &&
                             CannotStandBeside(option.Id, row.Id))
                             return false;
                     }
                     return true;
                 });
    return standing;
}

std::optional<int> CPresetOptions::Manage(const TGivenArguments& given, CPresetStore& store,
                                          bool otherOptionsGiven) const
{
    const bool list = given.IsSet(EOption::Presets);
    const bool remove = given.IsSet(EOption::DeletePreset);
    if (!list && !remove)
        return std::nullopt;
    if (otherOptionsGiven || (list && remove)) {
        //: error: %1 the option
        return Unusable(CommandLine::tr("%1 takes no other option")
                            .arg(OptionFlag(list ? EOption::Presets : EOption::DeletePreset)));
    }
    if (remove) {
        const QString name = given.Value(EOption::DeletePreset);
        // A name written into the file by hand is deleted as it is listed.
        if (!store.Find(name))
            return CPresetStore::IsValidName(name) ? NoSuchPreset(name) : BadName(name);
        return store.Remove(name) ? kExitDone : store.NotStored();
    }
    const std::vector<CPresetStore::TPreset> all = store.All();
    if (all.empty()) {
        //: after --presets, on stderr
        PrintError(CommandLine::tr("no preset is stored (store one with --save-preset)"));
        return kExitDone;
    }
    QString lines;
    for (const CPresetStore::TPreset& preset : all) {
        // A name written into the file by hand may hold anything: quoted, it stays one entry.
        lines += ShellLine({preset.Name}) + QStringLiteral(": ");
        if (preset.Damage.isEmpty()) {
            lines += ShellLine(preset.Arguments);
        } else {
            //: --presets: a preset that cannot be read; %1 why
            lines += CommandLine::tr("damaged (%1)").arg(Escaped(preset.Damage));
        }
        lines += u'\n';
    }
    //: what could not be written
    return PrintOut(lines, QT_TRANSLATE_NOOP("CommandLine", "presets"));
}

std::optional<int> CPresetOptions::Save(const TGivenArguments& given, CPresetStore& store,
                                        bool nothingElse) const
{
    const QString name = given.Value(EOption::SavePreset);
    if (!CPresetStore::IsValidName(name))
        return BadName(name);
    const QStringList drawing = StoredArguments(given);
    if (drawing.isEmpty()) {
        //: error
        return Unusable(CommandLine::tr("--save-preset needs drawing options to store (see "
                                        "--help)"));
    }
    const bool replacing = store.Find(name).has_value();
    if (!store.Save(name, drawing))
        return store.NotStored();
    const QString confirmation =
        replacing ?  //: after --save-preset: %1 the name, %2 the options stored in its place
            CommandLine::tr("Preset %1 replaced: %2").arg(name, ShellLine(drawing))
                  :  //: after --save-preset: %1 the name, %2 the options stored
            CommandLine::tr("Preset %1 stored: %2").arg(name, ShellLine(drawing));
    // Beside --generate or --strength, stdout holds their output alone.
    if (!nothingElse) {
        PrintError(confirmation);
        return std::nullopt;
    }
    if (const int error = WriteOut(confirmation + u'\n')) {
        //: error: %1 the preset's name, %2 the system's reason
        PrintError(CommandLine::tr("the preset %1 was stored, but saying so failed: %2")
                       .arg(name, QString::fromLocal8Bit(std::strerror(error))));
        return kExitWriteFailed;
    }
    return kExitDone;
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
