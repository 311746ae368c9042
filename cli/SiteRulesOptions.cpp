// SPDX-License-Identifier: MIT
#include "cli/SiteRulesOptions.h"

#include "cli/Command.h"
#include "cli/CommandLineText.h"
#include "cli/RulesSource.h"
#include "generator/Exclusion.h"
#include "generator/LengthForBits.h"
#include "generator/LongestPassword.h"
#include "platform/core/AppProfile.h"
#include "platform/core/KnownSitesFile.h"
#include "platform/core/UnicodeTables.h"
#include "settings/KeyWrSettings.h"

#include <QRegularExpression>

#include <cstdio>
#include <memory>

namespace kw {
namespace {

// More than any password here can have: 99 characters of the largest class come to about 1550.
constexpr double kMaxBits = 10000;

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

// Both length searches report failure as Length 0 and leave their nearest result in BestBits and
// BestLength, which this shows to the user.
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

// Settles --exclude and --bits first, since every later branch may depend on them, then goes one
// of three ways: words, rules, or the classes alone. nullopt lets the run go on; a number is the
// exit code to stop with.
std::optional<int> CSiteRulesOptions::Apply(const TGivenArguments& given, TCommand& command)
{
    TPasswordOptions& o = command.Options;
    if (given.IsSet(EOption::Exclude)) {
        // Emptied first, so the value given replaces earlier exclusions instead of adding to them.
        // toUcs4 yields whole code points: a character above U+FFFF is one exclusion, not two
        // surrogates.
        o.Excluded = {};
        for (const char32_t c : given.Value(EOption::Exclude).toUcs4())
            o.Excluded.Add(c);
    }
    std::optional<double> bits;
    if (given.IsSet(EOption::Bits)) {
        const QString text = given.Value(EOption::Bits);
        bits = Bits(text);
        if (!bits) {
            //: error: %1 the largest, %2 the value given
            return Unusable(CommandLine::tr("--bits takes a number of bits above 0, up to %1, "
                                            "not '%2'")
                                .arg(kMaxBits)
                                .arg(text));
        }
    }
    // Stored before the branches, so that it is set even where the words branch returns early;
    // without --bits it clears an older value.
    command.Bits = bits;
    std::u32string rulesText;
    if (given.IsSet(EOption::Rules)) {
        // When both options are given, --rules wins and the site is not looked up.
        rulesText = given.Value(EOption::Rules).toStdU32String();
    } else if (given.IsSet(EOption::Site)) {
        const QString domain = given.Value(EOption::Site);
        const CKnownSites sites = ReadKnownSites();
        const std::optional<CKnownSites::TFound> found = sites.Find(domain.toStdString());
        if (!found) {
            //: error: %1 the domain given
            return Unusable(CommandLine::tr("--site %1: not a known site (see --sites); give its "
                                            "rules with --rules")
                                .arg(domain));
        }
        rulesText = found->Site->Rules;
    }
    // Judged by the options, not the text: an empty --rules value still goes to the rules parser
    // rather than falling back to the classes.
    const bool underRules = given.IsSet(EOption::Rules) || given.IsSet(EOption::Site);
    // Of words, the passphrase room chooses the count, and draws under the rules when given.
    if (given.IsSet(EOption::Words)) {
        if (!underRules)
            return std::nullopt;
        TSiteRules rules;
        if (const std::optional<int> exit = ReadRules(rulesText, rules))
            return exit;
        // Set only once the parse has succeeded, so refused rules never reach the command.
        command.PhraseRules = std::move(rules);
        return std::nullopt;
    }
    if (underRules)
        return ApplyRules(rulesText, given, command, bits);
    if (!bits)
        return std::nullopt;

    // The length the classes need; options that make no password are told by the source.
    TPasswordPlan plan = PlanOf(o);
    // Done before the outcome test and the search, so that both work on the plan without the
    // excluded characters.
    ExcludeFromPlan(plan, o.Excluded);
    if (plan.Outcome != TPasswordPlan::EOutcome::Draw)
        return std::nullopt;
    const TLengthForBits found = PlanLengthForBits(plan, o.EveryClass, *bits, kLongestPassword);
    if (found.Length == 0)
        return Unreachable(*bits, found, kLongestPassword);
    // Takes the place of the length the class options left; ChosenLength records that --bits
    // picked it.
    o.LengthValue = found.Length;
    command.ChosenLength = found.Length;
    return std::nullopt;
}

std::optional<int> CSiteRulesOptions::ReadRules(const std::u32string& text, TSiteRules& rules)
{
    TRulesProblem problem;
    // A refusal returns before the warnings below, so rules that do not parse give their error
    // alone.
    if (!ParseSiteRules(text, QtUnicodeMembers, rules, problem))
        return Unusable(RulesProblemText(problem));
    // The syntax passes over properties of other names, so the run goes on; a misspelt name is
    // said once, whichever pass of the rooms reads it first.
    if (text != m_Warned) {
        // The whole text is remembered, not each name: the same rules read again stay silent,
        // while different rules are told afresh.
        m_Warned = text;
        for (const TRulesUnknownProperty& unknown : rules.Unknown) {
            //: warning: %1 the property's name
            PrintError(AtCharacter(CommandLine::tr("unknown property '%1' passed over")
                                       .arg(QString::fromStdU32String(unknown.Name)),
                                   unknown.Offset));
        }
    }
    return std::nullopt;
}

// The length comes from --length, else from --bits, else from the rules' default. With a default
// of 20, --length 12 gives 12 if the rules allow it, even when --bits is given too, and
// ChosenLength is then left alone.
std::optional<int> CSiteRulesOptions::ApplyRules(const std::u32string& text,
                                                 const TGivenArguments& given, TCommand& command,
                                                 std::optional<double> bits)
{
    TSiteRules rules;
    if (const std::optional<int> exit = ReadRules(text, rules))
        return exit;
    TRulesAlphabet alphabet;
    TRulesLengths lengths;
    std::optional<TRulesProblem> refused =
        BuildRulesAlphabet(rules, command.Options.Excluded, alphabet);
    // Needs the alphabet just built, so it runs only when that succeeded; the first problem found
    // is the one reported.
    if (!refused)
        refused = RulesLengths(rules, alphabet, kLongestPassword, lengths);
    if (refused)
        return Unusable(RulesProblemText(*refused));

    int length = lengths.Default;
    if (given.IsSet(EOption::Length)) {
        length = command.Options.LengthValue;
        // The lengths are known by now, so the message can name the range that was missed.
        if (const auto outside = CheckRulesLength(rules, alphabet, lengths, length))
            return Unusable(RulesProblemText(*outside, &lengths));
    } else if (bits) {
        const TLengthForBits found = RulesLengthForBits(alphabet, lengths, *bits);
        // The limit named is the rules' own longest length, which the search was held to, not
        // kLongestPassword.
        if (found.Length == 0)
            return Unreachable(*bits, found, lengths.Longest);
        length = found.Length;
        command.ChosenLength = length;
    }
    // Comes last: the checks above still read the alphabet, which is moved away here, and
    // CRulesSource reports no cause for lacking passwords, so every refusal must be made before it
    // exists.
    command.Source = std::make_unique<CRulesSource>(std::move(alphabet), length);
    return std::nullopt;
}

// Reads the lists anew on each call. Problems are printed and the sites that did load are still
// returned, so a bad list does not end the run.
CKnownSites ReadKnownSites()
{
    // Serves only to find the settings file's name, from which the path of the user's own list is
    // made.
    CAppProfile profile;
    profile.SetRegistryKey(QString::fromUtf16(kRegistryKey));
    TKnownSitesLoad load =
        LoadKnownSites(ShippedKnownSitesPath(), UserKnownSitesPath(profile.FileName()));
    for (const QString& problem : load.Problems)
        std::fprintf(stderr, "KeyWr: %s\n", qPrintable(problem));
    // A member of a local is not moved on return by itself; without std::move the sites would be
    // copied.
    return std::move(load.Sites);
}

// The lines are gathered into one text and written by a single PrintOut, whose exit code therefore
// covers the whole list.
int ListKnownSites()
{
    const CKnownSites sites = ReadKnownSites();
    QString lines;
    for (const auto& [domain, site] : sites.All()) {
        lines += QString::fromStdString(domain) + QStringLiteral(": ") +
                 QString::fromStdU32String(site.Rules) + u'\n';
    }
    //: what could not be written
    return PrintOut(lines, QT_TRANSLATE_NOOP("CommandLine", "the known sites"));
}

}  // namespace kw
