// SPDX-License-Identifier: MIT
#pragma once

#include "cli/ClassSource.h"
#include "cli/PasswordSource.h"
#include "generator/SiteRules.h"

#include <memory>
#include <optional>

namespace kw {

// What one run of the command line is asked to do, once its arguments are read.
struct TCommand {
    bool Strength = false;  // print the figures rather than passwords
    int Quantity = 0;       // passwords to print
    // The stored class options, as the options given change them.
    TPasswordOptions Options;
    // Set by a room that draws otherwise than from the classes; when none does, the run draws
    // from Options.
    std::unique_ptr<IPasswordSource> Source;
    // The length --bits chose, which --strength names; 0 without --bits.
    int ChosenLength = 0;
    // The rules given beside --words (by --rules or --site), which the phrase room draws under.
    std::optional<TSiteRules> PhraseRules;
    // --bits, for the passphrase room to choose the count of words.
    std::optional<double> Bits;
    // The count of words --bits chose, which --strength names; 0 without.
    int ChosenWords = 0;
};

}  // namespace kw
