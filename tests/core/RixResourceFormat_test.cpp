// Formats of the resource module filled with texts, never by printf.
#include <gtest/gtest.h>

#include <string>

#include "core/RixResourceFormat.h"

TEST(RixResourceFormat, ConversionsTakeTheTextsInTurn) {
    struct Case {
        const char* format;
        std::string filled;
    };
    const Case cases[] = {
        {"objectAppended (doc = '%s', object = %s)", "objectAppended (doc = 'a.dxf', object = AcDbLine (Handle = 2F))"},
        {"%s%s%s", "a.dxfAcDbLine (Handle = 2F)three"},
        // Flags, width and length letters belong to the conversion.
        {"[%-20s|%08lx|%d]", "[a.dxf|AcDbLine (Handle = 2F)|three]"},
        {"100%% of %s", "100% of a.dxf"},
        {"no conversion", "no conversion"},
        // Beyond the texts given a conversion is left empty.
        {"%s %s %s %s.", "a.dxf AcDbLine (Handle = 2F) three ."},
        // A format cut off in a conversion keeps what is left as it is.
        {"cut %5", "cut %5"},
        {"%", "%"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(rixFormatText(c.format, {"a.dxf", "AcDbLine (Handle = 2F)", "three"}).GetString()),
                  c.filled)
            << c.format;
    EXPECT_EQ(std::string(rixFormatText("(%s) (%s)", {nullptr, "b"}).GetString()), "() (b)");
    EXPECT_EQ(std::string(rixFormatText(nullptr, {"a"}).GetString()), "");
}
