// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes, read as UTF-8, to the site rules reader; rules it accepts are built,
// counted and drawn from, and the password drawn is checked against the rules character by
// character. Aborts on the first promise broken.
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
