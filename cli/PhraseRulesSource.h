// SPDX-License-Identifier: MIT
#pragma once

#include "cli/PasswordSource.h"
#include "generator/PhraseRulesChoice.h"
#include "generator/PhraseRulesDraw.h"

#include <QStringList>

#include <optional>

namespace kw {

// Passphrases that a site's rules accept (--words with --rules or --site): the options not given
// are chosen to meet the rules, and every phrase that the options print and the rules accept is
// equally likely. Given bits in place of a count of words, the fewest words that reach them.
class CPhraseRulesSource final : public IPasswordSource {
public:
    CPhraseRulesSource(const TWords& words, TPhraseOptions options,
                       const TPhraseOptionsGiven& given, TSiteRules rules,
                       std::optional<double> bits = std::nullopt);

    std::optional<QString> NoPasswordCause() const override;
    TStrength Strength() const override;
    bool Draw(IRandomSource& random, std::u16string& text) override;
    CBigCount Count() const override;

    // What was chosen for the options not given, one line each, in the user's language.
    QStringList Choices() const;
    // The count of words drawn, chosen by the bits when they were given.
    int Words() const { return m_Options.Words; }

private:
    TPhraseOptions m_Options;
    TPhraseOptionsGiven m_Chosen;
    TSiteRules m_Rules;
    TPhraseRulesProblem m_Problem;
    std::optional<CPhraseRulesDraw> m_Draw;
    std::optional<double> m_Unreached;  // the bits that no count of words reaches
};

}  // namespace kw
