/*
 * Checks the exact text made from distances, angles, integers, points and vectors. Distances and
 * angles run through tables whose rows hold a value, a unit number, a precision and the expected
 * text; the unit is a plain int so that a row can also name a unit outside the enum. The row's
 * inputs are traced, so a failure tells which row it came from. Points and vectors are then
 * expected to join the distance texts of their coordinates in parentheses.
 */
#include "host/aec/AecUnitFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector2d.h"
#include "host/ge/AcGeVector3d.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The formatter takes radians in every unit, so rows written in degrees pass through here:
// degrees(45) is kPi / 4.
double degrees(double d) { return d * kPi / 180.0; }

struct DistanceCase {
    double value;
    int unit;
    int precision;
    const char* text;
};

// Fractions are rounded to the finest denominator and then reduced. 15.53125 is 15 17/32:
// precision 5 keeps it, while precision 4 has 8.5 sixteenths and rounds to 9/16. 0.1 at precision
// 8 is 25.6/256, rounded to 26/256 and shown as 13/128.
TEST(AecUnitFormat, DistanceTexts) {
    // Halves round away from zero (0.125 gives 0.13, -2.5 gives -3), and a value that rounds to
    // zero loses its minus sign. Precision -1 means four decimals and 12 is held to eight.
    // Rounding comes before the split into feet: 11.999 inches at two decimals becomes 12.00 and
    // so reads 1'-0.00", not 0'-12.00".
    const DistanceCase cases[] = {
        // scientific
        {1234.5678, 1, 4, "1.2346E+03"},
        {-0.00012345, 1, 2, "-1.23E-04"},
        {0.0, 1, 4, "0.0000E+00"},
        {-0.0, 1, 0, "0E+00"},
        {15.5, 1, 0, "2E+01"},
        // decimal
        {1234.5678, 2, 4, "1234.5678"},
        {1234.5678, 2, 0, "1235"},
        {0.125, 2, 2, "0.13"},
        {-2.5, 2, 0, "-3"},
        {-0.00001, 2, 4, "0.0000"},
        {0.0, 2, 8, "0.00000000"},
        {-7.25, 2, 3, "-7.250"},
        {1.0, 2, -1, "1.0000"},
        {3.0, 2, 12, "3.00000000"},
        // engineering: feet and decimal inches
        {15.5, 3, 4, "1'-3.5000\""},
        {11.999, 3, 2, "1'-0.00\""},
        {6.0, 3, 0, "0'-6\""},
        {-15.5, 3, 1, "-1'-3.5\""},
        {0.0, 3, 4, "0'-0.0000\""},
        {144.25, 3, 2, "12'-0.25\""},
        // architectural: feet and fractional inches, denominator 2^precision
        {15.5, 4, 4, "1'-3 1/2\""},
        {15.53125, 4, 5, "1'-3 17/32\""},
        {15.53125, 4, 4, "1'-3 9/16\""},
        {0.5, 4, 4, "0'-0 1/2\""},
        {0.0, 4, 4, "0'-0\""},
        {12.0, 4, 2, "1'-0\""},
        {-15.5, 4, 4, "-1'-3 1/2\""},
        {11.999, 4, 0, "1'-0\""},
        {-0.001, 4, 8, "0'-0\""},
        // fractional
        {15.5, 5, 4, "15 1/2"},
        {0.75, 5, 2, "3/4"},
        {-0.75, 5, 2, "-3/4"},
        {0.0, 5, 4, "0"},
        {2.4, 5, 0, "2"},
        {0.1, 5, 8, "13/128"},
        {-3.0, 5, 3, "-3"},
        // a unit outside the table: decimal
        {2.0, 7, 2, "2.00"},
        {2.0, -1, -1, "2.0000"},
    };
    for (const DistanceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " unit " << c.unit << " precision "
                                        << c.precision);
        EXPECT_STREQ(AecUnitFormat::distance(c.value, static_cast<Aec::LinearUnit>(c.unit),
                                             c.precision),
                     c.text);
    }
}

TEST(AecUnitFormat, DistanceOfNonFiniteAndHugeValues) {
    double nan = std::numeric_limits<double>::quiet_NaN();
    double inf = std::numeric_limits<double>::infinity();
    // NaN and infinity give the bare word in each of the five units, without foot or inch marks.
    // For 1e300 only a non-empty text is required; its digits are not pinned.
    for (int unit = 1; unit <= 5; ++unit) {
        auto u = static_cast<Aec::LinearUnit>(unit);
        EXPECT_STREQ(AecUnitFormat::distance(nan, u, 4), "nan");
        EXPECT_STREQ(AecUnitFormat::distance(-inf, u, 4), "-inf");
        EXPECT_FALSE(AecUnitFormat::distance(1e300, u, 8).IsEmpty());
    }
    // Beyond exact integer range the feet form gives way to inches alone.
    EXPECT_STREQ(AecUnitFormat::distance(1e20, Aec::kLinearEngineering, 0),
                 "100000000000000000000\"");
}

