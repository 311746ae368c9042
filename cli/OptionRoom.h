// SPDX-License-Identifier: MIT
#pragma once

#include "cli/GivenArguments.h"

#include <optional>

namespace kw {

struct TCommand;

// One group of the command line's options that belong together (the option table defines them):
// once the stored options are read, it applies what was given. Options that cannot go together
// are refused before any room applies.
class COptionRoom {
public:
    virtual ~COptionRoom() = default;

    // Changes command as the options given ask, or prints why they cannot be used and gives the
    // exit code.
    virtual std::optional<int> Apply(const TGivenArguments& given, TCommand& command) = 0;
};

}  // namespace kw
