// SPDX-License-Identifier: MIT
#pragma once

#include "generator/PasswordRules.h"
#include "generator/UniformIndex.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kw {

class IRandomSource;

// Draws passwords from one plan again and again, exactly as CPassword::Generate draws one from
// its options, without building the pool afresh for each. The first character is drawn from the
// whole pool until one is not an excluded dubious symbol, at most kMaxFirstCharacterDraws times,
// as Generate promises; every later one straight from the entries that the dubious exclusion and
// the pronounceable rules accept at its place, with duplicates, which is the distribution that
// drawing from the whole pool until one passes gives, without its unbounded redraws.
class CPlannedDraw {
public:
    explicit CPlannedDraw(TPasswordPlan plan);  // plan.Outcome is Draw

    // Whether every place after the first always has an entry to draw: false only when an
    // exclusion left the pronounceable rules without the vowels or non-vowels they need.
    bool CanFinish() const;

    // Replaces password with a freshly drawn one; false when every draw for the first character
    // was rejected (Generate's kGaveUpText), leaving password empty. With entryClasses (one mask
    // per pool entry) *classesSeen gets the union of the masks of the entries drawn.
    bool Draw(IRandomSource& random, std::u16string& password,
              const std::uint8_t* entryClasses = nullptr,
              std::uint8_t* classesSeen = nullptr) const;

    // As Draw given that it does not give up: the first character straight from the entries
    // accepted there. A caller that would draw again when Draw gives up gets the same passwords
    // without the redraws. False only where CanFinish is.
    bool DrawAccepted(IRandomSource& random, std::u16string& password) const
    {
        return DrawPassword(random, password, nullptr, nullptr, true);
    }

    const TPasswordPlan& Plan() const { return m_Plan; }

private:
    // Pool indices of the entries that can stand at a place, by what the rules ask there.
    struct TChoice {
        Pool Entries;  // the entries themselves, so that a plain draw reads one table
        std::vector<std::uint32_t> Indices;
        CUniformIndex Index{1};
        void Finish() { Index = CUniformIndex(std::max<std::size_t>(Indices.size(), 1)); }
    };
    bool DrawPassword(IRandomSource& random, std::u16string& password,
                      const std::uint8_t* entryClasses, std::uint8_t* classesSeen,
                      bool firstAccepted) const;
    const TChoice* ChoiceAt(int position, bool previousIsVowel, bool secondPreviousIsVowel) const;

    TPasswordPlan m_Plan;
    CUniformIndex m_DrawIndex;
    bool m_Filtered;  // whether any entry is ever refused after the first place
    TChoice m_Open;   // every entry but the excluded dubious ones
    TChoice m_Vowels;
    TChoice m_Others;
};

}  // namespace kw
