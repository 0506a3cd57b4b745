/*
 * Turns numbers, result buffers, enumeration values and object references into the text the panes
 * show. The formatters write into the caller's string, and those that return a pointer return that
 * string's text, so it lasts no longer than the string stays unchanged. Integers and reals are
 * built in stack buffers to match printf patterns. A result buffer is first classified by its
 * group code, which settles the union member to read, and an object id is opened and passed on as
 * an object, whose text follows the display preferences.
 */
#include "tools/RixDatabaseTools.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "host/db/core/AcDbObjectCloser.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/aec/AecDesc.h"

namespace {
// The handle text of the last reference; reused by every call.
char s_handleBuffer[17];
}  // namespace

namespace {

// Digits of `value` in base `Base`, at least `width` of them, zero-padded;
// the text ends at `end`, the returned pointer is where it begins. The base
// is a constant so that no digit costs a division.
template <unsigned long Base>
char* digitsBefore(char* end, unsigned long value, int width) {
    // Serves bases up to 16; the caller's buffer must have room in front of end for the digits and
    // the padding.
    static const char kDigits[] = "0123456789abcdef";
    char* p = end;
    // Runs at least once, so 0 gives a digit. A value longer than width is not cut: width just
    // sets how many zeros follow, as in 00000042 for 42 at width 8.
    do {
        *--p = kDigits[value % Base];
        value /= Base;
        --width;
    } while (value != 0);
    while (width-- > 0) *--p = '0';
    return p;
}

// "%*.*g" of a finite value, made from the correctly rounded digits that
// std::to_chars gives (as printf's are): a pane shows such a real for
// every entity it describes, and printf is slow.
char* generalText(char* p, double value, int width, int precision) {
    char scientific[40];
    const char* s = scientific;
    // One digit stands before the point, so precision - 1 decimals give precision digits in all.
    // Rounding happens here, before the exponent is looked at.
    const char* end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                    std::chars_format::scientific, precision - 1).ptr;
    char text[40];
    char* t = text;
    if (*s == '-') *t++ = *s++;
    // Takes the digits without the point: 2.5 at precision 8 comes as 2.5000000e+00 and leaves
    // 25000000 with exponent 0.
    char digits[24];
    int count = 0;
    for (; s < end && *s != 'e'; ++s)
        if (*s != '.') digits[count++] = *s;
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so a plus is stepped over.
    std::from_chars(s + 1 + (s[1] == '+'), end, exponent);
    while (count > 1 && digits[count - 1] == '0') --count;  // no trailing zeros without '#'
    // The rule of %g, applied to the rounded exponent: 99999999.6 at eight digits rounds up to
    // exponent 8 and is written 1e+08.
    if (exponent < -4 || exponent >= precision) {
        *t++ = digits[0];
        if (count > 1) {
            *t++ = '.';
            for (int i = 1; i < count; ++i) *t++ = digits[i];
        }
        *t++ = 'e';
        *t++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        // The exponent has at least two digits, as printf writes it.
        if (magnitude < 10) *t++ = '0';
        t = std::to_chars(t, text + sizeof text, magnitude).ptr;
    } else if (exponent >= 0) {
        // Places whose zeros were stripped are filled again: digits 12 with exponent 3 give 1200.
        for (int i = 0; i <= exponent; ++i) *t++ = i < count ? digits[i] : '0';
        if (count > exponent + 1) {
            *t++ = '.';
            for (int i = exponent + 1; i < count; ++i) *t++ = digits[i];
        }
    } else {
        *t++ = '0';
        *t++ = '.';
        // One zero fewer than the exponent's size: 0.00125 has exponent -3, so two zeros go before
        // 125.
        for (int i = -1; i > exponent; --i) *t++ = '0';
        for (int i = 0; i < count; ++i) *t++ = digits[i];
    }
    // Aligns to the right; text longer than width is kept whole.
    for (int pad = width - static_cast<int>(t - text); pad > 0; --pad) *p++ = ' ';
    for (char* c = text; c < t; ++c) *p++ = *c;
    return p;
}

}  // namespace

const char* RixDatabaseTools::formatInt(long value, AecRmCString& out, RixDisplayPreferences::IntDisplayType mode) {
    // Resolved first, so the branches below see a definite mode. A mode the caller names outranks
    // the preference.
    if (mode == RixDisplayPreferences::kAsPreferred) mode = RixDisplayPreferences::current().intDisplay();
    char text[32];
    char* const end = text + sizeof text - 1;
    *end = '\0';
    // The text is built backwards from end, with the prefix or the sign put in last. A negative
    // value is negated as unsigned, which also holds for the lowest long, and -42 becomes
    // -0000042.
    char* begin;
    if (mode == RixDisplayPreferences::kHexadecimal) {
        // "0x%08lx": the 32-bit form for what fits in 32 bits, else every bit.
        const bool fits32 = value >= INT32_MIN && value <= static_cast<long>(UINT32_MAX);
        // Narrowing keeps a small negative number at eight digits: -1 gives 0xffffffff. 5000000000
        // needs more than 32 bits and gives 0x12a05f200.
        const unsigned long bits = fits32 ? static_cast<std::uint32_t>(value) : static_cast<unsigned long>(value);
        begin = digitsBefore<16>(end, bits, 8);
        *--begin = 'x';
        *--begin = '0';
    } else if (value < 0) {
        // "%08ld": the sign counts toward the eight places.
        begin = digitsBefore<10>(end, 0ul - static_cast<unsigned long>(value), 7);
        *--begin = '-';
    } else {
        begin = digitsBefore<10>(end, static_cast<unsigned long>(value), 8);
    }
    out = begin;
    return out.GetString();
}

