// SPDX-License-Identifier: MIT
#pragma once

#include "cli/PasswordSource.h"
#include "generator/PhraseDraw.h"

#include <string>

namespace kw {

// Passphrases: words of a list read once for the run, drawn by the generator's phrase draw.
class CPhraseSource final : public IPasswordSource {
public:
    CPhraseSource(TWords words, TPhraseOptions options);

    std::optional<QString> NoPasswordCause() const override;
    TStrength Strength() const override { return m_Draw.Strength(); }
    bool Draw(IRandomSource& random, std::u16string& text) override;
    CBigCount Count() const override { return m_Draw.Count(); }

private:
    QString m_Separator;
    QString m_Holder;  // a word that holds the separator
    CPhraseDraw m_Draw;
};

}  // namespace kw
