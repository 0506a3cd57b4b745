/*
 * Builds the table from group code to value type at compile time, so that a type lookup is one
 * bounds check and one array access. The point test and the type names used for messages stand
 * beside it.
 */
#include "host/dxf/DxfValueType.h"

namespace {

// Must stay one less than the size of the types array and the bound in dxfValueType().
constexpr int kLastCode = 1071;

// Every code starts as text and the ranges then overwrite it, so gaps such as 80-89 or 100-104
// remain text.
constexpr DxfValueTypeTable buildTable() {
    DxfValueTypeTable table{};
    DxfValueType* t = table.types;
    for (int c = 0; c <= kLastCode; ++c) t[c] = DxfValueType::kString;
    auto set = [t](int from, int to, DxfValueType type) {
        for (int c = from; c <= to; ++c) t[c] = type;
    };
    using T = DxfValueType;
    set(10, 59, T::kDouble);
    set(60, 79, T::kInt16);
    set(90, 99, T::kInt32);
    set(105, 105, T::kHandle);
    set(5, 5, T::kHandle);
    set(110, 149, T::kDouble);
    set(160, 169, T::kInt64);
    set(170, 179, T::kInt16);
    set(210, 239, T::kDouble);
    set(270, 289, T::kInt16);
    set(290, 299, T::kBool);
    set(310, 319, T::kBinary);
    set(320, 369, T::kHandle);
    set(370, 389, T::kInt16);
    set(390, 399, T::kHandle);
    set(400, 409, T::kInt16);
    set(420, 429, T::kInt32);
    set(440, 459, T::kInt32);
    set(460, 469, T::kDouble);
    set(480, 481, T::kHandle);
    set(1004, 1004, T::kBinary);
    set(1005, 1005, T::kHandle);
    set(1010, 1059, T::kDouble);
    set(1060, 1070, T::kInt16);
    set(1071, 1071, T::kInt32);
    return table;
}

}  // namespace

// The extern declaration in the header gives this constant external linkage, which constexpr alone
// would not.
constexpr DxfValueTypeTable kDxfValueTypeTable = buildTable();

// For code 18, y is 28 and z is 38.
bool dxfIsPointCode(int code) {
    return (code >= 10 && code <= 18) || (code >= 110 && code <= 112) ||
           (code >= 210 && code <= 213) || (code >= 1010 && code <= 1013);
}

const char* dxfValueTypeName(DxfValueType type) {
    switch (type) {
        case DxfValueType::kString: return "text";
        case DxfValueType::kInt16: return "16-bit integer";
        case DxfValueType::kInt32: return "32-bit integer";
        case DxfValueType::kInt64: return "64-bit integer";
        case DxfValueType::kDouble: return "real";
        case DxfValueType::kBool: return "boolean";
        case DxfValueType::kHandle: return "handle";
        case DxfValueType::kBinary: return "binary chunk";
    }
    // Reached only by a value that is none of the enumerators.
    return "text";
}
