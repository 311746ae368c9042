// SPDX-License-Identifier: MIT
#pragma once

#include "cli/OptionRoom.h"
#include "generator/KnownSites.h"
#include "generator/SiteRules.h"

#include <string>

namespace kw {

// --rules (or --site, a known site's rules), --exclude and --bits: a site's rules in place of
// the classes, characters never drawn, and the length chosen by the guessing floor it must
// reach. After the class options,
// whose length and exclusions they use.
class CSiteRulesOptions final : public COptionRoom {
public:
    std::optional<int> Apply(const TGivenArguments& given, TCommand& command) override;

private:
    // The rules parsed, their unknown properties told once; an exit code when they are refused.
    std::optional<int> ReadRules(const std::u32string& text, TSiteRules& rules);
    std::optional<int> ApplyRules(const std::u32string& text, const TGivenArguments& given,
                                  TCommand& command, std::optional<double> bits);

    std::u32string m_Warned;  // the rules whose unknown properties were told
};

// The known sites as --site and --sites find them; the problems of the lists read go to stderr.
CKnownSites ReadKnownSites();
// --sites: every known site and its rules, one a line.
int ListKnownSites();

}  // namespace kw
