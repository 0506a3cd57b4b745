/*
 * Turns distances and angles into texts, in the forms other than scientific by way of a whole
 * count: the value is scaled to the smallest unit shown, rounded once, and split by integer
 * division. A carry thus moves up by itself, and no text reads 12 inches or 60 seconds. Values too
 * large for exact counting fall back to plain decimals. The public methods clamp the precision
 * first, and the helpers rely on that for their shifts and buffer sizes. Points in decimal units
 * are built in one buffer, others coordinate by coordinate.
 */
#include "host/aec/AecUnitFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector2d.h"
#include "host/ge/AcGeVector3d.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxPrecision = 8;

// The result lies between 0 and 8 as long as the fallback does; callers pass 4 for distances and 0
// for angles.
int clampPrecision(int precision, int fallback) {
    if (precision < 0) return fallback;
    return precision > kMaxPrecision ? kMaxPrecision : precision;
}

long long power10(int p) {
    static const long long kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    // Clamped precisions are answered from the table; the loop serves larger powers, and a
    // negative p gives 1.
    if (p >= 0 && p <= kMaxPrecision) return kPowers[p];
    long long r = 1;
    while (p-- > 0) r *= 10;
    return r;
}

// The text forms ask this before counting. NaN and infinity would otherwise take the path for
// values that are too large, and there gain an inch or degree mark.
bool nonFinite(double value, AecRmCString& out) {
    if (std::isnan(value)) out = "nan";
    else if (std::isinf(value)) out = value < 0 ? "-inf" : "inf";
    else return false;
    return true;
}

// |value| * scale rounded half away from zero into a whole count, which the
// forms below split exactly into feet, inches and fractions. False when the
// count is too large for exact integer arithmetic.
bool countOf(double value, double scale, long long& count) {
    double x = std::fabs(value) * scale;
    // Written as a negated comparison so that NaN fails too. The limit lies just under 2^53, which
    // is about 9.007e15.
    if (!(x < 9.0e15)) return false;
    // Below 2^53 the whole part and the rest are exact.
    const auto whole = static_cast<long long>(x);
    // The remainder is compared instead of adding 0.5 to x, because that sum can itself round up:
    // 0.49999999999999994 + 0.5 gives 1.0. A remainder of exactly one half goes up, so 2.5 counts
    // as 3.
    count = whole + (x - static_cast<double>(whole) >= 0.5 ? 1 : 0);
    return true;
}

// A minus sign only for what does not round to zero: no "-0.0000".
const char* sign(double value, long long count) { return (value < 0 && count != 0) ? "-" : ""; }

// count / 10^precision by constant divisors, which cost no division.
unsigned long long wholePart(unsigned long long count, int precision) {
    switch (precision) {
    case 0: return count;
    case 1: return count / 10;
    case 2: return count / 100;
    case 3: return count / 1000;
    case 4: return count / 10000;
    case 5: return count / 100000;
    case 6: return count / 1000000;
    case 7: return count / 10000000;
    case 8: return count / 100000000;
    default: return count / static_cast<unsigned long long>(power10(precision));
    }
}

// Room for the longest text decimalDigits writes.
constexpr int kDecimalRoom = 32;

// The decimal text of `value` at `p`, built by hand: this text is made for
// every coordinate a pane shows. Returns where it ends, or null when the
// value is too large for exact integer arithmetic.
char* decimalDigits(char* p, double value, int precision) {
    if (std::isnan(value)) return std::copy_n("nan", 3, p);
    if (std::isinf(value)) return value < 0 ? std::copy_n("-inf", 4, p) : std::copy_n("inf", 3, p);
    const long long scale = power10(precision);
    long long count = 0;
    // Nothing has been written to p yet, so on null the caller can use the same buffer or another
    // form.
    if (!countOf(value, static_cast<double>(scale), count)) return nullptr;
    if (*sign(value, count)) *p++ = '-';
    const auto magnitude = static_cast<unsigned long long>(count);
    const unsigned long long whole = wholePart(magnitude, precision);
    // A count has at most 16 digits, so digits, sign and point together take at most 18
    // characters, well within kDecimalRoom.
    p = std::to_chars(p, p + kDecimalRoom, whole).ptr;
    if (precision > 0) {
        *p++ = '.';
        // The fraction's digits two at a time, from the last.
        static const char kPairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        // Below 10^8 at the highest precision, so an unsigned holds it.
        auto fraction = static_cast<unsigned>(magnitude - whole * static_cast<unsigned long long>(scale));
        int i = precision;
        // Filling from the back keeps leading zeros without padding. For -3.5 at precision 3 the
        // count is 3500, whole is 3 and fraction 500: the pair "00" goes to places 1 and 2, then
        // the single digit 5 to place 0, giving "-3.500".
        for (; i >= 2; i -= 2) {
            const unsigned pair = fraction % 100;
            fraction /= 100;
            p[i - 2] = kPairs[2 * pair];
            p[i - 1] = kPairs[2 * pair + 1];
        }
        // An odd precision leaves one digit, the first after the point.
        if (i == 1) p[0] = static_cast<char>('0' + fraction);
        p += precision;
    }
    return p;
}

