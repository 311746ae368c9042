// SPDX-License-Identifier: MIT
#include "cli/RulesSource.h"

#include "cli/CommandLineText.h"
#include "platform/core/RulesProblemText.h"

namespace kw {

QString RulesProblemText(const TRulesProblem& p, const TRulesLengths* lengths)
{
    return AtCharacter(RulesProblemCause(p, lengths), p.Offset);
}

QString AtCharacter(const QString& cause, std::size_t offset)
{
    //: error: %1 the cause, %2 where it stands in the rules, counted in characters from 1
    return CommandLine::tr("--rules: %1 (at character %2)").arg(cause).arg(offset + 1);
}

}  // namespace kw
