// SPDX-License-Identifier: MIT
#pragma once
// What a phrase under a site's rules must be, worked out the plain way: every phrase the options
// can print, listed one by one, and each text checked against the rules character by character.

#include "generator/PhraseDraw.h"
#include "generator/SiteRules.h"
#include "tests/generator/StandInUnicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

// ASCII only, as the test lists are.
inline std::u16string CapitalizeAscii(std::u16string_view word)
{
    std::u16string out(word);
    if (!out.empty() && out[0] >= u'a' && out[0] <= u'z')
        out[0] = static_cast<char16_t>(out[0] - u'a' + u'A');
    return out;
}

inline TSiteRules ParsedRules(std::u32string_view text)
{
    TSiteRules rules;
    TRulesProblem problem;
    EXPECT_TRUE(ParseSiteRules(text, StandInUnicode, rules, problem))
        << "rules refused: problem " << static_cast<int>(problem.Kind) << " at character "
        << problem.Offset;
    return rules;
}

inline TWords Listed(const std::vector<std::u16string>& words)
{
    TWords listed;
    for (const std::u16string& word : words)
        listed.Add(word);
    return listed;
}

inline CCharSet AllowedByRules(const TSiteRules& rules)
{
    CCharSet all;
    for (const auto* groups : {&rules.Required, &rules.Allowed}) {
        for (const TRulesGroup& group : *groups)
            all.Unite(group.Members());
    }
    return rules.Required.empty() && rules.Allowed.empty() ? NamedClass(U"ascii-printable") : all;
}

// Every character allowed and no run too long: what a word needs to stay in the list.
inline bool CharactersAndRunsFit(const TSiteRules& rules, std::u16string_view text)
{
    const CCharSet all = AllowedByRules(rules);
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!all.Contains(text[i]))
            return false;
        run = i > 0 && text[i] == text[i - 1] ? run + 1 : 1;
        if (rules.MaxConsecutive && run > static_cast<std::size_t>(*rules.MaxConsecutive))
            return false;
    }
    return true;
}

inline bool PhraseMeets(const TSiteRules& rules, std::u16string_view text)
{
    const auto length = static_cast<int>(text.size());
    if (length < rules.MinLength.value_or(0) || length > rules.MaxLength.value_or(length))
        return false;
    if (!CharactersAndRunsFit(rules, text))
        return false;
    for (const TRulesGroup& group : rules.Required) {
        const CCharSet members = group.Members();
        bool met = false;
        for (const char16_t unit : text)
            met = met || members.Contains(unit);
        if (!met)
            return false;
    }
    return true;
}

// The distinct texts that the options can print from these words and that meet the rules; tuples
// counts every way of printing one, which is one way a text when the phrases read one way only.
inline std::set<std::u16string> EveryPhrase(const std::vector<std::u16string>& words,
                                            const TPhraseOptions& options, const TSiteRules& rules,
                                            std::size_t& tuples)
{
    std::vector<std::u16string> forms;
    std::u16string held = options.Separator;
    for (const std::u16string& word : words) {
        for (const std::u16string& form :
             {options.Capitalize == ECapitalize::First ? std::u16string() : word,
              options.Capitalize == ECapitalize::None ? std::u16string() : CapitalizeAscii(word)}) {
            if (!form.empty() && CharactersAndRunsFit(rules, form) &&
                std::find(forms.begin(), forms.end(), form) == forms.end()) {
                forms.push_back(form);
                held += form;
            }
        }
    }
    std::u16string numerals = u"";
    std::u16string symbols = u"";
    for (char16_t c = u'!'; c <= u'~'; ++c) {
        if (held.find(c) != held.npos || !AllowedByRules(rules).Contains(c))
            continue;
        if (c >= u'0' && c <= u'9')
            numerals += c;
        else if (std::u16string_view(u"~!@#$%^&*()-,.=+<>").find(c) != std::u16string_view::npos)
            symbols += c;
    }
    const std::size_t n = static_cast<std::size_t>(options.Words);
    const std::size_t places = options.EveryClass ? n : 1;
    if (!options.EveryClass) {
        numerals = u"_";  // one way to place nothing
        symbols = u"_";
    }
    std::set<std::u16string> texts;
    tuples = 0;
    std::vector<std::size_t> at(n, 0);
    for (;;) {
        for (std::size_t np = 0; np < places; ++np) {
            for (std::size_t sp = 0; sp < places; ++sp) {
                for (const char16_t numeral : numerals) {
                    for (const char16_t symbol : symbols) {
                        std::u16string text;
                        for (std::size_t k = 0; k < n; ++k) {
                            text += (k > 0 ? options.Separator : u"") + forms[at[k]];
                            if (options.EveryClass && k == np)
                                text += numeral;
                            if (options.EveryClass && k == sp)
                                text += symbol;
                        }
                        if (PhraseMeets(rules, text)) {
                            ++tuples;
                            texts.insert(text);
                        }
                    }
                }
            }
        }
        std::size_t k = 0;
        while (k < n && ++at[k] == forms.size())
            at[k++] = 0;
        if (k == n)
            return texts;
    }
}

}  // namespace kw
