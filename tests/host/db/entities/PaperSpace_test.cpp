/*
 * Checks viewports and layouts, the objects that make up a paper space sheet. Two tests fill a
 * TestDxfFiler with group codes, let an object read them through dxfInFields and ask its getters
 * for the result; the viewport is also written out again and compared with its input. The third
 * builds a layout, its block and a viewport inside a drawing, then follows the links between them
 * in both directions. Objects in the drawing are closed as soon as a step is done with them, so
 * that the next can open them.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/objects/AcDbLayout.h"
#include "host/db/entities/AcDbViewport.h"
#include "tests/support/db/TestDrawing.h"
#include "tests/support/db/TestDxfFiler.h"
#include "tests/support/db/RecordingSink.h"

namespace {
constexpr double kPi = std::numbers::pi;
}

TEST(Viewport, ReportsTheValuesItWasFiledWith) {
    TestDrawing d;
    AcDbObjectId a = d.addLayer("A", 1), b = d.addLayer("B", 2);
    // The order of these items is part of the test: the whole list is compared at the end with
    // what the viewport writes. A new item must stand where dxfOutFields puts it.
    TestDxfFiler in(&d.db);
    in.addString(100, "AcDbEntity");
    in.addInt(67, 1);
    in.addString(8, "0");
    in.addString(100, "AcDbViewport");
    in.addPoint(10, AcGePoint3d(150, 100, 0));
    in.addReal(40, 200);
    in.addReal(41, 120);
    in.addInt(68, 2);
    in.addInt(69, 3);
    // The last argument, 2, files the point with two coordinates. The view target and direction
    // further down are full 3D points.
    in.addPoint(12, AcGePoint3d(40, 30, 0), 2);
    in.addPoint(13, AcGePoint3d(1, 2, 0), 2);
    in.addPoint(14, AcGePoint3d(0.5, 0.25, 0), 2);
    in.addPoint(15, AcGePoint3d(10, 5, 0), 2);
    in.addPoint(16, AcGePoint3d(1, 1, 1));
    in.addPoint(17, AcGePoint3d(3, 4, 5));
    in.addReal(42, 35);
    in.addReal(43, 2.5);
    in.addReal(44, -7.5);
    in.addReal(45, 2880);  // 120 / 2880 = 1 : 24
    // Angles are filed in degrees and returned in radians: 15 comes back as pi / 12, and the 90
    // below as pi / 2.
    in.addReal(50, 15);
    in.addReal(51, 90);
    in.addInt(72, 1000);
    in.addHandle(331, a);
    in.addHandle(331, b);
    // One integer carries many of the on/off answers checked below. No getter asks for 0x8000; it
    // is there because the written value has to equal the one read, so bits without a getter must
    // be kept too.
    in.addInt(90, AcDbViewport::kPerspective | AcDbViewport::kFrontClip | AcDbViewport::kFrontClipNotAtEye |
                      AcDbViewport::kUcsIconVisible | AcDbViewport::kSnap | AcDbViewport::kIsoPairRight |
                      AcDbViewport::kLocked | 0x8000);
    in.addString(1, "plot.ctb");
    in.addInt(281, 3);
    in.addInt(71, 1);
    in.addInt(74, 0);
    in.addPoint(110, AcGePoint3d(7, 8, 9));
    in.addPoint(111, AcGePoint3d(0, 1, 0));
    in.addPoint(112, AcGePoint3d(-1, 0, 0));
    in.addInt(79, 0);
    in.addReal(146, 4.5);
    in.addInt(170, 0);
    AcDbViewport v;
    ASSERT_EQ(v.dxfInFields(&in), Acad::eOk);
    EXPECT_TRUE(in.warnings.empty());
    EXPECT_TRUE(v.centerPoint().isEqualTo(AcGePoint3d(150, 100, 0)));
    EXPECT_EQ(v.width(), 200);
    EXPECT_EQ(v.height(), 120);
    // No item holds the scale. It follows from the height on paper over the view height, 120 /
    // 2880, and 1 / 24 is half an inch to the foot, hence the standard scale below.
    EXPECT_DOUBLE_EQ(v.customScale(), 1.0 / 24);
    EXPECT_EQ(v.standardScale(), AcDbViewport::k1_2in_1ft);
    EXPECT_EQ(v.number(), 3);
    EXPECT_TRUE(v.isOn());
    EXPECT_TRUE(v.viewTarget().isEqualTo(AcGePoint3d(3, 4, 5)));
    EXPECT_TRUE(v.viewDirection().isEqualTo(AcGeVector3d(1, 1, 1)));
    EXPECT_EQ(v.viewHeight(), 2880);
    EXPECT_TRUE(v.viewCenter().isEqualTo(AcGePoint2d(40, 30)));
    EXPECT_NEAR(v.twistAngle(), kPi / 2, 1e-15);
    EXPECT_EQ(v.lensLength(), 35);
    EXPECT_TRUE(v.isFrontClipOn());
    // Clipping on or off comes from the flags, the distances from 43 and 44. A distance is
    // therefore kept, as -7.5 is here, even while its clip is off.
    EXPECT_FALSE(v.isBackClipOn());
    EXPECT_FALSE(v.isFrontClipAtEyeOn());
    EXPECT_EQ(v.frontClipDistance(), 2.5);
    EXPECT_EQ(v.backClipDistance(), -7.5);
    EXPECT_TRUE(v.isPerspectiveOn());
    EXPECT_FALSE(v.isUcsFollowModeOn());
    EXPECT_TRUE(v.isUcsIconVisible());
    EXPECT_FALSE(v.isUcsIconAtOrigin());
    EXPECT_EQ(v.circleSides(), 1000);
    EXPECT_TRUE(v.isSnapOn());
    EXPECT_FALSE(v.isSnapIsometric());
    EXPECT_NEAR(v.snapAngle(), kPi / 12, 1e-15);
    EXPECT_TRUE(v.snapBasePoint().isEqualTo(AcGePoint2d(1, 2)));
    EXPECT_TRUE(v.snapIncrement().isEqualTo(AcGeVector2d(0.5, 0.25)));
    // The pair comes from kIsoPairRight and is reported although isometric snap itself is off.
    EXPECT_EQ(v.snapIsoPair(), 2);
    EXPECT_FALSE(v.isGridOn());
    EXPECT_TRUE(v.gridIncrement().isEqualTo(AcGeVector2d(10, 5)));
    EXPECT_FALSE(v.hiddenLinesRemoved());
    AcDbObjectIdArray frozen;
    ASSERT_EQ(v.getFrozenLayerList(frozen), Acad::eOk);
    ASSERT_EQ(frozen.length(), 2);
    // The frozen layers keep the order in which their handles were filed.
    EXPECT_EQ(frozen[0], a);
    EXPECT_EQ(frozen[1], b);
    EXPECT_TRUE(v.isLocked());
    EXPECT_FALSE(v.isTransparent());
    const char* sheet = nullptr;
    ASSERT_EQ(v.plotStyleSheet(sheet), Acad::eOk);
    EXPECT_STREQ(sheet, "plot.ctb");
    // The viewport names a style sheet of its own, so that one is in effect. It is in no drawing
    // here and has no layout to fall back on.
    ASSERT_EQ(v.effectivePlotStyleSheet(sheet), Acad::eOk);
    EXPECT_STREQ(sheet, "plot.ctb");
    EXPECT_FALSE(v.isNonRectClipOn());
    AcGePoint3d origin;
    AcGeVector3d x, y;
    ASSERT_EQ(v.getUcs(origin, x, y), Acad::eOk);
    EXPECT_TRUE(origin.isEqualTo(AcGePoint3d(7, 8, 9)));
    EXPECT_TRUE(x.isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_TRUE(y.isEqualTo(AcGeVector3d(-1, 0, 0)));
    EXPECT_EQ(v.elevation(), 4.5);
    EXPECT_TRUE(v.isUcsSavedWithViewport());
    EXPECT_EQ(v.renderMode(), AcDbViewport::kFlatShaded);
    // Written back as read.
    TestDxfFiler out(&d.db);
    v.dxfOutFields(&out);
    EXPECT_EQ(in.dump(), out.dump());
}

TEST(Viewport, TakesItsLayoutsStyleSheetAndDrawsItsFrame) {
    TestDrawing d;
    AcDbObjectId block = d.addBlock("*Paper_Space7");
    auto* layout = new AcDbLayout();
    layout->setLayoutName("Sheet");
    layout->setCurrentStyleSheet("layout.ctb");
    AcDbObjectId layoutId;
    ASSERT_EQ(d.db.addAcDbObject(layoutId, layout), Acad::eOk);
    // Adding the layout leaves it open, so it can still be changed until its close. Block and
    // layout each hold the other's id, and the two links are set separately; a layout made by hand
    // needs both.
    layout->setBlockTableRecordId(block);
    layout->close();
    AcDbBlockTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForWrite), Acad::eOk);
    record->setLayoutId(layoutId);
    record->close();
    auto* v = new AcDbViewport();
    v->setCenterPoint(AcGePoint3d(10, 10, 0));
    v->setWidth(4);
    v->setHeight(2);
    // The viewport is given its block only, never the layout. The block it lies in is what ties it
    // to the sheet.
    AcDbObjectId id = d.add(v, block);
    AcDbViewport* viewport = nullptr;
    ASSERT_EQ(acdbOpenObject(viewport, id, AcDb::kForRead), Acad::eOk);
    const char* sheet = nullptr;
    viewport->plotStyleSheet(sheet);
    EXPECT_STREQ(sheet, "");
    // With no name of its own, shown by the empty string above, the viewport takes the layout's
    // style sheet.
    viewport->effectivePlotStyleSheet(sheet);
    EXPECT_STREQ(sheet, "layout.ctb");
    std::vector<DrawnLine> lines = drawEntity(viewport);
    ASSERT_EQ(lines.size(), 4u);
    // The frame has one line for each side. Its first corner is the centre less half the width and
    // height: (10 - 4 / 2, 10 - 2 / 2) is (8, 9).
    EXPECT_TRUE(lines[0].a.isEqualTo(AcGePoint3d(8, 9, 0)));
    // It is in paper space: DXF says so.
    TestDxfFiler out(&d.db);
    viewport->dxfOutFields(&out);
    // Item 0 is the AcDbEntity marker; the paper space flag comes straight after it.
    EXPECT_EQ(out.items[1].code, 67);
    viewport->close();
    AcDbLayout* l = nullptr;
    ASSERT_EQ(acdbOpenObject(l, layoutId, AcDb::kForRead), Acad::eOk);
    // Nobody told the layout about the viewport: lying in its block is enough to be listed.
    AcDbObjectIdArray viewports = l->getViewportArray();
    ASSERT_EQ(viewports.length(), 1);
    EXPECT_EQ(viewports[0], id);
    l->close();
}

TEST(Layout, GivesItsPlotSettingsAsFiled) {
    TestDrawing d;
    TestDxfFiler in(&d.db);
    in.addString(100, "AcDbPlotSettings");
    // Code 1 comes twice in this list. The marker before it decides its meaning: the plot
    // settings' name here, the layout's name after AcDbLayout.
    in.addString(1, "");
    in.addString(2, "DWF6 ePlot.pc3");
    in.addString(6, "");
    in.addReal(40, 7.5);
    in.addReal(41, 20);
    in.addReal(42, 7.5);
    in.addReal(43, 20);
    in.addReal(44, 297);
    in.addReal(45, 210);
    in.addReal(46, 11);
    in.addReal(47, 12);
    in.addReal(142, 1);
    in.addReal(143, 48);
    // Several switches share this number; 512 is the one for drawing viewports first.
    in.addInt(70, 512 | 1);
    in.addString(7, "monochrome.ctb");
    in.addString(100, "AcDbLayout");
    in.addString(1, "Layout1");
    in.addInt(71, 1);
    AcDbLayout layout;
    ASSERT_EQ(layout.dxfInFields(&in), Acad::eOk);
    EXPECT_TRUE(in.warnings.empty());
    const char* name = nullptr;
    ASSERT_EQ(layout.getLayoutName(name), Acad::eOk);
    EXPECT_STREQ(name, "Layout1");
    EXPECT_EQ(layout.getTabOrder(), 1);
    // Nothing filed says that the tab is selected, so it is not.
    EXPECT_FALSE(layout.getTabSelected());
    EXPECT_TRUE(layout.drawViewportsFirst());
    // No paper size name was filed: the getter says so with null.
    ASSERT_EQ(layout.getCanonicalMediaName(name), Acad::eOk);
    EXPECT_EQ(name, nullptr);
    ASSERT_EQ(layout.getCurrentStyleSheet(name), Acad::eOk);
    EXPECT_STREQ(name, "monochrome.ctb");
    double numerator = 0, denominator = 0;
    ASSERT_EQ(layout.getCustomPrintScale(numerator, denominator), Acad::eOk);
    EXPECT_EQ(numerator, 1.0);
    EXPECT_EQ(denominator, 48.0);
    double x = 0, y = 0;
    layout.getPlotOrigin(x, y);
    EXPECT_EQ(x, 11);
    EXPECT_EQ(y, 12);
    layout.getPlotPaperSize(x, y);
    EXPECT_EQ(x, 297);
    EXPECT_EQ(y, 210);
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    // The margins come in the order they are filed in, 40 to 43: left, bottom, right, top.
    layout.getPlotPaperMargins(xMin, yMin, xMax, yMax);
    EXPECT_EQ(xMin, 7.5);
    EXPECT_EQ(yMin, 20);
    EXPECT_EQ(xMax, 7.5);
    EXPECT_EQ(yMax, 20);
    ASSERT_EQ(layout.getPlotSettingsName(name), Acad::eOk);
    // A name filed as empty comes back as an empty string, unlike the paper size name, which was
    // not filed at all.
    EXPECT_STREQ(name, "");
    // A scale of n : 0 stands as filed; set, it is refused.
    TestDxfFiler zero(&d.db);
    zero.addString(100, "AcDbPlotSettings");
    zero.addReal(143, 0);
    AcDbPlotSettings settings;
    settings.dxfInFields(&zero);
    // The getter can thus hand out a denominator of 0, so a caller must look at it before
    // dividing.
    settings.getCustomPrintScale(numerator, denominator);
    EXPECT_EQ(denominator, 0.0);
    EXPECT_EQ(settings.setCustomPrintScale(1, 0), Acad::eInvalidInput);
}
