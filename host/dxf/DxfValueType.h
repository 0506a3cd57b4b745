#pragma once
#include <cstdint>

// The kind of value a DXF group code carries. It decides how an ASCII value
// line is parsed and how many bytes a binary DXF value takes.
enum class DxfValueType : std::uint8_t {
    kString,  // text; also every code the format leaves undefined
    kInt16,   // 60-79, 170-179, 270-289, 370-389, 400-409, 1060-1070
    kInt32,   // 90-99, 420-429, 440-459, 1071
    kInt64,   // 160-169
    kDouble,  // 10-59, 110-149, 210-239, 460-469, 1010-1059
    kBool,    // 290-299
    kHandle,  // hexadecimal handle text: 5, 105, 320-369, 390-399, 480-481, 1005
    kBinary   // 310-319, 1004: hexadecimal text in ASCII, length-prefixed bytes in binary
};

// The value type of a group code; codes outside the format's table are text.
struct DxfValueTypeTable {
    DxfValueType types[1072];  // codes 0 to 1071
};
extern const DxfValueTypeTable kDxfValueTypeTable;
inline DxfValueType dxfValueType(int code) {
    return code >= 0 && code < 1072 ? kDxfValueTypeTable.types[code] : DxfValueType::kString;
}

// True for the codes whose x is followed by y (code + 10) and z (code + 20):
// 10-18, 110-112, 210-213, 1010-1013.
bool dxfIsPointCode(int code);

const char* dxfValueTypeName(DxfValueType type);
