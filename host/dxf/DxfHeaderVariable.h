#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/dxf/DxfTag.h"

class DxfTokenWriter;

// One HEADER entry: 9 $NAME and the tags of its value (a point arrives as
// one merged tag). Texts are valid until the section reader moves on.
struct DxfHeaderVariable {
    std::string_view name;  // with its '$'
    bool named = false;     // false for stray tags before the first 9
    std::vector<DxfTag> values;
    std::uint64_t where = 0;

    void clear() {
        name = {};
        named = false;
        values.clear();
        where = 0;
    }
    const DxfTag* value() const { return values.empty() ? nullptr : &values.front(); }
    void write(DxfTokenWriter& out) const;
};
