// SPDX-License-Identifier: MIT
#pragma once

#include "cli/OptionRoom.h"

namespace kw {

// --words, --word-list, --separator and --capitalize: passphrases in place of passwords, with
// --every-class (the class room's) adding a numeral and a symbol. The word list is read here, so
// that a list that cannot be read ends the run before anything is drawn.
class CPhraseOptions final : public COptionRoom {
public:
    std::optional<int> Apply(const TGivenArguments& given, TCommand& command) override;
};

}  // namespace kw
