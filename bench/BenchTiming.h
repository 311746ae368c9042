// SPDX-License-Identifier: MIT
#pragma once
// Wall-clock helpers of the benchmarks: the standard library only.

#include <algorithm>
#include <chrono>
#include <vector>

namespace kw::bench {

using Clock = std::chrono::steady_clock;

inline double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace kw::bench
