// SPDX-License-Identifier: MIT
#include "generator/PhraseRulesChoice.h"

namespace kw {

// Fills in the phrase options the user left open so that phrases can meet a site's rules. It
// settles the separator first, then plans the phrases repeatedly, each time switching on capitals
// or EveryClass for a group the plan could not meet. Rules that have a problem of their own leave
// the options untouched and nothing chosen.
TPhraseOptionsGiven ChoosePhraseOptions(const TWords& words, const TSiteRules& rules,
                                        const TPhraseOptionsGiven& given,
                                        const TCapitalizer& capitalize, TPhraseOptions& options)
{
    TPhraseOptionsGiven chosen;
    std::optional<TRulesProblem> rulesProblem;
    const CRulesCharacters characters(rules, rulesProblem);
    if (rulesProblem)
        return chosen;
    auto allowed = [&](std::u16string_view text) {
        for (const char16_t unit : text) {
            if (!characters.Allowed(unit))
                return false;
        }
        return true;
    };
    if (!given.Separator && options.Words >= 2 && !allowed(options.Separator)) {
        // The separator stays empty when no candidate is allowed; that too counts as chosen, since
        // the default was replaced.
        options.Separator.clear();
        for (const char16_t unit : kPhraseSeparators) {
            if (characters.Allowed(unit)) {
                options.Separator.assign(1, unit);
                break;
            }
        }
        chosen.Separator = true;
    }
    // Each round meets one more group, or stops.
    for (std::size_t round = 0; round <= rules.Required.size(); ++round) {
        TPhraseRulesPlan plan;
        const TPhraseRulesProblem problem =
            PlanPhraseRules(words, options, capitalize, rules, plan);
        if (problem.Kind != TPhraseRulesProblem::EKind::GroupUnmet)
            break;
        if (!given.Capitalize && problem.Fix == TPhraseRulesProblem::EFix::Capitalize) {
            options.Capitalize = ECapitalize::First;
            chosen.Capitalize = true;
        } else if (!given.EveryClass && !options.EveryClass &&
                   HoldsAnyOf(rules.Required[problem.Group].Members(), kPhraseExtras)) {
            options.EveryClass = true;
            chosen.EveryClass = true;
        } else {
            // No open option is left that could meet this group, so the options stay as chosen so
            // far.
            break;
        }
    }
    return chosen;
}

}  // namespace kw
