#pragma once
#include "host/db/types/AcDb.h"

// Whether an integer from outside (a file, a typed value) is one of an
// enumeration's values. Only those are ever held in the enumeration; a file's
// other values are kept as integers beside it, to be written back as read.
template <class E>
bool acdbIsEnumValue(long long value);

template <>
inline bool acdbIsEnumValue<AcDb::LineWeight>(long long value) {
    switch (value) {
        case AcDb::kLnWt000: case AcDb::kLnWt005: case AcDb::kLnWt009: case AcDb::kLnWt013:
        case AcDb::kLnWt015: case AcDb::kLnWt018: case AcDb::kLnWt020: case AcDb::kLnWt025:
        case AcDb::kLnWt030: case AcDb::kLnWt035: case AcDb::kLnWt040: case AcDb::kLnWt050:
        case AcDb::kLnWt053: case AcDb::kLnWt060: case AcDb::kLnWt070: case AcDb::kLnWt080:
        case AcDb::kLnWt090: case AcDb::kLnWt100: case AcDb::kLnWt106: case AcDb::kLnWt120:
        case AcDb::kLnWt140: case AcDb::kLnWt158: case AcDb::kLnWt200: case AcDb::kLnWt211:
        case AcDb::kLnWtByLayer: case AcDb::kLnWtByBlock: case AcDb::kLnWtByLwDefault:
            return true;
        default:
            return false;
    }
}
template <>
inline bool acdbIsEnumValue<AcDb::MeasurementValue>(long long value) {
    return value == AcDb::kEnglish || value == AcDb::kMetric;
}
template <>
inline bool acdbIsEnumValue<AcDb::UnitsValue>(long long value) {
    return value >= AcDb::kUnitsUndefined && value <= AcDb::kUnitsMax;
}
template <>
inline bool acdbIsEnumValue<AcDb::EndCaps>(long long value) {
    return value >= AcDb::kEndCapNone && value <= AcDb::kEndCapSquare;
}
template <>
inline bool acdbIsEnumValue<AcDb::JoinStyle>(long long value) {
    return value >= AcDb::kJnStylNone && value <= AcDb::kJnStylFlat;
}
template <>
inline bool acdbIsEnumValue<AcDb::PlotStyleNameType>(long long value) {
    return value >= AcDb::kPlotStyleNameByLayer && value <= AcDb::kPlotStyleNameById;
}
