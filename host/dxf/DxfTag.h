#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "host/dxf/DxfValueType.h"

// One group code and its value. The reader fills it without copying: text
// points into the mapped file (or into the record's text arena once decoded)
// and stays valid until the reader moves past the record it belongs to.
struct DxfTag {
    enum Flags : std::uint8_t {
        kRawBytes = 1,   // binary chunk from a binary file: text holds the bytes, not hex
        kBadHandle = 2,  // handle code whose text is not hexadecimal; integer is 0
    };

    std::int16_t code = 0;
    DxfValueType type = DxfValueType::kString;
    std::uint8_t flags = 0;
    std::uint8_t dimensions = 0;  // 2 or 3 for a merged point, else 0
    // Strings, handle text, binary chunks; for numbers the text as written
    // in an ASCII file (empty for binary files).
    std::string_view text;
    union {
        std::int64_t integer;  // int16/32/64, bool (0 or 1), handle value
        double real;           // double codes; the x of a point
        double point[3];       // merged point codes
    };
    // Line of the group code in an ASCII file, byte offset in a binary one.
    std::uint64_t where = 0;

    DxfTag() : point{0.0, 0.0, 0.0} {}

    bool isPoint() const { return dimensions != 0; }
    bool isText() const { return type == DxfValueType::kString; }
    std::uint64_t handle() const { return static_cast<std::uint64_t>(integer); }
};

// The bytes of a binary chunk tag (hexadecimal text or raw bytes). False
// when hexadecimal text has an odd length or a non-hex digit.
bool dxfBinaryBytes(const DxfTag& tag, std::string& bytes);
