// SPDX-License-Identifier: MIT
#pragma once

#include "generator/RulesAlphabet.h"
#include "generator/SiteRules.h"

#include <QString>

namespace kw {

// What is wrong with a rules text, or with what it asks for, in the user's language, without
// its place ("unknown class 'digits' (upper, lower, ...)"). The command line and the window say
// it alike.
// With lengths, a length outside them names the range the rules allow.
QString RulesProblemCause(const TRulesProblem& problem, const TRulesLengths* lengths = nullptr);

}  // namespace kw
