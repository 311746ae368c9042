// SPDX-License-Identifier: MIT
#pragma once

#include "cli/OptionRoom.h"
#include "cli/PresetOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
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
    std::optional<int> Arrange(const QStringList& given, QStringList& options,
                               QStringList& others) const;
    bool TakesValue(const QString& name) const;
    // The options of the rooms among options (each value after its option), with their values.
    QStringList DrawingArguments(const QStringList& options) const;
    // Puts the options stored under name before the options given.
    std::optional<int> UsePreset(const CPresetStore& store, const QString& name,
                                 QStringList& options);

    QCommandLineParser m_Parser;
    QCommandLineOption m_Help;
    QCommandLineOption m_Version;
    QCommandLineOption m_Generate;
    QCommandLineOption m_Strength;
    CPresetOptions m_Presets;
    std::vector<std::unique_ptr<COptionRoom>> m_Rooms;
    QStringList m_RoomOptionNames;
    QStringList m_ValueOptionNames;
};

}  // namespace kw
