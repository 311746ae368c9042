// SPDX-License-Identifier: MIT
#include "cli/PresetOptions.h"

#include "cli/CommandLineText.h"
#include "cli/ExitCode.h"

#include <algorithm>
#include <iterator>

namespace kw {
namespace {

int BadName(const QString& name)
{
    //: error: %1 the name given
    return Unusable(CommandLine::tr("'%1' cannot name a preset: use 1 to 64 letters, digits, "
                                    "'-', '_' or '.'")
                        .arg(name));
}

int NotSaved(const QString& file)
{
    //: error: %1 the settings file
    PrintError(CommandLine::tr("the preset could not be stored in %1").arg(file));
    return kExitWriteFailed;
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
        if (!CPresetStore::IsValidName(name))
            return BadName(name);
        if (!store.Find(name))
            return NoSuchPreset(name);
        return store.Remove(name) ? kExitDone : NotSaved(store.FileName());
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

std::optional<int> CPresetOptions::Save(const TGivenArguments& given, CPresetStore& store,
                                        const QStringList& drawing, bool nothingElse) const
{
    const QString name = given.Value(EOption::SavePreset);
    if (!CPresetStore::IsValidName(name))
        return BadName(name);
    if (!store.Save(name, drawing))
        return NotSaved(store.FileName());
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
