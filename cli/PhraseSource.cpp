// SPDX-License-Identifier: MIT
#include "cli/PhraseSource.h"

#include "cli/CommandLineText.h"
#include "cli/WordListChoice.h"

namespace kw {

namespace {

// The first word that holds the separator, which a refusal names; empty when none does.
QString WordHolding(const TWords& words, std::u16string_view separator)
{
    if (separator.empty())
        return {};
    for (std::size_t i = 0; i < words.Size(); ++i) {
        if (words[i].find(separator) != std::u16string_view::npos)
            return QString::fromStdU16String(std::u16string(words[i]));
    }
    return {};
}

}  // namespace

CPhraseSource::CPhraseSource(TWords words, TPhraseOptions options)
    : m_Separator(QString::fromStdU16String(options.Separator))
    , m_Holder(WordHolding(words, options.Separator))
    , m_Draw(std::move(words), std::move(options), CapitalizeFirstLetter)
{}

std::optional<QString> CPhraseSource::NoPasswordCause() const
{
    switch (m_Draw.Problem()) {
    case CPhraseDraw::EProblem::None:
        return std::nullopt;
    case CPhraseDraw::EProblem::ReadsTwoWays:
        if (!m_Holder.isEmpty()) {
            //: why no passphrase can be made: %1 the separator, %2 a word of the list
            return CommandLine::tr("the word '%2' holds the separator '%1', so two different "
                                   "phrases could print the same text: choose a separator that "
                                   "no word holds")
                .arg(m_Separator, m_Holder);
        }
        //: why no passphrase can be made: %1 the separator
        return CommandLine::tr("two different phrases of these words could print the same text "
                               "with the separator '%1' (a word holds it, or words joined make "
                               "others): choose a separator that no word holds")
            .arg(m_Separator);
    case CPhraseDraw::EProblem::NotDecided:
        //: why no passphrase can be made: %1 the separator
        return CommandLine::tr("whether two different phrases of these words could print the "
                               "same text with the separator '%1' takes too long to settle: "
                               "choose a separator that no word holds")
            .arg(m_Separator);
    case CPhraseDraw::EProblem::TooLong:
        //: why no passphrase can be made: %1 the longest phrase allowed, in characters
        return CommandLine::tr("the longest phrase of these words and separator would pass %1 "
                               "characters: choose fewer words, shorter ones or a shorter "
                               "separator")
            .arg(kMaximumPhraseUnits);
    case CPhraseDraw::EProblem::NoNumeralLeft:
        //: why no passphrase can be made
        return CommandLine::tr("--every-class adds a numeral, but the words and the separator "
                               "hold every numeral, so a phrase would not show where it went");
    case CPhraseDraw::EProblem::NoSymbolLeft:
        //: why no passphrase can be made
        return CommandLine::tr("--every-class adds a special symbol, but the words and the "
                               "separator hold every special symbol, so a phrase would not show "
                               "where it went");
    case CPhraseDraw::EProblem::WordCount:
    case CPhraseDraw::EProblem::NoWords:
    case CPhraseDraw::EProblem::SeparatorControl:
        break;
    }
    // The options room refuses these before a source is made.
    return QStringLiteral("--words");
}

bool CPhraseSource::Draw(IRandomSource& random, std::u16string& text)
{
    m_Draw.Draw(random, text);
    return true;
}

}  // namespace kw
