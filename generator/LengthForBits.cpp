// SPDX-License-Identifier: MIT
#include "generator/LengthForBits.h"

#include "generator/RulesDraw.h"
#include "generator/Strength.h"

#include <algorithm>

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
    // The count alone, without the draw's tables.
    const auto floorAt = [&alphabet](int length) {
        return CRulesDraw(alphabet, length, 0, 0).Bits();
    };
    // One more character, other than the last, keeps a password within the rules: the count
    // never falls as the length grows, so the shortest length that reaches a floor is found by
    // halving. The best floor is the longest length's, first reached there.
    TLengthForBits found;
    found.BestBits = floorAt(lengths.Longest);
    const double goal = std::min(bits, found.BestBits);
    int low = lengths.Shortest;
    int high = lengths.Longest;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (floorAt(middle) >= goal)
            high = middle;
        else
            low = middle + 1;
    }
    found.BestLength = low;
    if (found.BestBits >= bits) {
        found.Length = low;
        found.BestBits = floorAt(low);
    }
    return found;
}

}  // namespace kw
