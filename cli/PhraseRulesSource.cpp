// SPDX-License-Identifier: MIT
#include "cli/PhraseRulesSource.h"

#include "cli/CommandLineText.h"
#include "cli/RulesSource.h"
#include "cli/WordListChoice.h"

namespace kw {

CPhraseRulesSource::CPhraseRulesSource(const TWords& words, TPhraseOptions options,
                                       const TPhraseOptionsGiven& given, TSiteRules rules,
                                       std::optional<double> bits)
    : m_Options(std::move(options))
    , m_Rules(std::move(rules))
{
    // The count is not known yet: the options are chosen and the plan made for joined words,
    // which serves any count (one word merely leaves the separator unprinted).
    if (bits)
        m_Options.Words = 2;
    m_Chosen = ChoosePhraseOptions(words, m_Rules, given, CapitalizeFirstLetter, m_Options);
    TPhraseRulesPlan plan;
    m_Problem = PlanPhraseRules(words, m_Options, CapitalizeFirstLetter, m_Rules, plan);
    if (m_Problem.Kind != TPhraseRulesProblem::EKind::None)
        return;
    if (bits) {
        const std::optional<int> fewest = FewestPhraseWords(plan, *bits, m_Problem);
        if (!fewest) {
            if (m_Problem.Kind == TPhraseRulesProblem::EKind::None)
                m_Unreached = bits;
            return;
        }
        m_Options.Words = *fewest;
    }
    m_Draw.emplace(std::move(plan), m_Options.Words);
    m_Problem = m_Draw->Problem();
}

namespace {

// A required group as the rules write it: "upper, digit".
QString GroupText(const TSiteRules& rules, std::size_t group)
{
    QStringList classes;
    for (const TRulesClass& cls : rules.Required[group].Classes)
        classes << QString::fromStdU32String(cls.Text);
    return classes.join(QStringLiteral(", "));
}

}  // namespace

std::optional<QString> CPhraseRulesSource::NoPasswordCause() const
{
    using K = TPhraseRulesProblem::EKind;
    using F = TPhraseRulesProblem::EFix;
    const QString separator = QString::fromStdU16String(m_Options.Separator);
    switch (m_Problem.Kind) {
    case K::None:
        if (m_Unreached) {
            //: why no passphrase can be made: %1 the bits asked for, %2 the most words
            return CommandLine::tr("--bits %1: no count of words up to %2 reaches it under these "
                                   "rules")
                .arg(*m_Unreached)
                .arg(kMaximumPhraseWords);
        }
        return std::nullopt;
    case K::Rules:
        return RulesProblemText(m_Problem.Rules);
    case K::SeparatorForbidden:
        //: why no passphrase can be made: %1 the separator
        return CommandLine::tr("the rules do not allow the separator '%1': give --separator one "
                               "they allow")
            .arg(separator);
    case K::GroupUnmet:
        if (m_Problem.Fix == F::Capitalize) {
            //: why no passphrase can be made: %1 a required group as the rules write it
            return CommandLine::tr("the rules require %1, which --capitalize none never prints: "
                                   "use --capitalize first or random")
                .arg(GroupText(m_Rules, m_Problem.Group));
        }
        if (m_Problem.Fix == F::EveryClass) {
            //: why no passphrase can be made: %1 a required group as the rules write it
            return CommandLine::tr("the rules require %1, which no word and not the separator "
                                   "holds: add --every-class for a numeral and a symbol")
                .arg(GroupText(m_Rules, m_Problem.Group));
        }
        //: why no passphrase can be made: %1 a required group as the rules write it
        return CommandLine::tr("the rules require %1, which no phrase of these words can hold")
            .arg(GroupText(m_Rules, m_Problem.Group));
    case K::TooLong:
        //: why no passphrase can be made: %1 the longest phrase allowed, in characters
        return CommandLine::tr("the longest phrase of these words and separator would pass %1 "
                               "characters: choose fewer words, shorter ones or a shorter "
                               "separator")
            .arg(kMaximumPhraseUnits);
    case K::NoWordAllowed:
        //: why no passphrase can be made
        return CommandLine::tr("the rules allow no word of the list as it would be printed");
    case K::NoNumeralLeft:
        //: why no passphrase can be made
        return CommandLine::tr("--every-class adds a numeral, but the rules allow none that the "
                               "words and the separator leave free");
    case K::NoSymbolLeft:
        //: why no passphrase can be made
        return CommandLine::tr("--every-class adds a special symbol, but the rules allow none "
                               "that the words and the separator leave free");
    case K::ReadsTwoWays:
        //: why no passphrase can be made: %1 the separator
        return CommandLine::tr("two different phrases of these words could print the same text "
                               "with the separator '%1' (a word holds it, or words joined make "
                               "others): choose a separator that no word holds")
            .arg(separator);
    case K::NotDecided:
        //: why no passphrase can be made: %1 the separator
        return CommandLine::tr("whether two different phrases of these words could print the "
                               "same text with the separator '%1' takes too long to settle: "
                               "choose a separator that no word holds")
            .arg(separator);
    case K::NoLengthFits:
        //: why no passphrase can be made: %1 the words, %2 and %3 the shortest and longest
        //: phrase of that many words the list makes
        return CommandLine::tr("no phrase of %1 words fits the rules' lengths: the list makes "
                               "phrases of %2 to %3 characters; give --words another count")
            .arg(m_Options.Words)
            .arg(m_Problem.Shortest)
            .arg(m_Problem.Longest);
    case K::NoPhrase:
        //: why no passphrase can be made: %1 the words
        return CommandLine::tr("no phrase of %1 words meets the rules (runs of one character "
                               "across the words): choose another separator or count")
            .arg(m_Options.Words);
    case K::TooLarge:
        //: why no passphrase can be made
        return CommandLine::tr("counting the phrases under these rules exactly would take too "
                               "long: choose a separator that no word holds, or fewer words");
    case K::WordCount:
    case K::NoWords:
    case K::SeparatorControl:
        break;
    }
    // The phrase room refuses these before a source is made.
    return QStringLiteral("--words");
}

TStrength CPhraseRulesSource::Strength() const
{
    return m_Draw ? m_Draw->Strength() : TStrength{};
}

bool CPhraseRulesSource::Draw(IRandomSource& random, std::u16string& text)
{
    m_Draw->Draw(random, text);
    return true;
}

CBigCount CPhraseRulesSource::Count() const
{
    return m_Draw ? m_Draw->Count() : CBigCount();
}

QStringList CPhraseRulesSource::Choices() const
{
    QStringList lines;
    if (m_Chosen.Separator && m_Options.Separator.empty()) {
        //: note on stderr: no separator the rules allow
        lines << CommandLine::tr("--rules: chose no separator (the rules allow neither a space "
                                 "nor a symbol between the words)");
    } else if (m_Chosen.Separator) {
        //: note on stderr: %1 the separator chosen
        lines << CommandLine::tr("--rules: chose --separator '%1' (the rules do not allow a "
                                 "space)")
                     .arg(QString::fromStdU16String(m_Options.Separator));
    }
    if (m_Chosen.Capitalize) {
        //: note on stderr
        lines << CommandLine::tr("--rules: chose --capitalize first (the rules require a capital)");
    }
    if (m_Chosen.EveryClass) {
        //: note on stderr
        lines << CommandLine::tr("--rules: chose --every-class (the rules require a numeral or "
                                 "a symbol)");
    }
    return lines;
}

}  // namespace kw
