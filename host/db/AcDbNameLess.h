#pragma once
#include <string>

// Orders names as the host compares symbol names and dictionary keys: ASCII
// letters without regard to case, every other byte as it is.
struct AcDbNameLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

// True when two names are the same for the host.
bool acdbNamesEqual(const char* a, const char* b);