void appendDecimal(AecRmCString& out, double value, int precision) {
    char buffer[kDecimalRoom];
    // A null end means the count would reach 9.0e15, as for 1e12 at precision 4; printf then
    // writes the digits. The buffer is not terminated, so its length is passed along.
    if (const char* end = decimalDigits(buffer, value, precision))
        out.Append(buffer, static_cast<int>(end - buffer));
    else
        out.AppendFormat("%.*f", precision, value);
}

// Tested by exclusion, so kLinearCurrent and numbers outside the table count as decimal, just as
// they reach the default case of distance. The two must agree, or points and distances would
// differ in form.
bool isDecimal(Aec::LinearUnit unit) {
    return unit != Aec::kLinearScientific && unit != Aec::kLinearEngineering &&
           unit != Aec::kLinearArchitectural && unit != Aec::kLinearFractional;
}

// "(x, y[, z])" in decimals, in one piece; false, with nothing appended,
// when a coordinate is too large for it.
bool appendDecimalPoint(AecRmCString& out, const double* coordinates, int count, int precision) {
    precision = clampPrecision(precision, 4);
    // Each of up to three coordinates has its digits and a two-character separator, and two more
    // places hold the parentheses. A count above 3 would overrun this.
    char buffer[3 * (kDecimalRoom + 2) + 2];
    char* p = buffer;
    *p++ = '(';
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            *p++ = ',';
            *p++ = ' ';
        }
        p = decimalDigits(p, coordinates[i], precision);
        // The text is still only in the local buffer, so the caller can start over from the
        // opening parenthesis.
        if (!p) return false;
    }
    *p++ = ')';
    out.Append(buffer, static_cast<int>(p - buffer));
    return true;
}

AecRmCString decimalText(double value, int precision) {
    AecRmCString out;
    appendDecimal(out, value, precision);
    return out;
}

// A distance after what `out` holds; decimal texts without a copy.
void appendDistance(AecRmCString& out, double value, Aec::LinearUnit unit, int precision) {
    if (isDecimal(unit))
        appendDecimal(out, value, clampPrecision(precision, 4));
    else
        out += AecUnitFormat::distance(value, unit, precision);
}

AecRmCString scientificText(double value, int precision) {
    AecRmCString out;
    if (nonFinite(value, out)) return out;
    // Negative zero equals 0.0 and is replaced by it, or printf would put a minus sign before the
    // zeros.
    out.Format("%.*E", precision, value == 0.0 ? 0.0 : value);
    return out;
}

AecRmCString engineeringText(double inches, int precision) {
    AecRmCString out;
    if (nonFinite(inches, out)) return out;
    long long scale = power10(precision), count = 0;
    if (!countOf(inches, static_cast<double>(scale), count)) {
        out = decimalText(inches, precision);
        out += '"';
        return out;
    }
    // In units of the last decimal place: 30.5 at precision 2 counts 3050, with 1200 to the foot,
    // so 2 feet and a rest of 650, shown as 2'-6.50". At 11.999 the count rounds to 1200 and the
    // text is 1'-0.00".
    long long perFoot = 12 * scale;
    long long rest = count % perFoot;
    out.Format("%s%lld'-%lld", sign(inches, count), count / perFoot, rest / scale);
    // Padded to the full precision: a remainder of 5 at precision 2 is .05, not .5.
    if (precision > 0) out.AppendFormat(".%0*lld", precision, rest % scale);
    out += '"';
    return out;
}

// "whole num/den", "num/den" or "whole"; the fraction in lowest terms.
void appendFraction(AecRmCString& out, long long whole, long long numerator, long long denominator,
                    bool wholeAlways) {
    // Without a fraction the whole number is written even when it is 0, so the text is never
    // empty.
    if (numerator == 0) {
        out.AppendFormat("%lld", whole);
        return;
    }
    long long g = std::gcd(numerator, denominator);
    // Architectural texts ask for the whole inches at all times, so half an inch is 0'-0 1/2"; a
    // fractional text drops the zero and reads 1/2.
    if (whole != 0 || wholeAlways)
        out.AppendFormat("%lld %lld/%lld", whole, numerator / g, denominator / g);
    else
        out.AppendFormat("%lld/%lld", numerator / g, denominator / g);
}

