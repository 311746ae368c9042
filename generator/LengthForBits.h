// SPDX-License-Identifier: MIT
#pragma once

#include "generator/PasswordRules.h"
#include "generator/RulesAlphabet.h"

namespace kw {

// The shortest length whose guessing floor reaches the bits asked for, or 0 when none within the
// limits does; then the best floor there is, and the length that gives it.
struct TLengthForBits {
    int Length = 0;
    double BestBits = 0;
    int BestLength = 0;
};

// Under plan (Outcome Draw) at every length from 1 to limit, with every chosen class in each
// password when everyClass is set.
TLengthForBits PlanLengthForBits(TPasswordPlan plan, bool everyClass, double bits, int limit);

// Under a site's rules, over the lengths they allow.
TLengthForBits RulesLengthForBits(const TRulesAlphabet& alphabet, const TRulesLengths& lengths,
                                  double bits);

}  // namespace kw
