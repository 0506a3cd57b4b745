#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Reads DXF data through the section reader, touching every value, and can
// write every item back with the token writer: the shared core of the
// round-trip, mutation and fuzz tests.
struct DxfWalkResult {
    bool ok = false;
    std::string error;
    std::size_t sections = 0;
    std::size_t variables = 0;
    std::size_t classes = 0;
    std::size_t objects = 0;
    std::size_t tags = 0;
    std::string written;  // the rewritten file when asked for
};

DxfWalkResult dxfWalk(std::string_view data, bool rewrite);
