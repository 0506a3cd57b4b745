/*
 * Checks the text forms of RixDatabaseTools for integers, reals, ids, result buffers and
 * enumeration values, mostly by running tables of inputs against expected strings. The formatters
 * write into a string the caller passes in, and several tests reuse one string to show that old
 * content is replaced. The fixture resets the display preferences, on which the as-preferred form
 * of integers depends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/RixDwgProbix.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "tests/support/InspectorTestSupport.h"
#include "tools/RixDatabaseTools.h"

namespace {

using T = RixDatabaseTools;

class RixFormatTest : public InspectorTest {};

// The string starts with other text, so a formatter that appended instead of replacing would fail
// every case.
std::string intText(long value, RixDwgProbix::IntDisplayType mode) {
    AecRmCString out("previous");
    return T::formatInt(value, out, mode);
}

TEST_F(RixFormatTest, IntegersInBothForms) {
    // Both forms pad to eight digits. In decimal the sign takes one of the eight places, so -5
    // gives "-0000005". In hexadecimal -1 shows as 32 bits, while a value that needs more than 32
    // bits is written in full. The cases with such values need a 64-bit long.
    struct Case {
        long value;
        RixDwgProbix::IntDisplayType mode;
        const char* text;
    } cases[] = {
        {255, RixDwgProbix::kHexadecimal, "0x000000ff"},
        {255, RixDwgProbix::kDecimal, "00000255"},
        {-5, RixDwgProbix::kDecimal, "-0000005"},
        {-1, RixDwgProbix::kHexadecimal, "0xffffffff"},
        {0, RixDwgProbix::kHexadecimal, "0x00000000"},
        {0x7ef3a2b0, RixDwgProbix::kHexadecimal, "0x7ef3a2b0"},
        {static_cast<long>(0xfedcba98UL), RixDwgProbix::kHexadecimal, "0xfedcba98"},
        // A pointer above 4 GiB shows all its bits.
        {0x7f12345678abL, RixDwgProbix::kHexadecimal, "0x7f12345678ab"},
        {0x7f12345678abL, RixDwgProbix::kDecimal, "139716164221099"},
        {12, static_cast<RixDwgProbix::IntDisplayType>(9), "00000012"},  // any other mode is decimal
    };
    for (const Case& c : cases) EXPECT_EQ(intText(c.value, c.mode), c.text) << c.value;
}

// Reals are written without printf but must read exactly as "%12.8lg".
TEST_F(RixFormatTest, RealsReadAsPrintfWritesThem) {
    // Many of these sit where %g changes form. With eight significant digits 99999999.0 stays
    // "99999999", but 99999999.5 rounds up to 1e+08, because the exponent 8 is no longer below the
    // precision. At the small end 1e-4 is still written as 0.0001 and 1e-5 as 1e-05. The smallest
    // denormal, the largest double, infinity, NaN and negative zero are there too.
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.5, 1e-4, 9.99999995e-5, 1e-5, 123456789.0,
                                  99999999.0, 99999999.5, 1e8, 12345678.9, 0.1, 1.0 / 3, -2.5e-7,
                                  6.02214076e23, 1e300, 5e-324, 1.7976931348623157e308, 1e7, 0.0001234,
                                  std::numeric_limits<double>::infinity(), std::nan("")};
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        double value;
        // Random bit patterns reach the whole range of exponents, including denormals, infinities
        // and NaNs.
        std::uint64_t bits = random();
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
        // Integers of up to eight digits scaled by 2^-40 to 2^19 give values of ordinary size,
        // which random bits rarely produce.
        values.push_back(std::ldexp(static_cast<double>(random() % 100000000), static_cast<int>(random() % 60) - 40));
    }
    AecRmCString out;
    for (double value : values) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%12.8lg", value);
        // Stops at the first mismatch. The value is printed in hexadecimal form because decimal
        // output could hide the bits that matter.
        ASSERT_STREQ(RixDatabaseTools::formatReal(value, out), expected) << std::hexfloat << value;
    }
}

TEST_F(RixFormatTest, TheAsPreferredModeFollowsThePreference) {
    // Hexadecimal is the default that the fixture restores.
    EXPECT_EQ(intText(255, RixDwgProbix::kAsPreferred), "0x000000ff");
    RixDwgProbix::instance()->setIntDisplay(RixDwgProbix::kDecimal);
    EXPECT_EQ(intText(255, RixDwgProbix::kAsPreferred), "00000255");
    AecRmCString out;
    EXPECT_STREQ(T::formatIdDecimal(AcDbObjectId::fromValue(0x7ef3a2b0), out), "2129896112");
    // With the preference back at hexadecimal, the id must still come out in decimal, padded to
    // eight digits: 17 gives "00000017".
    RixDwgProbix::instance()->setIntDisplay(RixDwgProbix::kHexadecimal);
    EXPECT_STREQ(T::formatIdDecimal(AcDbObjectId::fromValue(17), out), "00000017");
}

TEST_F(RixFormatTest, GroupCodesAreClassifiedByTheFirstMatchingRange) {
    // The table takes codes at the edges of ranges and in the gaps, where a wrong bound shows.
    // Some codes stand apart from their neighbours: 100 and 102 are strings but 101 is unknown,
    // 1004 is binary between the strings 1000 and 1009, and 1071 is long right after the short
    // 1070. Negative codes from -1 to -5 are internal, -6 is unknown.
    struct Case {
        short code;
        T::GroupCodeType type;
    } cases[] = {
        {0, T::kString},    {9, T::kString},    {10, T::kPoint},    {39, T::kPoint},   {40, T::kReal},
        {59, T::kReal},     {60, T::kShort},    {79, T::kShort},    {80, T::kUnknown}, {90, T::kLong},
        {99, T::kLong},     {100, T::kString},  {101, T::kUnknown}, {102, T::kString}, {105, T::kName},
        {110, T::kReal},    {149, T::kReal},    {150, T::kUnknown}, {170, T::kShort},  {210, T::kPoint},
        {211, T::kUnknown}, {270, T::kShort},   {290, T::kShort},   {299, T::kShort},  {300, T::kString},
        {310, T::kBinary},  {319, T::kBinary},  {320, T::kUnknown}, {330, T::kName},   {369, T::kName},
        {370, T::kShort},   {389, T::kShort},   {390, T::kString},  {400, T::kShort},  {410, T::kString},
        {420, T::kUnknown}, {999, T::kString},  {1000, T::kString}, {1004, T::kBinary}, {1009, T::kString}, {1010, T::kReal},
        {1059, T::kReal},   {1060, T::kShort},  {1070, T::kShort},  {1071, T::kLong},  {1072, T::kUnknown},
        {-1, T::kInternal}, {-5, T::kInternal}, {-6, T::kUnknown},  {5005, T::kUnknown},
    };
    for (const Case& c : cases) EXPECT_EQ(T::groupCodeValueType(c.code), c.type) << c.code;
}

TEST_F(RixFormatTest, ResultBufferValues) {
    char text[] = "ABC";
    char chunk[] = {1, 2, 3};
    resbuf rb{};
    AecRmCString out;
    // Builds a buffer with the given code, lets the callback fill the union member that fits it,
    // and returns the formatted text.
    auto show = [&](short code, auto set) {
        // Clearing the buffer keeps the value of the previous call out of the next one.
        rb = resbuf{};
        rb.restype = code;
        set(rb.resval);
        T::formatResbufValue(&rb, out);
        return std::string(out.GetString());
    };
    EXPECT_EQ(show(40, [](ads_u_val& v) { v.rreal = 1; }), "           1");
    EXPECT_EQ(show(1041, [](ads_u_val& v) { v.rreal = 0.125; }), "       0.125");
    // Each coordinate takes the twelve columns of a real, so 12 is preceded by ten spaces.
    EXPECT_EQ(show(10, [](ads_u_val& v) { v.rpoint[0] = 12; v.rpoint[1] = 9; v.rpoint[2] = 0; }),
              "(          12,            9,            0)");
    EXPECT_EQ(show(70, [](ads_u_val& v) { v.rint = -3; }), "-3");
    EXPECT_EQ(show(1, [&](ads_u_val& v) { v.rstring = text; }), "ABC");
    // The two halves of a name are shown as signed numbers.
    EXPECT_EQ(show(330, [](ads_u_val& v) { v.rlname[0] = 7; v.rlname[1] = -2; }), "[7, -2]");
    EXPECT_EQ(show(90, [](ads_u_val& v) { v.rlong = -70000; }), "-70000");
    EXPECT_EQ(show(310, [&](ads_u_val& v) { v.rbinary.clen = 3; v.rbinary.buf = chunk; }), "-TBD-");
    // Extended data's binary chunk, whose bytes are no string.
    EXPECT_EQ(show(1004, [&](ads_u_val& v) { v.rbinary.clen = 3; v.rbinary.buf = chunk; }), "-TBD-");
    // For internal and unknown codes the text depends on the code alone, so the callback sets
    // nothing.
    EXPECT_EQ(show(-3, [](ads_u_val&) {}), "-Internal-");
    EXPECT_EQ(show(80, [](ads_u_val&) {}), "-?-");
}

TEST_F(RixFormatTest, EnumerationNames) {
    AecRmCString out;
    // The functions share one signature, so a single table can hold cases for all three. Lock
    // modes are matched as whole values, not as sets of bits: 0x14 has a name of its own, but 3
    // and 0x24 give "*Unknown*". Save formats and drawing versions without a name fall back to the
    // plain number, as 26 and -1 show.
    struct Case {
        void (*name)(int, AecRmCString&);
        int value;
        const char* text;
    } cases[] = {
        {T::lockModeName, 0, "kNone"},
        {T::lockModeName, 1, "kAutoWrite"},
        {T::lockModeName, 2, "kNotLocked"},
        {T::lockModeName, 4, "kWrite"},
        {T::lockModeName, 0x14, "kProtectedAutoWrite"},
        {T::lockModeName, 0x20, "kRead"},
        {T::lockModeName, 0x40, "kXWrite"},
        {T::lockModeName, 3, "*Unknown*"},
        {T::lockModeName, 0x24, "*Unknown*"},
        {T::saveFormatName, 1, "kR12_dxf"},
        {T::saveFormatName, 14, "kR15_Template"},
        {T::saveFormatName, 24, "kNative"},
        {T::saveFormatName, 2, "2"},
        {T::saveFormatName, -1, "-1"},
        {T::dwgVersionName, 0, "kDHL_MC0_0"},
        {T::dwgVersionName, 16, "kDHL_1009 (R11 and R12)"},
        {T::dwgVersionName, 9, "kDHL_1002 (= release 2.5)"},
        {T::dwgVersionName, 10, "kDHL_1003 (= release 2.6)"},
        {T::dwgVersionName, 22, "kDHL_1500 (R15 development)"},
        {T::dwgVersionName, 25, "kDHL_1800 (2004 final)"},
        {T::dwgVersionName, 26, "26"},
        {T::dwgVersionName, -1, "-1"},
        {T::dwgVersionName, 32766, "32766"},
    };
    for (const Case& c : cases) {
        c.name(c.value, out);
        EXPECT_STREQ(out.GetString(), c.text) << c.value;
    }
}

}  // namespace
