// SPDX-License-Identifier: MIT
#pragma once

#include "generator/PasswordRules.h"
#include "generator/UniformIndex.h"

#include <cstdint>
#include <string>

namespace kw {

class IRandomSource;

// Draws passwords from one plan again and again, exactly as CPassword::Generate draws one from
// its options, without building the pool afresh for each.
class CPlannedDraw {
public:
    explicit CPlannedDraw(TPasswordPlan plan);  // plan.Outcome is Draw

    // Replaces password with a freshly drawn one; false when every draw for the first character
    // was rejected (Generate's kGaveUpText), leaving password empty. With entryClasses (one mask
    // per pool entry) *classesSeen gets the union of the masks of the entries drawn.
    bool Draw(IRandomSource& random, std::u16string& password,
              const std::uint8_t* entryClasses = nullptr,
              std::uint8_t* classesSeen = nullptr) const;

    const TPasswordPlan& Plan() const { return m_Plan; }

private:
    TPasswordPlan m_Plan;
    CUniformIndex m_DrawIndex;
};

// Appends one pool entry as UTF-16: two units for a character beyond U+FFFF.
void AppendEntry(std::u16string& password, PoolEntry entry);

}  // namespace kw
