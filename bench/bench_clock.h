// Timing of the benchmarks: milliseconds since a steady-clock instant, and the median of a
// run's figures (the upper of the middle two; 0 when there are none).
#pragma once
#include <algorithm>
#include <chrono>
#include <vector>

using Bench_Clock = std::chrono::steady_clock;

inline double Bench_MsSince(Bench_Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Bench_Clock::now() - t0).count();
}

inline double Bench_Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
