// SPDX-License-Identifier: MIT
#include "generator/LengthForBits.h"

#include "generator/RulesDraw.h"
#include "generator/Strength.h"

namespace kw {
namespace {

// Notes one length's floor; true once it reaches the bits asked for.
bool Note(TLengthForBits& found, int length, double floor, double bits)
{
    if (found.BestLength == 0 || floor > found.BestBits) {
        found.BestBits = floor;
        found.BestLength = length;
    }
    if (floor >= bits) {
        found.Length = length;
        return true;
    }
    return false;
}

}  // namespace

TLengthForBits PlanLengthForBits(TPasswordPlan plan, bool everyClass, double bits, int limit)
{
    TLengthForBits found;
    for (int length = 1; length <= limit; ++length) {
        plan.Length = length;
        const TStrength strength = MeasurePlanStrength(plan, everyClass);
        if (strength.Kind == TStrength::EKind::Bits &&
            Note(found, length, strength.GuessingFloorBits, bits))
            break;
    }
    return found;
}

TLengthForBits RulesLengthForBits(const TRulesAlphabet& alphabet, const TRulesLengths& lengths,
                                  double bits)
{
    TLengthForBits found;
    for (int length = lengths.Shortest; length <= lengths.Longest; ++length) {
        if (Note(found, length, CRulesDraw(alphabet, length, 0).Bits(), bits))
            break;
    }
    return found;
}

}  // namespace kw
