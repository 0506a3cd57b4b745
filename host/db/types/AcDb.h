/*
 * Defines the fixed-width integer names and the enumerations that the database classes share. The
 * numbers are written out because they matter outside the enumerations: acdbIsEnumValue compares
 * integers from files with them before they are held as a value, and the DXF reader orders drawing
 * versions by them. Renumbering or reordering therefore changes what is accepted and how versions
 * compare, even where the names stay the same.
 */
#pragma once
#include <cstdint>

namespace Adesk {
using Int8 = std::int8_t;
using Int16 = std::int16_t;
using Int32 = std::int32_t;
using Int64 = std::int64_t;
using UInt8 = std::uint8_t;
using UInt16 = std::uint16_t;
using UInt32 = std::uint32_t;
using UInt64 = std::uint64_t;
using Boolean = bool;
constexpr bool kTrue = true;
constexpr bool kFalse = false;
}  // namespace Adesk

// The drawing database's enumerations.
namespace AcDb {
// kForRead is 0, so a mode cannot be tested as true or false; an object that is not open has -1.
enum OpenMode { kNotOpen = -1, kForRead = 0, kForWrite = 1, kForNotify = 2 };

enum FilerType {
    kFileFiler = 0,
    kCopyFiler = 1,
    kUndoFiler = 2,
    kBagFiler = 3,
    kIdXlateFiler = 4,
    kPageFiler = 5,
    kDeepCloneFiler = 6,
    kIdFiler = 7,
    kPurgeFiler = 8,
    kWblockCloneFiler = 9
};

// Drawing format versions, oldest first. R12 is kDHL_1009, R2000 kDHL_1015,
// R2004 kDHL_1800, R2007 kDHL_1021, R2010 kDHL_1024, R2013 kDHL_1027, R2018 kDHL_1032.
enum AcDbDwgVersion {
    // Versions are compared by size, as in the DXF reader's test for files later than kDHL_1009
    // (16), so a new version has to get a number that fits its age.
    kDHL_MC0_0 = 0,
    kDHL_AC1_2 = 1,
    kDHL_AC1_40 = 2,
    kDHL_AC1_50 = 3,
    kDHL_AC2_20 = 4,
    kDHL_AC2_10 = 5,
    kDHL_AC2_21 = 6,
    kDHL_AC2_22 = 7,
    kDHL_1001 = 8,
    kDHL_1002 = 9,
    kDHL_1003 = 10,
    kDHL_1004 = 11,
    kDHL_1005 = 12,
    kDHL_1006 = 13,
    kDHL_1007 = 14,
    kDHL_1008 = 15,
    kDHL_1009 = 16,
    kDHL_1010 = 17,
    kDHL_1011 = 18,
    kDHL_1012 = 19,
    kDHL_1013 = 20,
    kDHL_1014 = 21,
    kDHL_1500 = 22,
    kDHL_1015 = 23,
    kDHL_1800a = 24,
    kDHL_1800 = 25,
    kDHL_2100a = 26,
    kDHL_1021 = 27,
    kDHL_2400a = 28,
    kDHL_1024 = 29,
    kDHL_2700a = 30,
    kDHL_1027 = 31,
    kDHL_3200a = 32,
    kDHL_1032 = 33,
    // The same value as kDHL_1032 (33), so one switch cannot have a case for both.
    kDHL_CURRENT = kDHL_1032,
    // Larger than the real versions, so it passes a "later than" comparison unless it is tested
    // for first.
    kDHL_Unknown = 32766
};

enum MaintenanceReleaseVersion { kMReleaseFirst = 0, kMRelease0 = 0, kMReleaseCurrent = 0 };

// Widths are in hundredths of a millimetre, so kLnWt025 is 0.25 mm. The values have gaps, which is
// why acdbIsEnumValue lists them one by one instead of testing a range; a width added here must be
// added there.
enum LineWeight {
    kLnWt000 = 0,
    kLnWt005 = 5,
    kLnWt009 = 9,
    kLnWt013 = 13,
    kLnWt015 = 15,
    kLnWt018 = 18,
    kLnWt020 = 20,
    kLnWt025 = 25,
    kLnWt030 = 30,
    kLnWt035 = 35,
    kLnWt040 = 40,
    kLnWt050 = 50,
    kLnWt053 = 53,
    kLnWt060 = 60,
    kLnWt070 = 70,
    kLnWt080 = 80,
    kLnWt090 = 90,
    kLnWt100 = 100,
    kLnWt106 = 106,
    kLnWt120 = 120,
    kLnWt140 = 140,
    kLnWt158 = 158,
    kLnWt200 = 200,
    kLnWt211 = 211,
    // The negative values are not widths and have to be resolved before any arithmetic.
    kLnWtByLayer = -1,
    kLnWtByBlock = -2,
    kLnWtByLwDefault = -3
};

enum Visibility { kVisible = 0, kInvisible = 1 };

enum PlotStyleNameType {
    kPlotStyleNameByLayer = 0,
    kPlotStyleNameByBlock = 1,
    kPlotStyleNameIsDictDefault = 2,
    kPlotStyleNameById = 3
};

enum DuplicateRecordCloning {
    kDrcNotApplicable = 0,
    kDrcIgnore = 1,
    kDrcReplace = 2,
    kDrcXrefMangleName = 3,
    kDrcMangleName = 4,
    kDrcUnmangleName = 5
};

// acdbIsEnumValue tests this and JoinStyle as a range from first to last name, so a value added
// after the last one needs that test changed.
enum EndCaps { kEndCapNone = 0, kEndCapRound = 1, kEndCapAngle = 2, kEndCapSquare = 3 };
enum JoinStyle { kJnStylNone = 0, kJnStylRound = 1, kJnStylAngle = 2, kJnStylFlat = 3 };
enum MeasurementValue { kEnglish = 0, kMetric = 1 };
// The values 3 and 7 to 19 have no name here, yet acdbIsEnumValue accepts all of 0 to 20, so a
// switch over this type needs a default.
enum UnitsValue { kUnitsUndefined = 0, kUnitsInches = 1, kUnitsFeet = 2, kUnitsMillimeters = 4,
                  kUnitsCentimeters = 5, kUnitsMeters = 6, kUnitsMax = 20 };
enum ProxyImage { kProxyNotShow = 0, kProxyShow = 1, kProxyBoundingBox = 2 };
enum Poly2dType { k2dSimplePoly = 0, k2dFitCurvePoly = 1, k2dQuadSplinePoly = 2, k2dCubicSplinePoly = 3 };
enum Poly3dType { k3dSimplePoly = 0, k3dQuadSplinePoly = 1, k3dCubicSplinePoly = 2 };
enum Vertex2dType { k2dVertex = 0, k2dSplineCtlVertex = 1, k2dSplineFitVertex = 2, k2dCurveFitVertex = 3 };
enum Vertex3dType { k3dSimpleVertex = 0, k3dControlVertex = 1, k3dFitVertex = 2 };
enum TextHorzMode { kTextLeft = 0, kTextCenter = 1, kTextRight = 2, kTextAlign = 3, kTextMid = 4, kTextFit = 5 };
enum TextVertMode { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };
}  // namespace AcDb
