// SPDX-License-Identifier: MIT
// Passwords per second of CPassword::Generate with the system random source.
#include "generator/Password.h"

#include <benchmark/benchmark.h>

namespace kw {
namespace {

// Shared timing loop of the three benchmarks, which differ only in the arguments they pass on to
// Generate.
void GenerateAndCount(benchmark::State& state, int length, int upper, int lower, int numerals,
                      int special, int prononce, int level)
{
    for (auto _ : state) {
        // A new CPassword each pass, so its construction counts in the time too.
        std::u16string password = CPassword().Generate(length, upper, lower, numerals, 0, special,
                                                       0, std::u16string(), prononce, level);
        // Keeps the compiler from dropping a result nobody reads.
        benchmark::DoNotOptimize(password);
    }
    // One password per iteration, so items per second means passwords per second.
    state.SetItemsProcessed(state.iterations());
}

void BM_Length16AllFourClasses(benchmark::State& state)
{
    GenerateAndCount(state, 16, 1, 1, 1, 1, 0, 0);
}

void BM_Length16Level2LowerCase(benchmark::State& state)
{
    GenerateAndCount(state, 16, 0, 1, 0, 0, 1, 2);
}

// Same switches as the 16-character run, so comparing the two shows what length costs.
void BM_Length99AllFourClasses(benchmark::State& state)
{
    GenerateAndCount(state, 99, 1, 1, 1, 1, 0, 0);
}

BENCHMARK(BM_Length16AllFourClasses);
BENCHMARK(BM_Length16Level2LowerCase);
BENCHMARK(BM_Length99AllFourClasses);

}  // namespace
}  // namespace kw
