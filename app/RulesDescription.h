// SPDX-License-Identifier: MIT
#pragma once

#include "generator/RulesAlphabet.h"
#include "generator/SiteRules.h"

#include <QString>

namespace kw {

// A site's rules in plain words, in the user's language: "8 to 16 characters; at least one
// digit and one of !#$%&*@^; no more than 2 identical characters in a row".
QString DescribeRules(const TSiteRules& rules, const TRulesLengths& lengths);

}  // namespace kw
