/*
 * Trims blanks and tabs, then accepts only "AC" and four digits: " AC1015 " gives 1015, "AC10x5"
 * gives 0.
 */
#include "host/dxf/DxfVersion.h"

int dxfVersionNumber(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    if (s.size() != 6 || s[0] != 'A' || s[1] != 'C') return 0;
    int n = 0;
    for (char c : s.substr(2)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}
