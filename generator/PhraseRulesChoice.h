// SPDX-License-Identifier: MIT
#pragma once

#include "generator/PhraseRulesPlan.h"

namespace kw {

// The phrase options given by the user; the others are the generator's to choose.
struct TPhraseOptionsGiven {
    bool Separator = false;
    bool Capitalize = false;
    bool EveryClass = false;
};

// Separators tried, in this order, when the rules refuse the space and none was given.
inline constexpr std::u16string_view kPhraseSeparators = u" -_.+=~!#$%&*@^:/,;?|";

// Where an option was not given, chooses what lets phrases meet the rules, and says which it
// chose: the first separator the rules allow (none at all when they allow none), capitals on
// every word when a required group holds capitals and nothing else meets it, a numeral and a
// symbol (EveryClass) when a required group is left that numerals or symbols meet. Given options
// stay as they are: what they still cannot meet, PlanPhraseRules refuses.
TPhraseOptionsGiven ChoosePhraseOptions(const TWords& words, const TSiteRules& rules,
                                        const TPhraseOptionsGiven& given,
                                        const TCapitalizer& capitalize, TPhraseOptions& options);

}  // namespace kw