AecRmCString architecturalText(double inches, int precision) {
    AecRmCString out;
    if (nonFinite(inches, out)) return out;
    // Precision is a power of two here: 4 gives sixteenths, and the highest, 8, gives 1/256.
    long long denominator = 1LL << precision, count = 0;
    if (!countOf(inches, static_cast<double>(denominator), count)) {
        out = decimalText(inches, 0);
        out += '"';
        return out;
    }
    // In units of the denominator: 30.25 at precision 4 counts 484 sixteenths, with 192 to the
    // foot. That leaves 2 feet and a rest of 100, which is 6 and 4/16, shown as 2'-6 1/4".
    long long perFoot = 12 * denominator;
    long long rest = count % perFoot;
    out.Format("%s%lld'-", sign(inches, count), count / perFoot);
    appendFraction(out, rest / denominator, rest % denominator, denominator, true);
    out += '"';
    return out;
}

AecRmCString fractionalText(double value, int precision) {
    AecRmCString out;
    if (nonFinite(value, out)) return out;
    long long denominator = 1LL << precision, count = 0;
    if (!countOf(value, static_cast<double>(denominator), count)) return decimalText(value, 0);
    // The count is a magnitude, so the sign has to go in ahead of it.
    out = sign(value, count);
    appendFraction(out, count / denominator, count % denominator, denominator, false);
    return out;
}

// Degrees, minutes and seconds of a whole count of the smallest unit the
// precision shows: 0 degrees, 1-2 minutes, 3-4 seconds, 5-8 decimals of seconds.
long long dmsUnitsPerDegree(int precision) {
    if (precision == 0) return 1;
    if (precision <= 2) return 60;
    if (precision <= 4) return 3600;
    // At precision 6 there are 360000 units to the degree, which are hundredths of a second.
    return 3600 * power10(precision - 4);
}

void appendDms(AecRmCString& out, long long count, int precision) {
    // The count must be in the units of this same precision. At precision 4, 12.5125 degrees is
    // 45045 seconds: 12 degrees leave 1845, which is 30 minutes and 45 seconds, shown as
    // 12d30'45".
    long long perDegree = dmsUnitsPerDegree(precision);
    out.AppendFormat("%lldd", count / perDegree);
    long long rest = count % perDegree;
    if (precision == 0) return;
    long long perMinute = perDegree / 60;
    out.AppendFormat("%lld'", rest / perMinute);
    // Minutes are the last part up to precision 2. Going on would divide perMinute, which is 1
    // there, by 60 and leave perSecond at zero.
    if (precision <= 2) return;
    rest %= perMinute;
    long long perSecond = perMinute / 60;
    out.AppendFormat("%lld", rest / perSecond);
    if (precision > 4) out.AppendFormat(".%0*lld", precision - 4, rest % perSecond);
    out += '"';
}

AecRmCString dmsText(double radians, int precision) {
    AecRmCString out;
    if (nonFinite(radians, out)) return out;
    double degrees = radians * 180.0 / kPi;
    long long count = 0;
    if (!countOf(degrees, static_cast<double>(dmsUnitsPerDegree(precision)), count)) {
        out = decimalText(degrees, 0);
        out += 'd';
        return out;
    }
    // The minus sign stands before the degrees, so an angle such as -0d15' keeps it although its
    // degrees are 0.
    out = sign(degrees, count);
    appendDms(out, count, precision);
    return out;
}

