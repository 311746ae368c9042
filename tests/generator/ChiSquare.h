// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace kw {

// Upper tail of the chi-square distribution for an odd number of degrees of freedom, in closed
// form: Q(x; 1) = erfc(sqrt(x/2)), and Q(x; k+2) = Q(x; k) + (x/2)^(k/2) e^(-x/2) / Gamma(k/2+1).
inline double ChiSquareUpperTail(double x, int oddDegrees)
{
    double tail = std::erfc(std::sqrt(x / 2));
    double term = std::sqrt(2 * x / std::numbers::pi) * std::exp(-x / 2);  // the k = 1 step
    for (int k = 1; k + 2 <= oddDegrees; k += 2) {
        tail += term;
        term *= x / (k + 2);
    }
    return tail;
}

// The x whose upper tail is `alpha`, by bisection (the tail falls as x grows).
inline double ChiSquareCritical(int oddDegrees, double alpha)
{
    double low = 0;
    double high = oddDegrees + 1000.0;
    for (int i = 0; i < 200; ++i) {
        const double middle = (low + high) / 2;
        (ChiSquareUpperTail(middle, oddDegrees) > alpha ? low : high) = middle;
    }
    return (low + high) / 2;
}

// The statistic of counts against equal expected counts.
inline double ChiSquareOfEqualCounts(const std::vector<long>& counts)
{
    long total = 0;
    for (const long count : counts)
        total += count;
    const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
    double statistic = 0;
    for (const long count : counts)
        statistic += (static_cast<double>(count) - expected) *
                     (static_cast<double>(count) - expected) / expected;
    return statistic;
}

}  // namespace kw
