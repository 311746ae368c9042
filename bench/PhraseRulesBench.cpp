// SPDX-License-Identifier: MIT
// 10,000 passphrases of the EFF list under a site's rules beside as many drawn plainly from the
// same list with the same options: each run sets the draw up (the rules' counting included) and
// draws them all. The goal is the rules' run within 3 times the plain one.
#include "generator/PhraseRulesDraw.h"
#include "generator/SystemRandom.h"
#include "generator/WordList.h"

#include <benchmark/benchmark.h>

#include <string>

namespace kw {
namespace {

constexpr int kPhrases = 10000;

const TWords& EffWords()
{
    static const TWordList list =
        ReadWordList("/usr/lib/python3/dist-packages/diceware/wordlists/wordlist_en_eff.txt",
                     [](std::u16string_view word) { return std::u16string(word); });
    return list.Words;
}

std::u16string CapitalizeAscii(std::u16string_view word)
{
    std::u16string out(word);
    if (!out.empty() && out[0] >= u'a' && out[0] <= u'z')
        out[0] = static_cast<char16_t>(out[0] - u'a' + u'A');
    return out;
}

struct TBenchCase {
    const char32_t* Rules;
    TPhraseOptions Options;
};

// 0: rules of the kind sites publish, 8 to 63 characters with lower and upper case and a numeral,
// which most phrases of six words meet; 1: a site's 8 to 16 characters of letters, numerals and
// $#!, which two words with a numeral and a symbol often pass, so that most are drawn word by
// word by their exact weights.
const TBenchCase kCases[] = {
    {U"minlength: 8; maxlength: 63; required: lower; required: upper; required: digit; "
     U"allowed: ascii-printable;",
     {.Words = 6, .Separator = u"-", .Capitalize = ECapitalize::First, .EveryClass = true}},
    {U"minlength: 8; maxlength: 16; required: lower; required: upper; required: digit; "
     U"allowed: [abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789$#!];",
     {.Words = 2, .Separator = u"!", .Capitalize = ECapitalize::First, .EveryClass = true}},
};

void BM_PlainPhrases(benchmark::State& state)
{
    if (EffWords().Size() == 0)
        state.SkipWithError("the diceware package's EFF list is missing");
    CSystemRandom random;
    std::u16string phrase;
    for (auto _ : state) {
        const CPhraseDraw draw(EffWords(), kCases[state.range(0)].Options, CapitalizeAscii);
        for (int i = 0; i < kPhrases; ++i)
            draw.Draw(random, phrase);
        benchmark::DoNotOptimize(phrase);
    }
}

void BM_PhrasesUnderRules(benchmark::State& state)
{
    if (EffWords().Size() == 0)
        state.SkipWithError("the diceware package's EFF list is missing");
    TSiteRules rules;
    TRulesProblem problem;
    const TBenchCase& c = kCases[state.range(0)];
    ParseSiteRules(
        c.Rules, [] { return CCharSet(); }, rules, problem);
    CSystemRandom random;
    std::u16string phrase;
    for (auto _ : state) {
        TPhraseRulesPlan plan;
        PlanPhraseRules(EffWords(), c.Options, CapitalizeAscii, rules, plan);
        const CPhraseRulesDraw draw(std::move(plan), c.Options.Words);
        for (int i = 0; i < kPhrases; ++i)
            draw.Draw(random, phrase);
        benchmark::DoNotOptimize(phrase);
    }
}

BENCHMARK(BM_PlainPhrases)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhrasesUnderRules)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kw
