// SPDX-License-Identifier: MIT
#pragma once

#include "cli/GivenArguments.h"
#include "cli/PresetStore.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace kw {

// --preset, --save-preset, --delete-preset and --presets: named sets of the drawing options,
// kept in the settings file. Unlike the rooms they act on the arguments themselves: a preset
// stands in for the options it holds, placed before those given, which therefore win.
class CPresetOptions {
public:
    // --presets and --delete-preset, which do nothing else: an exit code once done.
    std::optional<int> Manage(const TGivenArguments& given, CPresetStore& store,
                              bool otherOptionsGiven) const;

    // Stores the drawing options in force (those of a preset used among them) under
    // --save-preset's name, and says so: on stdout when nothing else is to be done (then with
    // an exit code), else on stderr. An exit code when it fails.
    std::optional<int> Save(const TGivenArguments& given, CPresetStore& store,
                            bool nothingElse) const;
};

// The stored options of a preset that the options given leave standing: an option given takes
// the place of every stored one that cannot stand beside it, as --rules does of the class
// options, so that the options given win.
std::vector<TGivenOption> LeftStanding(const std::vector<TGivenOption>& stored, TOptionSet given);

// Refusals of a preset asked for: none of that name, or one whose options cannot be used.
int NoSuchPreset(const QString& name);
int DamagedPreset(const QString& name, const QString& why);

}  // namespace kw
