// SPDX-License-Identifier: MIT
#pragma once

#include <QCommandLineOption>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>

namespace kw {

// Every option of the command line, in the order --help lists them.
enum class EOption : std::uint8_t {
    Help,
    Version,
    Generate,
    Strength,
    Length,
    Classes,
    Own,
    ExcludeDubious,
    Pronounce,
    EveryClass,
    Rules,
    Site,
    Exclude,
    Bits,
    Words,
    WordList,
    Separator,
    Capitalize,
    Preset,
    SavePreset,
    DeletePreset,
    Presets,
    Sites,
};

// A set of options, one bit each.
using TOptionSet = std::uint32_t;

constexpr TOptionSet OptionBit(EOption option)
{
    return TOptionSet{1} << static_cast<unsigned>(option);
}

template <typename... T>
constexpr TOptionSet OptionSet(T... options)
{
    return (TOptionSet{0} | ... | OptionBit(options));
}

enum class EOptionKind : std::uint8_t {
    Run,      // what to do: --help, --generate, ...
    Drawing,  // how to draw: what a preset stores
    Preset,   // names a preset, or lists them
};

// One option, defined once: the reader, the rooms, the presets and --help all take it from here.
struct TOptionRow {
    EOption Id;
    const char16_t* Name;  // the long name, without its dashes
    EOptionKind Kind;
    const char* ValueName;  // nullptr for a switch; translated where the table marks it
    const char* Help;       // a CommandLine text; %1 filled in by HelpOption
    // The options it cannot stand beside, read both ways: given together they are refused, and
    // one given beside a preset takes the place of the stored ones it cannot stand beside.
    TOptionSet NotBeside;
    // Given without this option, it is refused.
    TOptionSet Needs;
};

std::span<const TOptionRow> OptionRows();
const TOptionRow& OptionRow(EOption option);
// The row named name (a long name without dashes, or "h"), or nullptr.
const TOptionRow* FindOption(QStringView name);

// "--name", as messages and stored presets write it.
QString OptionFlag(EOption option);

bool CannotStandBeside(EOption a, EOption b);

// Why the options given cannot be taken together (one that needs another missing, or two that
// cannot stand beside each other), or nothing. The first such row of the table is told.
std::optional<QString> RefusedTogether(TOptionSet given);

// The option as the parser and --help show it, in the user's language.
QCommandLineOption HelpOption(const TOptionRow& row);

}  // namespace kw
