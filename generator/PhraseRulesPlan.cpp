// SPDX-License-Identifier: MIT
#include "generator/PhraseRulesPlan.h"

#include "generator/PasswordRules.h"
#include "generator/PasswordSet.h"
#include "generator/RulesAlphabet.h"
#include "generator/UniqueDecoding.h"
#include "generator/Utf16.h"

#include <algorithm>
#include <array>

namespace kw {

// Turns a word list, phrase options and a site's rules into a plan for drawing phrases, or into
// the first reason found to refuse them. PlanPhraseRules leads: it builds the table of allowed
// units, measures the printed forms against it, keeps the valid ones and picks spare numerals and
// symbols. Along the way it marks which units a phrase can hold, and UnmetGroup checks the
// required groups against those marks. In the table -1 means not allowed, so one built without
// rules allows nothing.
CRulesCharacters::CRulesCharacters() : m_Groups(0x10000, -1) {}

CRulesCharacters::CRulesCharacters(const TSiteRules& rules, std::optional<TRulesProblem>& problem)
    : CRulesCharacters()
{
    TRulesAlphabet alphabet;
    problem = BuildRulesAlphabet(rules, CCharSet{}, alphabet);
    if (problem)
        return;
    m_GroupCount = alphabet.GroupCount;
    for (std::size_t i = 0; i < alphabet.Entries.size(); ++i) {
        // Surrogates and code points from 0x10000 up stay at -1. A stored 0 differs: that unit is
        // allowed but meets no required group.
        if (alphabet.Entries[i] < 0x10000 && !IsHighSurrogate(char16_t(alphabet.Entries[i])) &&
            !IsLowSurrogate(char16_t(alphabet.Entries[i])))
            m_Groups[alphabet.Entries[i]] = alphabet.EntryGroups[i];
    }
}

// Reads head and tail as one string, so a run can cross the seam. With head "-" and tail "--a" the
// runs go 1, 2, 3, 1, giving Length 4, Lead 3 and Trail 1; a maxRun of 2 makes that invalid. An
// empty piece is valid with Length 0.
TPieceShape ShapeOf(std::u16string_view head, std::u16string_view tail,
                    const CRulesCharacters& characters, int maxRun)
{
    TPieceShape shape;
    int run = 0;
    char16_t last = 0;
    for (const std::u16string_view part : {head, tail}) {
        for (const char16_t unit : part) {
            shape.Valid = shape.Valid && characters.Allowed(unit);
            shape.Groups |= characters.GroupsOf(unit);
            run = shape.Length > 0 && unit == last ? run + 1 : 1;
            if (maxRun > 0 && run > maxRun)
                shape.Valid = false;
            if (shape.Length == 0)
                shape.First = unit;
            // Length does not count this unit yet, so the two match only while one unit repeats:
            // "aab" sets Lead to 1, then 2, and the b leaves it.
            if (run == shape.Length + 1)
                shape.Lead = run;
            last = unit;
            ++shape.Length;
        }
    }
    shape.Last = last;
    shape.Trail = run;
    return shape;
}

bool HoldsAnyOf(const CCharSet& set, std::u16string_view units)
{
    for (const char16_t unit : units) {
        if (set.Contains(unit))
            return true;
    }
    return false;
}

namespace {

using K = TPhraseRulesProblem::EKind;

TPhraseRulesProblem Refused(K kind)
{
    TPhraseRulesProblem problem;
    problem.Kind = kind;
    return problem;
}

// Each printed form once, in list order.
void AddForms(const TWords& words, ECapitalize capitalize, const TCapitalizer& capitalizer,
              TWords& forms)
{
    CPasswordSet distinct(2 * words.Size());
    for (std::size_t i = 0; i < words.Size(); ++i) {
        const std::u16string capital =
            capitalize == ECapitalize::None ? std::u16string() : capitalizer(words[i]);
        // First prints only the capitalised form, None only the listed one, and other settings
        // both. The set drops a form that was already added.
        if (capitalize != ECapitalize::First && distinct.Insert(words[i]))
            forms.Add(words[i]);
        if (capitalize != ECapitalize::None && distinct.Insert(capital))
            forms.Add(capital);
    }
}

// A required group that nothing a phrase can hold meets, and what would meet it.
std::optional<TPhraseRulesProblem>
UnmetGroup(const TSiteRules& rules, const TPhraseOptions& options, const std::vector<bool>& present)
{
    for (std::size_t g = 0; g < rules.Required.size(); ++g) {
        const CCharSet members = rules.Required[g].Members();
        bool met = false;
        for (const auto& [first, last] : members.Ranges()) {
            for (char32_t c = first; c <= last && c < present.size() && !met; ++c)
                met = present[c];
        }
        if (met)
            continue;
        TPhraseRulesProblem problem = Refused(K::GroupUnmet);
        problem.Group = g;
        // Capitals come first, so a group of capitals and digits gets Capitalize when capitals are
        // off. If neither option applies, Fix stays None.
        if (options.Capitalize == ECapitalize::None && HoldsAnyOf(members, kPhraseCapitals))
            problem.Fix = TPhraseRulesProblem::EFix::Capitalize;
        else if (!options.EveryClass && HoldsAnyOf(members, kPhraseExtras))
            problem.Fix = TPhraseRulesProblem::EFix::EveryClass;
        return problem;
    }
    return std::nullopt;
}

TPhraseRulesProblem CheckDecoding(const TPhraseRulesPlan& plan)
{
    const std::u16string& separator = plan.Separator;
    const std::u16string_view text(plan.Forms.Text);
    // A separator of one character that no form holds splits every phrase one way only.
    if (separator.size() == 1 && !IsHighSurrogate(separator[0]) && !IsLowSurrogate(separator[0]) &&
        text.find(separator[0]) == text.npos)
        return {};
    // With the separator behind each form, a phrase plus a closing separator is a chain of
    // codewords, and two readings of a text are two ways to split it. With an empty separator,
    // "ab" + "c" and "a" + "bc" both print "abc".
    std::vector<std::u16string> codewords;
    codewords.reserve(plan.Forms.Size());
    for (std::size_t i = 0; i < plan.Forms.Size(); ++i)
        codewords.push_back(std::u16string(plan.Forms[i]) + separator);
    switch (CheckUniqueDecoding(codewords)) {
    case EDecoding::Unique:
        return {};
    case EDecoding::Ambiguous:
        return Refused(K::ReadsTwoWays);
    case EDecoding::NotDecided:
        break;
    }
    return Refused(K::NotDecided);
}

}  // namespace

// A refusal can leave plan partly filled, so use it only when the kind is None. Order matters:
// ShapeOf needs Characters and MaxRun set, and UnmetGroup needs the numerals and symbols marked as
// present.
TPhraseRulesProblem PlanPhraseRules(const TWords& words, const TPhraseOptions& options,
                                    const TCapitalizer& capitalize, const TSiteRules& rules,
                                    TPhraseRulesPlan& plan)
{
    plan = {};
    if (options.Words < kMinimumPhraseWords || options.Words > kMaximumPhraseWords)
        return Refused(K::WordCount);
    if (words.Size() == 0)
        return Refused(K::NoWords);
    if (std::any_of(options.Separator.begin(), options.Separator.end(), IsControlUnit))
        return Refused(K::SeparatorControl);
    std::optional<TRulesProblem> rulesProblem;
    plan.Characters = CRulesCharacters(rules, rulesProblem);
    if (!rulesProblem && rules.MinLength && rules.MaxLength && *rules.MinLength > *rules.MaxLength)
        rulesProblem = TRulesProblem{
            TRulesProblem::EKind::MinAboveMax, rules.MinLengthOffset, {}, *rules.MaxLength};
    if (rulesProblem) {
        TPhraseRulesProblem problem = Refused(K::Rules);
        problem.Rules = *rulesProblem;
        return problem;
    }
    plan.MaxRun = rules.MaxConsecutive.value_or(0);
    plan.MinLength = std::max(rules.MinLength.value_or(0), 0);
    plan.MaxLength = rules.MaxLength;
    plan.Separator = options.Separator;
    plan.EveryClass = options.EveryClass;
    // A phrase of one word prints no separator, so there it is neither checked against the rules
    // nor counted towards a group.
    const bool joined = options.Words >= 2;
    if (joined && !ShapeOf(plan.Separator, {}, plan.Characters, plan.MaxRun).Valid)
        return Refused(K::SeparatorForbidden);

    TWords printed;
    AddForms(words, options.Capitalize, capitalize, printed);
    std::vector<bool> present(0x10000, false);
    for (const char16_t unit : options.Separator)
        present[unit] = joined;
    for (std::size_t i = 0; i < printed.Size(); ++i) {
        const TPieceShape alone = ShapeOf(printed[i], {}, plan.Characters, plan.MaxRun);
        if (!alone.Valid)
            continue;
        plan.Forms.Add(printed[i]);
        plan.Alone.push_back(alone);
        // Forms, Alone and After share one index. This shape may be invalid where the form alone
        // is not: "-a" behind "-" has a run of 2, too long when MaxRun is 1. The form stays, as it
        // can still come first.
        plan.After.push_back(ShapeOf(plan.Separator, printed[i], plan.Characters, plan.MaxRun));
        for (const char16_t unit : printed[i])
            present[unit] = true;
    }
    if (plan.Forms.Size() == 0)
        return Refused(K::NoWordAllowed);
    std::size_t longestForm = 0;
    for (const TPieceShape& shape : plan.Alone)
        longestForm = std::max(longestForm, static_cast<std::size_t>(shape.Length));
    const auto count = static_cast<std::size_t>(options.Words);
    // The 2 leaves room for a numeral and a symbol, even without EveryClass: 4 words of up to 10
    // units and a separator of 1 give 40 + 3 + 2 = 45.
    if (count * longestForm + (count - 1) * options.Separator.size() + 2 > kMaximumPhraseUnits)
        return Refused(K::TooLong);

    if (options.EveryClass) {
        // The separator counts even in a phrase of one word, as the plain draw has it.
        std::array<bool, 128> held{};
        for (std::size_t i = 0; i < held.size(); ++i)
            held[i] = present[i];
        for (const char16_t unit : options.Separator) {
            if (unit < held.size())
                held[unit] = true;
        }
        for (char16_t unit = u'!'; unit <= u'~'; ++unit) {
            // Passing over what a form or the separator holds lets an added numeral or symbol be
            // told from the words around it.
            if (held[unit] || !plan.Characters.Allowed(unit))
                continue;
            const std::uint8_t classes = BuiltInClassesOf(unit);
            if ((classes & kNumeralClass) != 0)
                plan.Numerals.push_back(unit);
            else if ((classes & kSpecialClass) != 0)
                plan.Symbols.push_back(unit);
        }
        if (plan.Numerals.empty())
            return Refused(K::NoNumeralLeft);
        if (plan.Symbols.empty())
            return Refused(K::NoSymbolLeft);
        for (const char16_t unit : plan.Numerals + plan.Symbols)
            present[unit] = true;
    }
    if (auto problem = UnmetGroup(rules, options, present))
        return *problem;
    // One word needs no decoding check, since the forms are distinct already.
    return joined ? CheckDecoding(plan) : TPhraseRulesProblem{};
}

}  // namespace kw
