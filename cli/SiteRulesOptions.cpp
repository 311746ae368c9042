// SPDX-License-Identifier: MIT
#include "cli/SiteRulesOptions.h"

#include "cli/Command.h"
#include "cli/CommandLineText.h"
#include "cli/RulesSource.h"
#include "cli/UnicodeTables.h"
#include "generator/Exclusion.h"
#include "generator/LengthForBits.h"
#include "generator/LongestPassword.h"

#include <QRegularExpression>

#include <memory>

namespace kw {
namespace {

// More than any password here can have: 99 characters of the largest class come to about 1550.
constexpr double kMaxBits = 10000;

// The options of the classes that --rules takes the place of.
const char* const kReplacedByRules[] = {"classes", "own", "exclude-dubious", "pronounce",
                                        "every-class"};

std::optional<double> Bits(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,5}(\\.[0-9]{1,6})?$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    const double bits = text.toDouble();
    if (bits <= 0 || bits > kMaxBits)
        return std::nullopt;
    return bits;
}

int Unreachable(double bits, const TLengthForBits& found, int longest)
{
    //: error: %1 the bits asked for, %2 the longest length, %3 the best floor, %4 its length
    return Unusable(CommandLine::tr("--bits %1: no length up to %2 reaches it; the best "
                                    "guessing floor is %3 bits, at length %4")
                        .arg(bits)
                        .arg(longest)
                        .arg(found.BestBits, 0, 'f', 1)
                        .arg(found.BestLength));
}

}  // namespace

CSiteRulesOptions::CSiteRulesOptions()
    : m_Rules(QStringLiteral("rules"),
              //: --help: --rules; the names in the example stay in English
              CommandLine::tr("A site's password rules, as sign-up forms give them, for example "
                              "\"minlength: 8; maxlength: 16; required: upper; required: digit; "
                              "allowed: lower, [-_!]\"; in place of the classes, own symbols, "
                              "dubious and pronounceable options. Every password that meets them "
                              "is equally likely."),
              //: --help: what --rules takes
              CommandLine::tr("RULES"))
    , m_Exclude(QStringLiteral("exclude"),
                //: --help: --exclude
                CommandLine::tr("Characters never drawn, whatever class holds them."),
                //: --help: what --exclude takes
                CommandLine::tr("CHARACTERS"))
    , m_Bits(QStringLiteral("bits"),
             //: --help: --bits
             CommandLine::tr("Use the shortest length whose guessing floor reaches B bits "
                             "(in place of --length)."),
             QStringLiteral("B"))
{}

std::vector<const QCommandLineOption*> CSiteRulesOptions::Options() const
{
    return {&m_Rules, &m_Exclude, &m_Bits};
}

std::optional<int> CSiteRulesOptions::Apply(const QCommandLineParser& parser, TCommand& command)
{
    // Passphrases are made of words: characters left out and a length reach nothing there.
    if (parser.isSet(QStringLiteral("words"))) {
        for (const QCommandLineOption* option : {&m_Exclude, &m_Bits}) {
            if (parser.isSet(*option)) {
                //: error: %1 the option
                return Unusable(CommandLine::tr("--words cannot be combined with %1")
                                    .arg(QStringLiteral("--") + option->names().constFirst()));
            }
        }
    }
    TPasswordOptions& o = command.Options;
    if (parser.isSet(m_Exclude)) {
        o.Excluded = {};
        for (const char32_t c : parser.value(m_Exclude).toUcs4())
            o.Excluded.Add(c);
    }
    std::optional<double> bits;
    if (parser.isSet(m_Bits)) {
        const QString text = parser.value(m_Bits);
        bits = Bits(text);
        if (!bits) {
            //: error: %1 the largest, %2 the value given
            return Unusable(CommandLine::tr("--bits takes a number of bits above 0, up to %1, "
                                            "not '%2'")
                                .arg(kMaxBits)
                                .arg(text));
        }
        if (parser.isSet(QStringLiteral("length"))) {
            //: error
            return Unusable(CommandLine::tr("--bits chooses the length: it cannot be combined "
                                            "with --length"));
        }
    }
    if (parser.isSet(m_Rules))
        return ApplyRules(parser, command, bits);
    if (!bits)
        return std::nullopt;

    // The length the classes need; options that make no password are told by the source.
    TPasswordPlan plan = PlanOf(o);
    ExcludeFromPlan(plan, o.Excluded);
    if (plan.Outcome != TPasswordPlan::EOutcome::Draw)
        return std::nullopt;
    const TLengthForBits found = PlanLengthForBits(plan, o.EveryClass, *bits, kLongestPassword);
    if (found.Length == 0)
        return Unreachable(*bits, found, kLongestPassword);
    o.LengthValue = found.Length;
    command.ChosenLength = found.Length;
    return std::nullopt;
}

std::optional<int> CSiteRulesOptions::ApplyRules(const QCommandLineParser& parser,
                                                 TCommand& command, std::optional<double> bits)
{
    for (const char* name : kReplacedByRules) {
        if (parser.isSet(QString::fromLatin1(name))) {
            //: error: %1 the option given beside --rules
            return Unusable(CommandLine::tr("--rules takes the place of --%1; only --length, "
                                            "--exclude and --bits go with it")
                                .arg(QString::fromLatin1(name)));
        }
    }
    TSiteRules rules;
    TRulesProblem problem;
    if (!ParseSiteRules(parser.value(m_Rules).toStdU32String(), QtUnicodeMembers, rules, problem))
        return Unusable(RulesProblemText(problem));
    TRulesAlphabet alphabet;
    TRulesLengths lengths;
    std::optional<TRulesProblem> refused =
        BuildRulesAlphabet(rules, command.Options.Excluded, alphabet);
    if (!refused)
        refused = RulesLengths(rules, alphabet, kLongestPassword, lengths);
    if (refused)
        return Unusable(RulesProblemText(*refused));

    int length = lengths.Default;
    if (parser.isSet(QStringLiteral("length"))) {
        length = command.Options.LengthValue;
        if (const auto outside = CheckRulesLength(rules, alphabet, lengths, length))
            return Unusable(RulesProblemText(*outside));
    } else if (bits) {
        const TLengthForBits found = RulesLengthForBits(alphabet, lengths, *bits);
        if (found.Length == 0)
            return Unreachable(*bits, found, lengths.Longest);
        length = found.Length;
        command.ChosenLength = length;
    }
    command.Source = std::make_unique<CRulesSource>(std::move(alphabet), length);
    return std::nullopt;
}

}  // namespace kw
