// SPDX-License-Identifier: MIT
#pragma once

#include "cli/GivenArguments.h"
#include "cli/OptionRoom.h"
#include "cli/PresetOptions.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace kw {

struct TCommand;

// Reads the command line's arguments into a command: --help and --version, --generate and
// --strength, and each room's options over the stored ones.
class CArguments {
public:
    CArguments();

    // Fills command, or prints what is wrong (or the help or the version) and gives the exit
    // code.
    std::optional<int> Read(const QStringList& arguments, TCommand& command);

private:
    // Puts the options stored under the name given to --preset before the options given, less
    // those that the options given take the place of; stored gets those of them that no option
    // given names again.
    std::optional<int> UsePreset(const CPresetStore& store, TGivenArguments& given,
                                 TGivenArguments& stored) const;
    // Applies the rooms to given; an exit code when one refuses.
    std::optional<int> ApplyRooms(const TGivenArguments& given, TCommand& command) const;

    CPresetOptions m_Presets;
    std::vector<std::unique_ptr<COptionRoom>> m_Rooms;
};

// --help's text.
QString HelpText();

}  // namespace kw
