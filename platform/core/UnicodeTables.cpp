// SPDX-License-Identifier: MIT
#include "platform/core/UnicodeTables.h"

#include "generator/TextCharacters.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace kw {
namespace {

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
    return K::Other;
}

// The Hangul syllables, which Unicode composes by rule, each back to itself.
constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kLastSyllable = 0xD7A3;

// The characters of the Basic Multilingual Plane that normalisation form C changes alone, in
// one pass: each one with a canonical decomposition between line feeds, which never compose.
// Qt's normaliser takes about a microsecond a character, so the syllables are left out.
std::vector<bool> ChangedByNfc()
{
    std::vector<bool> changed(0x10000, false);
    std::vector<char16_t> asked;
    QString text;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (QChar::decompositionTag(c) != QChar::Canonical ||
            (c >= kFirstSyllable && c <= kLastSyllable))
            continue;
        asked.push_back(static_cast<char16_t>(c));
        text += QChar(static_cast<char16_t>(c));
        text += u'\n';
    }
    const QStringList normalised =
        text.normalized(QString::NormalizationForm_C).split(u'\n', Qt::SkipEmptyParts);
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const qsizetype at = static_cast<qsizetype>(i);
        changed[asked[i]] = at >= normalised.size() || normalised[at] != QChar(asked[i]);
    }
    return changed;
}

TCodePointFacts FactsOf(char32_t c, const std::vector<bool>& changedByNfc)
{
    TCodePointFacts facts;
    facts.Kind = KindOf(QChar::category(c));
    facts.CombiningClass = QChar::combiningClass(c);
    // Only a canonical decomposition can make normalisation form C change a character alone.
    if (QChar::decompositionTag(c) == QChar::Canonical) {
        for (const char32_t part : QChar::decomposition(c).toUcs4())
            facts.Decomposition.push_back(part);
        facts.StableUnderNfc = !changedByNfc[c];
    }
    return facts;
}

}  // namespace

CCharSet QtUnicodeMembers()
{
    static const CCharSet members = [] {
        const std::vector<bool> changed = ChangedByNfc();
        return TextCharacters([&changed](char32_t c) { return FactsOf(c, changed); });
    }();
    return members;
}

}  // namespace kw
