// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes, read as UTF-8, to the site rules reader; rules it accepts are built,
// counted and drawn from, and the password drawn is checked against the rules character by
// character; so is a phrase of a small word list under the same rules. Aborts on the first
// promise broken.
#include "generator/PhraseRulesChoice.h"
#include "generator/PhraseRulesDraw.h"
#include "generator/RandomSource.h"
#include "generator/RulesDraw.h"
#include "generator/SiteRules.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kw {
namespace {

// Long enough to reach every path, short enough to keep each run quick.
constexpr int kLimit = 24;

// The real class comes from Qt's tables, which the fuzz target goes without: a stand-in of the
// same shape, many ranges wide apart, beyond the one-byte and two-byte characters.
CCharSet StandInUnicode()
{
    CCharSet set;
    set.AddRange(0x21, 0x7E);
    set.AddRange(0xC0, 0x24F);
    set.AddRange(0x391, 0x3A9);
    set.AddRange(0x4E00, 0x9FFF);
    return set;
}

void Require(bool holds, const char* promise)
{
    if (!holds) {
        std::fprintf(stderr, "site rules promise broken: %s\n", promise);
        std::abort();
    }
}

// Bytes as code points: UTF-8 where it is valid, each other byte on its own.
std::u32string Decode(const std::uint8_t* data, std::size_t size)
{
    std::u32string text;
    for (std::size_t i = 0; i < size;) {
        const std::uint8_t b = data[i];
        const int extra = b >= 0xF0 && b < 0xF5 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : 0;
        char32_t c = extra == 3 ? b & 0x07u : extra == 2 ? b & 0x0Fu : extra == 1 ? b & 0x1Fu : b;
        bool valid = b < 0x80 || extra > 0;
        for (int k = 1; valid && k <= extra; ++k) {
            valid = i + static_cast<std::size_t>(k) < size && (data[i + k] & 0xC0) == 0x80;
            if (valid)
                c = (c << 6) | (data[i + k] & 0x3Fu);
        }
        text += valid ? c : char32_t{b};
        i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return text;
}

// A fixed stream of bytes, so that a saved input always takes the same path.
class CStreamRandom final : public IRandomSource {
public:
    std::uint8_t NextByte() override
    {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 7;
        m_State ^= m_State << 17;
        return static_cast<std::uint8_t>(m_State >> 24);
    }

private:
    std::uint64_t m_State = 0x9E3779B97F4A7C15u;
};

void CheckPassword(const TSiteRules& rules, const TRulesAlphabet& alphabet, int length,
                   const std::u16string& password)
{
    std::u32string text;
    for (std::size_t i = 0; i < password.size(); ++i) {
        const char16_t unit = password[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < password.size()) {
            text += 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (password[i + 1] - 0xDC00);
            ++i;
        } else {
            text += unit;
        }
    }
    Require(text.size() == static_cast<std::size_t>(length), "the length asked for");
    int run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        Require(alphabet.Entries.find(text[i]) != std::u32string::npos, "allowed characters only");
        Require(text[i] >= 0x20 && (text[i] < 0x7F || text[i] > 0x9F), "no control character");
        run = i > 0 && text[i] == text[i - 1] ? run + 1 : 1;
        Require(!rules.MaxConsecutive || run <= *rules.MaxConsecutive, "max-consecutive");
    }
    for (const TRulesGroup& group : rules.Required) {
        const CCharSet members = group.Members();
        bool met = false;
        for (const char32_t c : text)
            met = met || members.Contains(c);
        Require(met, "every required group");
    }
}

// The rules read the plain way: length, characters, runs and groups of a printed phrase.
void CheckPhrase(const TSiteRules& rules, const std::u16string& phrase)
{
    const auto length = static_cast<int>(phrase.size());
    Require(length >= rules.MinLength.value_or(0) && length <= rules.MaxLength.value_or(length),
            "a phrase's length in range");
    CCharSet all;
    for (const auto* groups : {&rules.Required, &rules.Allowed}) {
        for (const TRulesGroup& group : *groups)
            all.Unite(group.Members());
    }
    if (rules.Required.empty() && rules.Allowed.empty())
        all = NamedClass(U"ascii-printable");
    int run = 0;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        Require(all.Contains(phrase[i]), "a phrase of allowed characters only");
        run = i > 0 && phrase[i] == phrase[i - 1] ? run + 1 : 1;
        Require(!rules.MaxConsecutive || run <= *rules.MaxConsecutive, "a phrase's runs");
    }
    for (const TRulesGroup& group : rules.Required) {
        const CCharSet members = group.Members();
        bool met = false;
        for (const char16_t unit : phrase)
            met = met || members.Contains(unit);
        Require(met, "every required group in a phrase");
    }
}