const char* RixDatabaseTools::formatIdDecimal(const AcDbObjectId& id, AecRmCString& out) {
    // Fixed to decimal, whatever integer display the user prefers.
    return formatInt(static_cast<long>(id.asOldId()), out, RixDisplayPreferences::kDecimal);
}

RixDatabaseTools::GroupCodeType RixDatabaseTools::groupCodeValueType(short code) {
    // Both ends belong to the range. The tests run in order and the first match wins, which is why
    // 1004 is taken out before the range 1000 to 1009.
    auto in = [code](int low, int high) { return code >= low && code <= high; };
    // Extended data's binary chunk holds bytes, not a string.
    if (code == 1004) return kBinary;
    if (in(0, 9) || code == 100 || code == 102 || in(300, 309) || in(390, 399) || in(410, 419) ||
        code == 999 || in(1000, 1009))
        return kString;
    // These codes are read as a pair of numbers, not as text, although 105 lies among string
    // codes.
    if (code == 105 || in(330, 369)) return kName;
    if (in(10, 39) || code == 210) return kPoint;
    if (in(40, 59) || in(110, 149) || in(1010, 1059)) return kReal;
    if (in(60, 79) || in(170, 179) || in(270, 299) || in(370, 389) || in(400, 409) || in(1060, 1070))
        return kShort;
    if (in(90, 99) || code == 1071) return kLong;
    if (in(310, 319)) return kBinary;
    if (in(-5, -1)) return kInternal;
    // A code in none of the ranges, such as 80, ends here and is shown by a placeholder.
    return kUnknown;
}

const char* RixDatabaseTools::formatReal(double value, AecRmCString& out) {
    // Infinities and NaN have no digits or exponent for generalText to take apart, so printf
    // formatting handles them.
    if (!std::isfinite(value)) {
        out.Format("%12.8lg", value);
        return out.GetString();
    }
    char text[48];
    char* end;
    // Below 1e8 a whole number has at most eight digits, which %12.8lg writes without an exponent;
    // 100000000 goes the other way and becomes 1e+08. Negative zero is kept out because the cast
    // to long would lose its sign.
    if (value == std::trunc(value) && std::fabs(value) < 1e8 && !(value == 0 && std::signbit(value))) {
        // A whole number (a scale of 1, a count): its digits as they are.
        char digits[16];
        char* d = std::to_chars(digits, digits + sizeof digits, static_cast<long>(value)).ptr;
        end = text;
        // Fills up to twelve places: 12 gets ten spaces in front.
        for (int pad = 12 - static_cast<int>(d - digits); pad > 0; --pad) *end++ = ' ';
        for (char* c = digits; c < d; ++c) *end++ = *c;
    } else {
        end = generalText(text, value, 12, 8);
    }
    // Append adds to what the string holds, so it is emptied first. The buffer has no terminator,
    // hence the explicit length.
    out.Empty();
    out.Append(text, static_cast<int>(end - text));
    return out.GetString();
}

void RixDatabaseTools::formatResbufValue(const resbuf* rb, AecRmCString& out) {
    if (!rb) {
        out.Empty();
        return;
    }
    const ads_u_val& v = rb->resval;
    // The union does not record which member is set; the group code alone decides that, so a wrong
    // class here would read the bytes as another type.
    switch (groupCodeValueType(rb->restype)) {
    case kReal:
        formatReal(v.rreal, out);
        break;
    case kPoint:
        out.Format("(%12.8lg, %12.8lg, %12.8lg)", v.rpoint[0], v.rpoint[1], v.rpoint[2]);
        break;
    case kShort:
        out.Format("%d", static_cast<int>(v.rint));
        break;
    case kString:
        // The text goes in as an argument, so percent signs in it stay literal, and a null pointer
        // becomes an empty string.
        out.Format("%s", v.rstring ? v.rstring : "");
        break;
    case kName:
        out.Format("[%d, %d]", static_cast<int>(v.rlname[0]), static_cast<int>(v.rlname[1]));
        break;
    case kLong:
        out.Format("%ld", static_cast<long>(v.rlong));
        break;
    case kBinary:
        out = "-TBD-";
        break;
    case kInternal:
        out = "-Internal-";
        break;
    case kUnknown:
        out = "-?-";
        break;
    }
}

