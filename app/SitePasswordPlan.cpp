// SPDX-License-Identifier: MIT
#include "app/SitePasswordPlan.h"

#include "app/RulesDescription.h"
#include "generator/LengthForBits.h"
#include "platform/core/RulesProblemText.h"
#include "platform/core/Translation.h"
#include "platform/core/UnicodeTables.h"
#include "settings/KeyWrSettings.h"

#include <QLocale>
#include <QRegularExpression>

namespace kw {
namespace {

// Turns what was typed for a site into a ready draw of passwords, or into one sentence saying why
// there is none. The text is taken as rules or looked up as a site, then parsed, turned into an
// alphabet and given its range of lengths; each step needs the result of the one before. The first
// failure fills Problem and returns with Draw null, keeping the fields set so far. Offsets count
// from 0, so a problem at offset 0 is shown at character 1.
QString WithPlace(const TRulesProblem& problem)
{
    //: %1 what is wrong, %2 where it stands in the rules, counted in characters from 1
    return Translate("GeneratorDialog", "%1 (at character %2)")
        .arg(RulesProblemCause(problem))
        .arg(problem.Offset + 1);
}

}  // namespace

bool LooksLikeRules(const QString& text)
{
    // A property's name and its colon, not a scheme's "://"; or several properties.
    static const QRegularExpression property(QStringLiteral("^\\s*[A-Za-z-]+\\s*:(?!//)"));
    return text.contains(u';') || property.match(text).hasMatch();
}

TSitePasswordPlan PlanSitePassword(const QString& text, const CKnownSites& sites, int length,
                                   int bits)
{
    TSitePasswordPlan plan;
    std::u32string rulesText;
    if (text.trimmed().isEmpty()) {
        plan.Problem = Translate("GeneratorDialog", "Type a site, such as example.com, or its "
                                                    "password rules.");
        return plan;
    }
    if (LooksLikeRules(text)) {
        rulesText = text.toStdU32String();
    } else {
        const auto found = sites.Find(text.toStdString());
        if (!found) {
            //: %1 the site typed
            plan.Problem = Translate("GeneratorDialog", "%1 is not a known site: type its "
                                                        "password rules instead.")
                               .arg(text.trimmed());
            return plan;
        }
        plan.SiteDomain = QString::fromStdString(found->Domain);
        rulesText = found->Site->Rules;
    }
    TSiteRules rules;
    TRulesProblem problem;
    if (!ParseSiteRules(rulesText, QtUnicodeMembers, rules, problem)) {
        plan.Problem = WithPlace(problem);
        return plan;
    }
    TRulesAlphabet alphabet;
    TRulesLengths lengths;
    // RulesLengths reads the alphabet, so it runs only when that was built; either refusal is then
    // reported in the same way.
    std::optional<TRulesProblem> refused = BuildRulesAlphabet(rules, {}, alphabet);
    if (!refused)
        refused = RulesLengths(rules, alphabet, kMaxLength, lengths);
    if (refused) {
        plan.Problem = WithPlace(*refused);
        return plan;
    }
    // Filled in before the requested length is checked, so a plan refused for its length or bits
    // still carries the description and the allowed range.
    plan.Description = DescribeRules(rules, lengths);
    plan.Shortest = lengths.Shortest;
    plan.Longest = lengths.Longest;
    int chosen = lengths.Default;
    if (bits > 0) {
        const TLengthForBits found = RulesLengthForBits(alphabet, lengths, bits);
        // A Length of 0 means that no allowed length reaches the bits, and the message names the
        // best one instead.
        if (found.Length == 0) {
            //: %1 the bits asked for, %2 the best guessing floor, %3 its length
            plan.Problem = Translate("GeneratorDialog", "No length reaches %1 bits; the best "
                                                        "guessing floor is %2 bits, at length %3.")
                               .arg(bits)
                               .arg(QLocale().toString(found.BestBits, 'f', 1))
                               .arg(found.BestLength);
            return plan;
        }
        chosen = found.Length;
    } else if (length > 0) {
        // Only a length asked for by number needs this check; the other two come from the rules'
        // own lengths.
        if (const auto outside = CheckRulesLength(rules, alphabet, lengths, length)) {
            plan.Problem = WithPlace(*outside);
            return plan;
        }
        chosen = length;
    }
    // The alphabet is moved into the draw, so nothing may read it after this line.
    plan.Draw = std::make_shared<const CRulesDraw>(std::move(alphabet), chosen);
    return plan;
}

}  // namespace kw
