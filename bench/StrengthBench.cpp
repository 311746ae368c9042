// SPDX-License-Identifier: MIT
// Time of one strength figure: the longest password the dialog allows, at both pronounceable
// levels, and with own-symbol pools of growing size.
#include "generator/Strength.h"

#include <benchmark/benchmark.h>

#include <string>

namespace kw {
namespace {

void Measure(benchmark::State& state, int lower, const std::u16string& own, int level)
{
    for (auto _ : state) {
        TStrength strength =
            MeasureStrength(99, 1, lower, 1, 1, 1, own.empty() ? 0 : 1, own, 1, level);
        benchmark::DoNotOptimize(strength);
    }
}

void BM_StrengthLength99Level1(benchmark::State& state)
{
    Measure(state, 1, std::u16string(), 1);
}

void BM_StrengthLength99Level2(benchmark::State& state)
{
    Measure(state, 1, std::u16string(), 2);
}

// As many own symbols as the argument, half of them twice.
void BM_StrengthLength99OwnSymbols(benchmark::State& state)
{
    std::u16string own;
    for (int i = 0; i < state.range(0); ++i)
        own += static_cast<char16_t>(0x4E00 + i % (state.range(0) / 2));
    Measure(state, 1, own, 2);
}

BENCHMARK(BM_StrengthLength99Level1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrengthLength99Level2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrengthLength99OwnSymbols)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kw