struct AngleCase {
    double radians;
    int unit;
    int precision;
    const char* text;
};

// Rounding carries through all parts of an angle: 59.9999 degrees is 59d59'59.64", whose seconds
// round to 60 and push the text up to 60d0'0". Precision -1 gives no decimals here, unlike the
// four of a distance.
TEST(AecUnitFormat, AngleTexts) {
    const double dms = degrees(30.0 + 15.0 / 60.0 + 10.0 / 3600.0);
    // Bearings turn an angle counted counterclockwise from east into one measured from north or
    // south. 135 degrees lies 45 past north towards west, and 210 lies 60 short of south on the
    // west side. An angle that rounds onto an axis gives one letter, as 89.99999 at whole degrees
    // gives N.
    const AngleCase cases[] = {
        // decimal degrees; values are shown as stored, not normalised
        {kPi / 4, 0, 0, "45"},
        {kPi / 4, 0, 4, "45.0000"},
        {-kPi / 6, 0, 2, "-30.00"},
        {0.0, 0, 0, "0"},
        {2 * kPi, 0, 0, "360"},
        {kPi / 4, 0, -1, "45"},
        // degrees, minutes, seconds: 0 degrees, 1-2 minutes, 3-4 seconds, more decimals
        {dms, 1, 0, "30d"},
        {dms, 1, 2, "30d15'"},
        {dms, 1, 3, "30d15'10\""},
        {dms, 1, 4, "30d15'10\""},
        {dms, 1, 6, "30d15'10.00\""},
        {degrees(59.9999), 1, 4, "60d0'0\""},
        {degrees(-45.0), 1, 4, "-45d0'0\""},
        {0.0, 1, 2, "0d0'"},
        // grads and radians
        {kPi / 2, 2, 2, "100.00g"},
        {-kPi, 2, 0, "-200g"},
        {0.0, 2, 0, "0g"},
        {1.5, 3, 4, "1.5000r"},
        {-0.5, 3, 1, "-0.5r"},
        {0.0, 3, 0, "0r"},
        // surveyor's bearings
        {kPi / 4, 4, 4, "N 45d0'0\" E"},
        {0.0, 4, 4, "E"},
        {kPi / 2, 4, 4, "N"},
        {kPi, 4, 2, "W"},
        {3 * kPi / 2, 4, 0, "S"},
        {degrees(135.0), 4, 0, "N 45d W"},
        {degrees(210.0), 4, 2, "S 60d0' W"},
        {degrees(-30.0), 4, 4, "S 60d0'0\" E"},
        {degrees(89.99999), 4, 0, "N"},
        {degrees(-0.000001), 4, 2, "E"},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radians << " unit " << c.unit << " precision "
                                        << c.precision);
        EXPECT_STREQ(AecUnitFormat::angle(c.radians, static_cast<Aec::AngularUnit>(c.unit),
                                          c.precision),
                     c.text);
    }
}

TEST(AecUnitFormat, IntegerPointAndVectorTexts) {
    EXPECT_STREQ(AecUnitFormat::integer(0), "0");
    EXPECT_STREQ(AecUnitFormat::integer(-7), "-7");
    // INT_MIN has no positive counterpart in int, so making it positive before printing would
    // overflow.
    EXPECT_STREQ(AecUnitFormat::integer(INT_MIN), "-2147483648");
    EXPECT_STREQ(AecUnitFormat::point(AcGePoint3d(1.5, -2, 0), Aec::kLinearDecimal, 2),
                 "(1.50, -2.00, 0.00)");
    EXPECT_STREQ(AecUnitFormat::point(AcGePoint2d(15.5, 0), Aec::kLinearArchitectural, 4),
                 "(1'-3 1/2\", 0'-0\")");
    EXPECT_STREQ(AecUnitFormat::vector(AcGeVector3d(0, 0, 1), Aec::kLinearDecimal, 0),
                 "(0, 0, 1)");
    // Each coordinate carries its own sign and is reduced by itself, as in the fractional distance
    // rows.
    EXPECT_STREQ(AecUnitFormat::vector(AcGeVector2d(-0.5, 0.25), Aec::kLinearFractional, 2),
                 "(-1/2, 1/4)");
    // A coordinate too large for exact digits, or not a number, in a point.
    EXPECT_STREQ(AecUnitFormat::point(AcGePoint3d(1e20, -0.00004, std::nan("")), Aec::kLinearDecimal, 4),
                 "(100000000000000000000.0000, 0.0000, nan)");
    EXPECT_STREQ(AecUnitFormat::point(AcGePoint2d(-HUGE_VAL, 2.5), Aec::kLinearCurrent, 1), "(-inf, 2.5)");
}

}  // namespace
