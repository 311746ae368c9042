// SPDX-License-Identifier: MIT
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <optional>
#include <vector>

namespace kw {

struct TCommand;

// One group of the command line's options that belong together: it declares them, and once the
// stored options are read it applies what was given. An option with a value name takes a value.
class COptionRoom {
public:
    virtual ~COptionRoom() = default;

    virtual std::vector<const QCommandLineOption*> Options() const = 0;

    // Changes command as the options given ask, or prints why they cannot be used and gives the
    // exit code.
    virtual std::optional<int> Apply(const QCommandLineParser& parser, TCommand& command) = 0;
};

}  // namespace kw
