/*
 * Converts angles between degrees and radians, searching the doubles around the plain quotient for
 * the shortest degree text that converts back to exactly the same radians.
 */
#include "host/db/filers/AcDbDxfAngle.h"

#include <charconv>
#include <cmath>
#include <initializer_list>

namespace {
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// Length of the shortest text that reads back as this double; 90.0 gives "90", so 2.
int textLength(double value) {
    char digits[32];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    return ec == std::errc() ? static_cast<int>(end - digits) : 32;
}
}  // namespace

double acdbDxfDegreesToRadians(double degrees) { return degrees * kRadiansPerDegree; }

double acdbDxfRadiansToDegrees(double radians) {
    double guess = radians / kRadiansPerDegree;
    if (!std::isfinite(guess)) return guess;
    double best = guess;
    int bestLength = 1 << 30;
    bool found = false;
    double below = guess, above = guess;
    // The neighbours of the quotient, nearest first.
    for (int step = 0; step < 8; ++step) {
        for (double candidate : {above, below}) {
            // This repeats the multiplication in acdbDxfDegreesToRadians, so passing here proves
            // the round trip.
            if (candidate * kRadiansPerDegree != radians) continue;
            int length = textLength(candidate);
            // On equal lengths the earlier, nearer candidate stays.
            if (!found || length < bestLength) {
                best = candidate;
                bestLength = length;
                found = true;
            }
        }
        above = std::nextafter(above, HUGE_VAL);
        below = std::nextafter(below, -HUGE_VAL);
    }
    // Still the plain quotient if no candidate passed.
    return best;
}