// A bearing: the angle from north or south toward east or west; directions
// that round onto an axis are the bare letter.
AecRmCString surveyorText(double radians, int precision) {
    AecRmCString out;
    if (nonFinite(radians, out)) return out;
    // fmod keeps the sign of its first argument, so negative directions are brought up by one
    // turn. A tiny negative one can round to exactly 360 here; the last branch below then gives a
    // bearing of 90, the bare E.
    double a = std::fmod(radians * 180.0 / kPi, 360.0);
    if (a < 0) a += 360.0;
    char pole, side;
    double bearing;
    // Angles run from east through north, so 135 degrees falls between N and W with a bearing of
    // 45 and reads "N 45d W" at precision 0.
    if (a <= 90) pole = 'N', side = 'E', bearing = 90 - a;
    else if (a <= 180) pole = 'N', side = 'W', bearing = a - 90;
    else if (a <= 270) pole = 'S', side = 'W', bearing = 270 - a;
    else pole = 'S', side = 'E', bearing = a - 270;
    long long perDegree = dmsUnitsPerDegree(precision);
    // The bearing lies between 0 and 90, so the count stays under 3.3e9 even at precision 8 and
    // needs no range check.
    long long count = std::llround(bearing * static_cast<double>(perDegree));
    // The axes are tested on the rounded count, not on the angle: what would print as 0 or 90
    // degrees becomes the pole's or the side's letter.
    if (count == 0) {
        out = AecRmCString(&pole, 1);
    } else if (count == 90 * perDegree) {
        out = AecRmCString(&side, 1);
    } else {
        out.Format("%c ", pole);
        appendDms(out, count, precision);
        out.AppendFormat(" %c", side);
    }
    return out;
}

}  // namespace

AecRmCString AecUnitFormat::integer(int value) {
    // The longest int, -2147483648, takes 11 characters; to_chars adds no terminator, so the
    // length is passed.
    char text[16];
    return AecRmCString(text, static_cast<int>(std::to_chars(text, text + sizeof text, value).ptr - text));
}

AecRmCString AecUnitFormat::distance(double value, Aec::LinearUnit unit, int precision) {
    precision = clampPrecision(precision, 4);
    switch (unit) {
        case Aec::kLinearScientific: return scientificText(value, precision);
        case Aec::kLinearEngineering: return engineeringText(value, precision);
        case Aec::kLinearArchitectural: return architecturalText(value, precision);
        case Aec::kLinearFractional: return fractionalText(value, precision);
        default: return decimalText(value, precision);
    }
}

AecRmCString AecUnitFormat::angle(double radians, Aec::AngularUnit unit, int precision) {
    // Negative precision means 0 here, where distance takes 4.
    precision = clampPrecision(precision, 0);
    AecRmCString out;
    switch (unit) {
        case Aec::kAngularDegMinSec: return dmsText(radians, precision);
        case Aec::kAngularSurveyor: return surveyorText(radians, precision);
        case Aec::kAngularGrads:
            out = decimalText(radians * 200.0 / kPi, precision);
            // The unit letter is left off for "nan" and "inf", as dmsText also leaves them bare.
            if (std::isfinite(radians)) out += 'g';
            return out;
        case Aec::kAngularRadians:
            out = decimalText(radians, precision);
            if (std::isfinite(radians)) out += 'r';
            return out;
        default: return decimalText(radians * 180.0 / kPi, precision);
    }
}

void AecUnitFormat::appendPoint(AecRmCString& out, const AcGePoint2d& p, Aec::LinearUnit unit, int precision) {
    const double coordinates[] = {p.x, p.y};
    // When the quick form refuses, nothing has been appended, and the general form below writes
    // the whole point. There only the coordinate that is too large goes through printf.
    if (isDecimal(unit) && appendDecimalPoint(out, coordinates, 2, precision)) return;
    out += '(';
    appendDistance(out, p.x, unit, precision);
    out += ", ";
    appendDistance(out, p.y, unit, precision);
    out += ')';
}

void AecUnitFormat::appendPoint(AecRmCString& out, const AcGePoint3d& p, Aec::LinearUnit unit, int precision) {
    const double coordinates[] = {p.x, p.y, p.z};
    if (isDecimal(unit) && appendDecimalPoint(out, coordinates, 3, precision)) return;
    out += '(';
    appendDistance(out, p.x, unit, precision);
    out += ", ";
    appendDistance(out, p.y, unit, precision);
    out += ", ";
    appendDistance(out, p.z, unit, precision);
    out += ')';
}

AecRmCString AecUnitFormat::point(const AcGePoint2d& p, Aec::LinearUnit unit, int precision) {
    AecRmCString out;
    appendPoint(out, p, unit, precision);
    return out;
}

AecRmCString AecUnitFormat::point(const AcGePoint3d& p, Aec::LinearUnit unit, int precision) {
    AecRmCString out;
    appendPoint(out, p, unit, precision);
    return out;
}

AecRmCString AecUnitFormat::vector(const AcGeVector2d& v, Aec::LinearUnit unit, int precision) {
    return point(AcGePoint2d(v.x, v.y), unit, precision);
}

AecRmCString AecUnitFormat::vector(const AcGeVector3d& v, Aec::LinearUnit unit, int precision) {
    return point(AcGePoint3d(v.x, v.y, v.z), unit, precision);
}
