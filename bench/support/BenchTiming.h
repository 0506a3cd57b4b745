#pragma once
#include <chrono>
#include <functional>
#include <vector>

// Seconds of wall-clock time since a moment.
double seconds(std::chrono::steady_clock::time_point since);
// The median of measured times (the upper one of an even count).
double median(std::vector<double> values);
// The median of `runs` runs of `run`, each returning its own time.
double medianOf(int runs, const std::function<double()>& run);
// The median wall-clock time of `runs` runs of `run`.
double medianSeconds(int runs, const std::function<void()>& run);
