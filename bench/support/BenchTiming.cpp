/*
 * Times repeated runs on the steady clock, which clock adjustments do not move, and reduces them
 * to a median so that one slow run barely shifts the result.
 */
#include "bench/support/BenchTiming.h"

#include <algorithm>

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Five values give index 2, the middle; four also give 2, the upper middle. The vector must
    // not be empty.
    return values[values.size() / 2];
}

double medianOf(int runs, const std::function<double()>& run) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) times.push_back(run());
    return median(times);
}

double medianSeconds(int runs, const std::function<void()>& run) {
    return medianOf(runs, [&] {
        const auto start = std::chrono::steady_clock::now();
        run();
        return seconds(start);
    });
}
