/*
 * Orders and matches names byte by byte, with A to Z folded to lower case.
 */
#include "AcDbNameLess.h"

#include <algorithm>

namespace {
unsigned char fold(char c) {
    auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u + 32) : u;
}
}  // namespace

bool AcDbNameLess::operator()(const std::string& a, const std::string& b) const {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = fold(a[i]), y = fold(b[i]);
        if (x != y) return x < y;
    }
    // With a common prefix the shorter name sorts first: "Wall" before "WALL2".
    return a.size() < b.size();
}

bool acdbNamesEqual(const char* a, const char* b) {
    // Two nulls are equal; null and "" are not.
    if (!a || !b) return a == b;
    for (; *a && *b; ++a, ++b)
        if (fold(*a) != fold(*b)) return false;
    return *a == *b;
}