void RixDatabaseTools::lockModeName(int mode, AecRmCString& out) {
    // Compares whole values, not single bits: 0x14 has a name of its own, while a combination such
    // as 0x06 is unknown.
    switch (mode) {
    case 0x00: out = "kNone"; break;
    case 0x01: out = "kAutoWrite"; break;
    case 0x02: out = "kNotLocked"; break;
    case 0x04: out = "kWrite"; break;
    case 0x14: out = "kProtectedAutoWrite"; break;
    case 0x20: out = "kRead"; break;
    case 0x40: out = "kXWrite"; break;
    default: out = "*Unknown*"; break;
    }
}

void RixDatabaseTools::saveFormatName(int format, AecRmCString& out) {
    switch (format) {
    case 1: out = "kR12_dxf"; break;
    case 4: out = "kR13_dwg"; break;
    case 5: out = "kR13_dxf"; break;
    case 8: out = "kR14_dwg"; break;
    case 9: out = "kR14_dxf"; break;
    case 12: out = "kR15_dwg"; break;
    case 13: out = "kR15_dxf"; break;
    case 14: out = "kR15_Template"; break;
    case 24: out = "kNative"; break;
    // An unlisted format shows its number, so the value is not lost: 2 gives 2.
    default: out.Format("%d", format); break;
    }
}

void RixDatabaseTools::dwgVersionName(int version, AecRmCString& out) {
    // The version number is the index, so the order must stay and new names go at the end. 21
    // gives the R14 final version and 23 the R15 final version.
    static const char* const kNames[] = {
        "kDHL_MC0_0",
        "kDHL_AC1_2",
        "kDHL_AC1_40",
        "kDHL_AC1_50",
        "kDHL_AC2_20",
        "kDHL_AC2_10",
        "kDHL_AC2_21",
        "kDHL_AC2_22",
        "kDHL_1001",
        "kDHL_1002 (= release 2.5)",
        "kDHL_1003 (= release 2.6)",
        "kDHL_1004 (Release 9)",
        "kDHL_1005",
        "kDHL_1006 (Release 10)",
        "kDHL_1007",
        "kDHL_1008",
        "kDHL_1009 (R11 and R12)",
        "kDHL_1010",
        "kDHL_1011",
        "kDHL_1012 (Release 13)",
        "kDHL_1013 (R14 mid version)",
        "kDHL_1014 (R14 final version)",
        "kDHL_1500 (R15 development)",
        "kDHL_1015 (R15 final version)",
        "kDHL_1800a (2004 mid version)",
        "kDHL_1800 (2004 final)",
    };
    // The bound follows the size of the table. Negative numbers and those from 26 on are shown as
    // plain numbers.
    if (version >= 0 && version < static_cast<int>(sizeof kNames / sizeof kNames[0]))
        out = kNames[version];
    else
        out.Format("%d", version);
}

const char* RixDatabaseTools::formatObjectRef(const AcDbObject* object, AecRmCString& out) {
    if (!object) {
        out.Empty();
        return out.GetString();
    }
    switch (RixDisplayPreferences::current().objectDisplay()) {
    case RixDisplayPreferences::kNameAndHandle: {
        AcDbHandle handle;
        object->getAcDbHandle(handle);
        // The buffer holds sixteen hexadecimal digits, enough for a 64-bit handle, and the
        // terminator.
        handle.getIntoAsciiBuffer(s_handleBuffer, sizeof s_handleBuffer);
        // Has to come first: it sets the text to which the handle is then appended.
        AecDesc::shortText(object, out);
        out += " (Handle = ";
        out += s_handleBuffer;
        out += ')';
        break;
    }
    case RixDisplayPreferences::kNameAndId: {
        // A string of its own, because formatInt replaces what its target holds.
        AecRmCString id;
        formatInt(static_cast<long>(object->objectId().asOldId()), id, RixDisplayPreferences::kAsPreferred);
        AecDesc::shortText(object, out);
        out += " (Id = ";
        out += id;
        out += ')';
        break;
    }
    case RixDisplayPreferences::kNameOnly:
        AecDesc::shortText(object, out);
        break;
    default:
        // Any other preference value gets the descriptive text.
        AecDesc::descriptiveText(object, out);
        break;
    }
    return out.GetString();
}

const char* RixDatabaseTools::formatObjectIdRef(const AcDbObjectId& id, AecRmCString& out) {
    AcDbObject* object = nullptr;
    // Opens erased objects as well, so a reference to one is still described. An id that cannot be
    // opened gives an empty text.
    if (acdbOpenAcDbObject(object, id, AcDb::kForRead, true) != Acad::eOk) {
        out.Empty();
        return out.GetString();
    }
    // Made after the open has succeeded, and closes the object on leaving the method, when the
    // text is already in out.
    const AcDbObjectCloser closer(object);
    formatObjectRef(object, out);
    return out.GetString();
}
