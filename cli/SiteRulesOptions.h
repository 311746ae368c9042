// SPDX-License-Identifier: MIT
#pragma once

#include "cli/OptionRoom.h"

namespace kw {

// --rules, --exclude and --bits: a site's rules in place of the classes, characters never
// drawn, and the length chosen by the guessing floor it must reach. After the class options,
// whose length and exclusions they use.
class CSiteRulesOptions final : public COptionRoom {
public:
    std::optional<int> Apply(const TGivenArguments& given, TCommand& command) override;

private:
    std::optional<int> ApplyRules(const TGivenArguments& given, TCommand& command,
                                  std::optional<double> bits);

    QString m_Warned;  // the rules whose unknown properties were told
};

}  // namespace kw
