// SPDX-License-Identifier: MIT
#pragma once

#include "generator/SiteRules.h"

#include <QString>

namespace kw {

// What is wrong with a rules text, or with what it asks for, in the user's language, without
// its place ("unknown class 'digits' (upper, lower, ...)"). The command line and the window say
// it alike.
QString RulesProblemCause(const TRulesProblem& problem);

}  // namespace kw
