#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string_view>

namespace vardel::bench {

/// Milliseconds that one run of `work` takes.
template <typename Work>
double milliseconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The quickest of several runs: other load on the machine only ever adds time.
template <typename Work>
double bestOf(int runs, Work&& work)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run)
        best = std::min(best, milliseconds(work));
    return best;
}

/// Prints one figure as "name ours baseline ratio".
inline void report(std::string_view name, double ours, double baseline)
{
    std::printf("%-18.*s %12.3f %12.3f %6.2f\n", static_cast<int>(name.size()), name.data(), ours, baseline,
                ours / baseline);
    std::fflush(stdout);
}

} // namespace vardel::bench
