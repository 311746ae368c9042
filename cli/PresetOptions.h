// SPDX-License-Identifier: MIT
#pragma once

#include "cli/PresetStore.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace kw {

// --preset, --save-preset, --delete-preset and --presets: named sets of the drawing options,
// kept in the settings file. Unlike the rooms they act on the arguments themselves: a preset
// stands in for the options it holds, placed before those given, which therefore win.
class CPresetOptions {
public:
    CPresetOptions();

    std::vector<const QCommandLineOption*> Options() const;

    // The name given to --preset among options (the options given, each value after its
    // option), or nothing.
    static std::optional<QString> PresetAsked(const QStringList& options);

    // The stored options of a preset that the options given (by name) leave standing: an
    // option given takes the place of every stored one that cannot stand beside it, as
    // --rules does of the class options, so that the options given win. takesValue tells the
    // options that are followed by a value.
    static QStringList LeftStanding(const QStringList& stored, const QStringList& givenNames,
                                    const std::function<bool(const QString&)>& takesValue);

    // --presets and --delete-preset, which do nothing else: an exit code once done.
    std::optional<int> Manage(const QCommandLineParser& parser, CPresetStore& store,
                              bool otherOptionsGiven) const;

    bool SaveAsked(const QCommandLineParser& parser) const { return parser.isSet(m_Save); }

    // Stores drawing (the drawing options in force, those of a preset used among them) under
    // --save-preset's name. An exit code when that fails, or once done when nothing else is to
    // be done (said on stdout).
    std::optional<int> Save(const QCommandLineParser& parser, CPresetStore& store,
                            const QStringList& drawing, bool nothingElse) const;

private:
    QCommandLineOption m_Use;
    QCommandLineOption m_Save;
    QCommandLineOption m_Delete;
    QCommandLineOption m_List;
};

// Refusals of a preset asked for: none of that name, or one whose options cannot be used.
int NoSuchPreset(const QString& name);
int DamagedPreset(const QString& name, const QString& why);

}  // namespace kw
