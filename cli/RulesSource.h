// SPDX-License-Identifier: MIT
#pragma once

#include "cli/PasswordSource.h"
#include "generator/RulesDraw.h"

#include <utility>

namespace kw {

// Passwords that meet a site's rules (--rules), every one of them equally likely.
class CRulesSource final : public IPasswordSource {
public:
    CRulesSource(TRulesAlphabet alphabet, int length) : m_Draw(std::move(alphabet), length) {}

    // The rules room has said why before it made this source.
    std::optional<QString> NoPasswordCause() const override { return std::nullopt; }
    TStrength Strength() const override { return m_Draw.Strength(); }
    bool Draw(IRandomSource& random, std::u16string& text) override
    {
        m_Draw.Draw(random, text);
        return true;
    }
    CBigCount Count() const override { return m_Draw.Count(); }

private:
    CRulesDraw m_Draw;
};

// The cause and place of a problem with the rules given, in the user's language; the one place
// that words them. lengths, when known, gives the range that a length outside it misses.
QString RulesProblemText(const TRulesProblem& problem, const TRulesLengths* lengths = nullptr);

// "--rules: cause (at character N)", N counted from 1.
QString AtCharacter(const QString& cause, std::size_t offset);

}  // namespace kw
