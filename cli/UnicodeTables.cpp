// SPDX-License-Identifier: MIT
#include "cli/UnicodeTables.h"

#include <QChar>
#include <QList>
#include <QString>

namespace kw {
namespace {

// Builds the generator's Unicode facts from Qt's tables. QtCodePointFacts fills one record per
// code point, with its kind from KindOf, its combining class and its canonical decomposition.
// QtUnicodeMembers hands that function to TextCharacters on the first call and keeps the resulting
// set for later ones.
TCodePointFacts::EKind KindOf(QChar::Category category)
{
    using K = TCodePointFacts::EKind;
    switch (category) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
        return K::Letter;
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return K::Mark;
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return K::Number;
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
        return K::Punctuation;
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
        return K::Symbol;
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return K::Separator;
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return K::Other;
    }
    // Reached only by a value that is none of the enumerators above; it counts as Other, like an
    // unassigned code point.
    return K::Other;
}

}  // namespace

TCodePointFacts QtCodePointFacts(char32_t c)
{
    TCodePointFacts facts;
    facts.Kind = KindOf(QChar::category(c));
    facts.CombiningClass = QChar::combiningClass(c);
    // Only a canonical decomposition can make normalisation form C change a character alone.
    if (QChar::decompositionTag(c) == QChar::Canonical) {
        // Compatibility decompositions never get here: U+00E9 yields e and U+0301, while the
        // ligature U+FB01 keeps the defaults.
        const QString decomposition = QChar::decomposition(c);
        // UTF-32 makes a part above U+FFFF one entry instead of two surrogates.
        for (const char32_t part : decomposition.toUcs4())
            facts.Decomposition.push_back(part);
        const QString alone = QString::fromUcs4(&c, 1);
        // U+00E9 composes back to itself and is stable; U+212B turns into U+00C5 and is not.
        facts.StableUnderNfc = alone.normalized(QString::NormalizationForm_C) == alone;
    }
    return facts;
}

CCharSet QtUnicodeMembers()
{
    // Initialised once even if threads arrive together; callers get copies.
    static const CCharSet members = TextCharacters(QtCodePointFacts);
    return members;
}

}  // namespace kw
