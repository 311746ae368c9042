// SPDX-License-Identifier: MIT
#pragma once

#include "cli/OptionTable.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kw {

struct TGivenOption {
    EOption Id;
    QString Value;  // empty for a switch
};

// The arguments of one run, read once: every later step (the presets, the rooms, the checks of
// what goes together) works on this, never on the words of the command line.
struct TGivenArguments {
    std::vector<TGivenOption> Options;  // in the order given
    QStringList Others;                 // the arguments that are no option, in the order given

    bool IsSet(EOption option) const;
    // The value given last, as the last one wins; empty when not given.
    QString Value(EOption option) const;
    TOptionSet Given() const;
    // The options of that kind, each as "--name" and its value after it: what a preset stores.
    QStringList Arguments(EOptionKind kind) const;
};

struct TReadFailure {
    enum class EKind {
        MissingValue,  // an option that takes a value ends the arguments
        NotOurs,       // an option this program does not have, or one given a value it takes not
        WindowOption,  // one of Qt's window options
    };
    EKind Kind;
    QString Message;  // the line on stderr
};

// Reads arguments (the program's name first): an option that takes a value takes the next
// argument whatever it looks like, so that "--separator --preset" is a separator; arguments
// after "--", lone numbers (even negative ones) and "--generate=N"'s count go to Others.
std::optional<TReadFailure> ReadArguments(const QStringList& arguments, TGivenArguments& given);

}  // namespace kw