std::u16string UpperFirst(std::u16string_view word)
{
    std::u16string out(word);
    if (!out.empty() && out[0] >= u'a' && out[0] <= u'z')
        out[0] = static_cast<char16_t>(out[0] - 32);
    return out;
}

// Phrases of a few odd words under the rules, with options taken from the text's length, the
// options not given chosen as the command line chooses them.
void DrawPhrases(const TSiteRules& rules, std::size_t seed)
{
    TWords words;
    for (const std::u16string_view word : {u"ab", u"Cd", u"e-f", u"gg", u"7h", u"i", u"jk!", u"aa"})
        words.Add(word);
    static const std::u16string kSeparators[] = {u" ", u"", u"-", u"g"};
    TPhraseOptions options;
    options.Words = 1 + static_cast<int>(seed % 4);
    options.Separator = kSeparators[(seed / 4) % 4];
    options.Capitalize = static_cast<ECapitalize>((seed / 16) % 3);
    options.EveryClass = (seed / 48) % 2 != 0;
    const TPhraseOptionsGiven given{(seed / 96) % 2 == 0, (seed / 192) % 2 == 0, false};
    ChoosePhraseOptions(words, rules, given, UpperFirst, options);
    TPhraseRulesPlan plan;
    if (PlanPhraseRules(words, options, UpperFirst, rules, plan).Kind !=
        TPhraseRulesProblem::EKind::None)
        return;
    CStreamRandom random;
    std::u16string phrase;
    for (const int tries : {CPhraseRulesDraw::kAutomatic, 0}) {
        const CPhraseRulesDraw draw(plan, options.Words, kPhraseRulesWork / 4096, tries);
        Require(draw.Count().IsZero() == (draw.Problem().Kind != TPhraseRulesProblem::EKind::None),
                "phrases counted exactly when there are some");
        if (draw.Count().IsZero())
            return;
        draw.Draw(random, phrase);
        CheckPhrase(rules, phrase);
    }
}

}  // namespace
}  // namespace kw

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kw;
    const std::u32string text = Decode(data, size);
    TSiteRules rules;
    TRulesProblem problem;
    if (!ParseSiteRules(text, StandInUnicode, rules, problem)) {
        Require(problem.Offset <= text.size(), "a problem's place lies in the text");
        return 0;
    }
    DrawPhrases(rules, size);
    TRulesAlphabet alphabet;
    TRulesLengths lengths;
    if (BuildRulesAlphabet(rules, CCharSet::Of(U"0O"), alphabet) ||
        RulesLengths(rules, alphabet, kLimit, lengths))
        return 0;
    Require(!CheckRulesLength(rules, alphabet, lengths, lengths.Default), "the default fits");
    CStreamRandom random;
    std::u16string password;
    for (const int tries : {CRulesDraw::kAutomatic, 0}) {
        const CRulesDraw draw(alphabet, lengths.Default, tries);
        Require(!draw.Count().IsZero(), "a length in range has passwords");
        draw.Draw(random, password);
        CheckPassword(rules, alphabet, lengths.Default, password);
    }
    return 0;
}
