#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/dxf/DxfTag.h"

class DxfTokenWriter;

// One CLASSES entry: the DXF record name of a class, its C++ class name, the
// application that defines it and its flags. Texts are valid until the
// section reader moves on.
struct DxfClassEntry {
    std::string_view dxfName;   // 1
    std::string_view cppName;   // 2
    std::string_view appName;   // 3
    std::int32_t proxyFlags = 0;      // 90
    std::int32_t instanceCount = 0;   // 91, R2004 and later
    bool hasInstanceCount = false;
    bool wasProxy = false;      // 280
    bool isEntity = false;      // 281
    std::vector<DxfTag> otherTags;  // codes a class entry does not define, kept
    std::uint64_t where = 0;

    void clear();
    // Writes 0 CLASS and its fields; the instance count only when it has one.
    void write(DxfTokenWriter& out) const;
};
