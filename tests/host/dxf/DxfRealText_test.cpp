#include "host/dxf/DxfRealText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// What the library writes: the text every real in a saved file had before,
// and must keep, or files saved again would drift.
std::string library(double v) {
    char b[64];
    return std::string(b, std::to_chars(b, b + sizeof b, v).ptr);
}

std::string ours(double v) {
    char b[64];
    return std::string(b, dxfShortestReal(b, v));
}

double fromBits(std::uint64_t bits) {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

}  // namespace

// The edges: the bounds of each form, of the exponents the fast way knows,
// of whole numbers and of the doubles themselves.
TEST(DxfRealText, WritesWhatTheLibraryWritesAtTheEdges) {
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3, 123.456, 1e-5, 1e-4,
                                  0.001, 1e5, 1e6, 1234567.0, 9007199254740992.0, 9007199254740993.0,
                                  4503599627370496.5, 1e15, 1e16, 1e17, 1e21, 1e22, 1e23, 5e-324,
                                  std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::epsilon(), std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    for (int e = -330; e <= 310; ++e) {
        const double p = std::pow(10.0, e);
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e308)}) values.push_back(v);
    }
    for (int e = -1074; e <= 1023; ++e) {
        const double p = std::ldexp(1.0, e);
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e308), 3 * p / 4}) values.push_back(v);
    }
    for (double v : values)
        for (double signed_ : {v, -v}) EXPECT_EQ(ours(signed_), library(signed_)) << library(signed_);
}

// Random doubles of every kind, the coordinates drawings are made of among
// them: any bits, values of every scale, values rounded to 0..16 decimals,
// whole numbers.
TEST(DxfRealText, WritesWhatTheLibraryWritesForRandomValues) {
    std::mt19937_64 random(20270105);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int mismatches = 0;
    for (int i = 0; i < 600000 && mismatches < 10; ++i) {
        double v = 0;
        switch (i % 5) {
            case 0: v = fromBits(random()); break;
            case 1: v = unit(random) * std::pow(10.0, static_cast<int>(random() % 44) - 22); break;
            case 2: {
                const double scale = std::pow(10.0, static_cast<int>(random() % 17));
                v = std::round(unit(random) * 100000 * scale) / scale;
                break;
            }
            case 3: v = static_cast<double>(static_cast<std::int64_t>(random() >> (random() % 64))); break;
            default: v = (unit(random) - 0.5) * 2000; break;
        }
        if (random() & 1) v = -v;
        const std::string expected = library(v);
        const std::string got = ours(v);
        EXPECT_EQ(got, expected);
        mismatches += got != expected;
    }
}
