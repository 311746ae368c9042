// SPDX-License-Identifier: MIT
#pragma once

#include "generator/CharSet.h"
#include "generator/PasswordRules.h"

#include <cstdint>

namespace kw {

// Leaves every excluded character out of plan's pool, whichever class brought it, so that it is
// never drawn and the strength figures count without it. Returns the chosen classes (EClassBit)
// left without a character; those are no longer in plan.ClassesOn. A pool left empty makes the
// plan's outcome EmptyPool.
std::uint8_t ExcludeFromPlan(TPasswordPlan& plan, const CCharSet& excluded);

}  // namespace kw
