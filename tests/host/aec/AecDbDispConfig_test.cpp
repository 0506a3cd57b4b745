#include "host/aec/AecDbDispConfig.h"

#include <gtest/gtest.h>

#include "tests/support/db/TestDrawing.h"
#include "tests/support/db/TestDxfFiler.h"

// A direction read that is a unit vector to its rounding is written back as
// read: normalized on every load, its last digit moved on every save (found
// by fuzz_dxf_ascii). One that is not is made a unit vector.
TEST(AecDbDispConfig, ReadDirectionsStayAsTheyWereOnEverySave) {
    TestDrawing d;
    AecDbDispConfig config("Standard");
    ASSERT_EQ(config.setDisplaySet(AcGeVector3d(0, 0, 1), AcDbObjectId::kNull), Acad::eOk);
    TestDxfFiler first(&d.db);
    ASSERT_EQ(config.dxfOutFields(&first), Acad::eOk);
    for (const AcGePoint3d& read : {AcGePoint3d(0, 0.6689647316224496, 0.7432941462471663), AcGePoint3d(0, 3, 4)}) {
        TestDxfFiler in(&d.db);
        in.items = first.items;
        for (TestDxfFiler::Item& item : in.items)
            if (item.code == 10) item.point = read;
        AecDbDispConfig again;
        ASSERT_EQ(again.dxfInFields(&in), Acad::eOk);
        TestDxfFiler out(&d.db);
        ASSERT_EQ(again.dxfOutFields(&out), Acad::eOk);
        const AcGePoint3d expected = read.x == 0 && read.y == 3 ? AcGePoint3d(0, 0.6, 0.8) : read;
        for (const TestDxfFiler::Item& item : out.items)
            if (item.code == 10) {
                EXPECT_EQ(item.point.y, expected.y) << out.dump();
                EXPECT_EQ(item.point.z, expected.z) << out.dump();
            }
    }
}
