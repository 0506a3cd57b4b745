#include <gtest/gtest.h>

#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/ge/AcGePoint2d.h"
#include "tests/support/InspectorTestSupport.h"
#include "tools/RixDatabaseTools.h"

namespace {

class RixHeaderVariablesTest : public InspectorTest {
protected:
    std::string text(const char* name) { return RixDatabaseTools::headerVariableText(&m_db, name).GetString(); }
    // Reads the variable only for its status. The string is freed only after a 0 result and when
    // the group code says the union holds one; for a number or a point, rstring would be other
    // data read as a pointer.
    int status(const char* name) {
        resbuf value{};
        const int result = RixDatabaseTools::getHeaderVariable(&m_db, name, value);
        if (result == 0 && RixDatabaseTools::groupCodeValueType(value.restype) == RixDatabaseTools::kString)
            acutDelString(value.resval.rstring);
        return result;
    }
    // GoogleTest builds a new fixture for each test, so a value set in one test does not reach the
    // next.
    AcDbDatabase m_db{false};
};

TEST_F(RixHeaderVariablesTest, ValuesInTheirTextForms) {
    ASSERT_EQ(m_db.setOrthomode(true), Acad::eOk);
    ASSERT_EQ(m_db.setLtscale(1.0), Acad::eOk);
    ASSERT_EQ(m_db.setLimmax(AcGePoint2d(12, 9)), Acad::eOk);
    ASSERT_EQ(m_db.setDimpost("<> mm"), Acad::eOk);
    AcCmColor green;
    green.setColorIndex(3);
    ASSERT_EQ(m_db.setCecolor(green), Acad::eOk);
    ASSERT_EQ(m_db.setCelweight(AcDb::kLnWt025), Acad::eOk);
    ASSERT_EQ(m_db.setAngbase(0.5), Acad::eOk);
    ASSERT_EQ(m_db.setInsunits(AcDb::kUnitsMillimeters), Acad::eOk);
    // Reals are right-aligned in 12 columns: 1 comes after eleven spaces, 0.5 after nine. Points
    // put each coordinate in such a column, and LIMMAX, set from a 2D point, still shows a third
    // coordinate of 0. Integers, colours and lineweights are written without padding.
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"ORTHOMODE", "1"},
        {"LTSCALE", "           1"},
        {"ANGBASE", "         0.5"},
        {"LIMMAX", "(          12,            9,            0)"},
        {"UCSXDIR", "(           1,            0,            0)"},
        {"UCSYDIR", "(           0,            1,            0)"},
        {"DIMPOST", "<> mm"},
        {"CECOLOR", "3"},
        {"CELWEIGHT", "25"},
        {"INSUNITS", "4"},
        {"OLESTARTUP", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.name), c.text) << c.name;
}

TEST_F(RixHeaderVariablesTest, BuffersCarryTheVariablesGroupCode) {
    struct Case {
        const char* name;
        short type;
    } cases[] = {{"INSBASE", 10}, {"LIMMIN", 10}, {"LTSCALE", 40}, {"ANGBASE", 50}, {"ORTHOMODE", 70},
                 {"OLESTARTUP", 290}, {"ENDCAPS", 280}, {"CELWEIGHT", 370}, {"CECOLOR", 62},
                 {"DIMCLRD", 70}, {"DIMPOST", 1}, {"TDCREATE", 300}};
    for (const Case& c : cases) {
        resbuf value{};
        ASSERT_EQ(RixDatabaseTools::getHeaderVariable(&m_db, c.name, value), 0) << c.name;
        // The code follows the variable, not just the kind of value: CECOLOR comes as 62 but
        // DIMCLRD as 70, and the 2D LIMMIN shares 10 with INSBASE.
        EXPECT_EQ(value.restype, c.type) << c.name;
        if (RixDatabaseTools::groupCodeValueType(value.restype) == RixDatabaseTools::kString)
            acutDelString(value.resval.rstring);
    }
}

TEST_F(RixHeaderVariablesTest, WhatIsNotReadGivesItsStatusAndQuestionMarks) {
    struct Case {
        const char* name;
        int status;
    } cases[] = {{"CLAYER", 1},    {"HANDSEED", 1},   {"TEXTSTYLE", 1}, {"FINGERPRINTGUID", 1},
                 {"LWDISPLAY", 2}, {"UCSORGTOP", 2},  {"PSVPSCALE", 2}, {"PUCSORTHOVIEW", 2},
                 {"clayer", 3},    {"NOSUCHVAR", 3},  {"$LTSCALE", 3},  {"", 3}};
    // Names match exactly, letter case included: CLAYER gives 1, but clayer gives 3, the same as
    // an unknown name, an empty one or one with a leading $.
    for (const Case& c : cases) {
        EXPECT_EQ(status(c.name), c.status) << c.name;
        EXPECT_EQ(text(c.name), "???") << c.name;
    }
    resbuf value{};
    EXPECT_EQ(RixDatabaseTools::getHeaderVariable(nullptr, "LTSCALE", value), 3);
    EXPECT_EQ(RixDatabaseTools::headerVariableText(nullptr, "LTSCALE"), "???");
}

TEST_F(RixHeaderVariablesTest, DatesAreLocalTextsAndElapsedTimesAreDaysAndTime) {
    AcDbDate created;
    created.setDate(3, 14, 2021);
    created.setTime(15, 9, 26, 0);
    ASSERT_EQ(m_db.setTdcreate(created), Acad::eOk);
    const std::string date = text("TDCREATE");
    // Only the year and the time are looked for, so the order and separators of the local date
    // form may differ between machines.
    EXPECT_NE(date.find("2021"), std::string::npos) << date;
    EXPECT_NE(date.find("15:09:26"), std::string::npos) << date;

    AcDbDate elapsed;
    // Two days plus 3 * 3600 * 1000 + 25 * 1000 = 10,825,000 milliseconds, which is 3 hours and 25
    // seconds into the day.
    elapsed.setJulianDate(2, 3 * 3600 * 1000 + 25 * 1000);
    ASSERT_EQ(m_db.setTdindwg(elapsed), Acad::eOk);
    EXPECT_EQ(text("TDINDWG"), "2 d 03:00:25");
}

}  // namespace
