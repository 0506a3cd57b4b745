/*
 * Round-trips drawing objects through DXF and DWG filing. A table of factories builds one object
 * per case; each main test writes the object to an in-memory filer, reads it into a blank object
 * of the same class, writes that again and compares the two recordings. A field lost or changed on
 * the way therefore shows up without naming it in the test. The objects in the table are never
 * added to the drawing, which only supplies the layers, linetype and blocks they refer to. The
 * last three tests build their input by hand for rules the table cannot show: unknown hatch edges,
 * R12 tags, and angles in degrees.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>

#include "host/db/entities/AcDb2dPolyline.h"
#include "host/db/entities/AcDb2dVertex.h"
#include "host/db/entities/AcDb3dPolylineVertex.h"
#include "host/db/entities/AcDb3dSolid.h"
#include "host/db/dimensions/AcDbAlignedDimension.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbAttribute.h"
#include "host/db/entities/AcDbAttributeDefinition.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/dimensions/AcDbDiametricDimension.h"
#include "host/db/entities/AcDbEllipse.h"
#include "host/db/entities/AcDbFace.h"
#include "host/db/entities/AcDbFaceRecord.h"
#include "host/db/entities/AcDbHatch.h"
#include "host/db/objects/AcDbLayout.h"
#include "host/db/entities/AcDbLeader.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbMInsertBlock.h"
#include "host/db/entities/AcDbMText.h"
#include "host/db/entities/AcDbPoint.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/entities/AcDbRasterImage.h"
#include "host/db/entities/AcDbRay.h"
#include "host/db/dimensions/AcDbRotatedDimension.h"
#include "host/db/entities/AcDbSequenceEnd.h"
#include "host/db/entities/AcDbSolid.h"
#include "host/db/entities/AcDbSpline.h"
#include "host/db/entities/AcDbText.h"
#include "host/db/entities/AcDbTrace.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/db/entities/AcDbWipeout.h"
#include "host/db/entities/AcDbXline.h"
#include "host/rx/AcRxClass.h"
#include "tests/support/db/TestDrawing.h"
#include "tests/support/db/TestDxfFiler.h"
#include "tests/support/db/TestDwgFiler.h"

namespace {
constexpr double kPi = std::numbers::pi;

struct Case {
    // Streamed into the assertion messages, since one loop runs all cases and a bare failure would
    // not tell which object broke.
    const char* what;
    // Returns AcDbObject rather than AcDbEntity because layouts and plot settings are filed too.
    // The caller owns the result. A field left at its default proves little here: the blank object
    // would hold the same value even if the reader skipped it.
    std::function<AcDbObject*(TestDrawing&)> make;  // values other than the defaults
    bool r12 = false;                               // the class exists in R12 files
};

// Sets the properties held by AcDbEntity itself. The line case is the one that uses it, so the
// filing of these common fields rests on that case. Returns its argument so that a factory can end
// with it.
AcDbEntity* styled(AcDbEntity* e, TestDrawing& d) {
    e->setLayer(d.addLayer("Walls", 4));
    e->setColorIndex(3);
    e->setLinetype(d.linetype("Continuous"));
    e->setLineWeight(AcDb::kLnWt035);
    e->setLinetypeScale(2.5);
    return e;
}

// Built once and shared by both table tests. The factories capture nothing and make a new object
// on each call, so no case sees what an earlier round did to its object.
const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"line", [](TestDrawing& d) {
             auto* l = new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4.25, 5, 6));
             l->setThickness(2);
             l->setNormal(AcGeVector3d(0, 1, 0));
             return styled(l, d);
         }, true},
        {"point", [](TestDrawing&) {
             auto* p = new AcDbPoint(AcGePoint3d(1, 2, 3));
             p->setEcsRotation(kPi / 6);
             return p;
         }, true},
        {"circle facing x", [](TestDrawing&) { return new AcDbCircle(AcGePoint3d(1, 2, 3), AcGeVector3d::kXAxis, 2.5); }, true},
        {"arc", [](TestDrawing&) { return new AcDbArc(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, 2.5, 0.3, 4.1); }, true},
        {"ellipse", [](TestDrawing&) {
             return new AcDbEllipse(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, AcGeVector3d(3, 1, 0), 0.4, 0.5, 2.5);
         }},
        {"lightweight polyline", [](TestDrawing&) {
             auto* p = new AcDbPolyline();
             // After the index and the point come the bulge, the start width and the end width.
             // The three vertices differ on purpose: this one has all of them, the next has none,
             // and the last has only a bulge of -0.25, so a value that slides to a neighbouring
             // vertex is noticed.
             p->addVertexAt(0, AcGePoint2d(0, 0), 0.5, 0.1, 0.2);
             p->addVertexAt(1, AcGePoint2d(3, 0));
             p->addVertexAt(2, AcGePoint2d(3, 3), -0.25);
             p->setClosed(true);
             p->setElevation(1.5);
             return p;
         }},
        {"2D polyline", [](TestDrawing&) {
             // No vertices are appended: they are objects of their own, and the 2D vertex has its
             // own case. This case covers the polyline's own fields.
             auto* p = new AcDb2dPolyline();
             p->makeClosed();
             p->setElevation(2);
             p->setDefaultStartWidth(0.5);
             return p;
         }, true},
        {"2D vertex", [](TestDrawing&) { return new AcDb2dVertex(AcGePoint3d(1, 2, 0), 0.5, 1, 2); }, true},
        {"3D vertex", [](TestDrawing&) { return new AcDb3dPolylineVertex(AcGePoint3d(1, 2, 3)); }, true},
        {"face record", [](TestDrawing&) { return new AcDbFaceRecord(1, -2, 3, 0); }, true},
        {"sequence end", [](TestDrawing&) { return new AcDbSequenceEnd(); }, true},
        {"spline", [](TestDrawing&) {
             auto* s = new AcDbSpline();
             // Degree 2 with 3 control points needs 3 + 2 + 1 = 6 knots. The middle weight of 0.5
             // makes the curve rational, so the weights have to be filed as well.
             s->setNurbsData(2, false, false, {{0, 0, 0}, {1, 2, 0}, {3, 1, 0}}, {0, 0, 0, 1, 1, 1}, {1, 0.5, 1});
             return s;
         }},
        {"text", [](TestDrawing&) {
             // The %%d is the text code for a degree sign. It has to come back as typed, not as
             // the sign it stands for.
             auto* t = new AcDbText(AcGePoint3d(1, 2, 0), "Some %%d text", AcDbObjectId::kNull, 2.5, 0.7);
             t->setHorizontalMode(AcDb::kTextCenter);
             t->setVerticalMode(AcDb::kTextTop);
             // With a justification other than left and baseline, this point and not the insertion
             // point places the text, so both have to survive.
             t->setAlignmentPoint(AcGePoint3d(5, 2, 0));
             t->setWidthFactor(0.8);
             t->setOblique(0.2);
             t->mirrorInX(true);
             return t;
         }, true},
        {"attribute definition", [](TestDrawing&) {
             auto* a = new AcDbAttributeDefinition(AcGePoint3d(1, 2, 0), "default", "TAG", "Prompt");
             a->setHeight(2);
             a->setConstant(true);
             a->setVerticalMode(AcDb::kTextVertMid);
             a->setFieldLength(4);
             return a;
         }, true},
        {"attribute", [](TestDrawing&) {
             auto* a = new AcDbAttribute(AcGePoint3d(1, 2, 0), "value", "TAG");
             a->setHeight(2);
             a->setInvisible(true);
             return a;
         }, true},
        {"multiline text", [](TestDrawing&) {
             auto* m = new AcDbMText();
             // The contents are 600 characters plus the 5 of \Pend, 605 in all. DXF carries
             // multiline text in pieces of at most 250 characters, so this takes more than one
             // piece, and the reader must join them in order without losing the paragraph code at
             // the end.
             m->setContents(std::string(600, 'x').append("\\Pend").c_str());
             m->setLocation(AcGePoint3d(1, 2, 0));
             m->setTextHeight(2.5);
             m->setWidth(40);
             m->setAttachment(AcDbMText::kMiddleCenter);
             m->setRotation(0.5);
             return m;
         }},
        {"block reference", [](TestDrawing& d) {
             auto* r = new AcDbBlockReference(AcGePoint3d(1, 2, 3), d.addBlock("B"));
             r->setRotation(0.5);
             // Three different factors, one of them negative, so that swapped axes or a dropped
             // sign cannot go unnoticed.
             r->setScaleFactors(AcGeScale3d(2, -3, 4));
             return r;
         }, true},
        {"minsert", [](TestDrawing& d) { return new AcDbMInsertBlock(AcGePoint3d(1, 2, 0), d.addBlock("B"), 3, 2, 1.5, 2.5); }, true},
        {"solid", [](TestDrawing&) { return new AcDbSolid({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}); }, true},
        {"trace", [](TestDrawing&) { return new AcDbTrace({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 2, 0}); }, true},
        {"3D face", [](TestDrawing&) {
             auto* f = new AcDbFace({0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1});
             f->makeEdgeInvisibleAt(2);
             return f;
         }, true},
        {"hatch", [](TestDrawing&) {
             auto* h = new AcDbHatch();
             // The hatch has one loop of each form: a polyline loop of points with bulges, and a
             // loop made of separate edges. The two are stored in different members of Loop, so
             // each needs its own data here.
             h->setPattern(AcDbHatch::kPreDefined, "ANSI31");
             AcDbHatch::Loop outer;
             outer.type = AcDbHatch::kExternal | AcDbHatch::kPolyline;
             outer.hasBulges = true;
             outer.vertices = {{{0, 0}, 0.5}, {{10, 0}, 0.0}, {{10, 10}, 0.0}};
             h->appendLoop(outer);
             AcDbHatch::Loop edges;
             AcDbHatch::Edge line;
             line.type = AcDbHatch::kLine;
             line.start = {0, 0};
             line.end = {1, 0};
             AcDbHatch::Edge arc;
             arc.type = AcDbHatch::kCirArc;
             arc.center = {1, 1};
             arc.radius = 1;
             // Hatch edge angles are in degrees, unlike those AcDbArc takes, which are in radians.
             arc.startAngle = 270;
             arc.endAngle = 360;
             arc.ccw = false;
             AcDbHatch::Edge spline;
             spline.type = AcDbHatch::kSpline;
             spline.degree = 2;
             spline.knots = {0, 0, 0, 1, 1, 1};
             // Three control points of degree 2 go with the six knots above. The spline runs from
             // (2, 1) back to (0, 0), where the line edge starts.
             spline.controlPoints = {{2, 1}, {3, 2}, {0, 0}};
             edges.edges = {line, arc, spline};
             h->appendLoop(edges);
             return h;
         }},
        {"ray", [](TestDrawing&) { return new AcDbRay(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0)); }},
        {"construction line", [](TestDrawing&) { return new AcDbXline(AcGePoint3d(1, 2, 3), AcGeVector3d(1, 1, 0)); }},
        {"rotated dimension", [](TestDrawing&) {
             auto* dim = new AcDbRotatedDimension();
             dim->setXLine1Point(AcGePoint3d(0, 0, 0));
             dim->setXLine2Point(AcGePoint3d(3, 0, 0));
             dim->setDimLinePoint(AcGePoint3d(3, 2, 0));
             dim->setTextPosition(AcGePoint3d(1.5, 2, 0));
             dim->setRotation(0.25);
             // In dimension text <> stands for the measured value. It is kept as text here, not
             // replaced by a number.
             dim->setDimensionText("<> mm");
             return dim;
         }, true},
        {"diametric dimension", [](TestDrawing&) {
             auto* dim = new AcDbDiametricDimension();
             dim->setChordPoint(AcGePoint3d(1, 0, 0));
             dim->setFarChordPoint(AcGePoint3d(-1, 0, 0));
             dim->setLeaderLength(2);
             return dim;
         }, true},
        {"leader", [](TestDrawing&) {
             auto* l = new AcDbLeader();
             l->appendVertex(AcGePoint3d(0, 0, 0));
             l->appendVertex(AcGePoint3d(1, 1, 0));
             l->appendVertex(AcGePoint3d(2, 1, 0));
             return l;
         }},
        {"image", [](TestDrawing&) {
             auto* i = new AcDbRasterImage();
             i->setOrientation(AcGePoint3d(1, 2, 0), AcGeVector3d(0.1, 0, 0), AcGeVector3d(0, 0.1, 0), AcGePoint2d(64, 32));
             // The clip polygon is given closed: its fourth point repeats the first.
             i->setClipBoundary(AcDbRasterImage::kPoly, {{0, 0}, {60, 0}, {30, 30}, {0, 0}});
             return i;
         }},
        {"wipeout", [](TestDrawing&) {
             auto* w = new AcDbWipeout();
             w->setOrientation(AcGePoint3d(1, 2, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGePoint2d(1, 1));
             return w;
         }},
        {"viewport", [](TestDrawing& d) {
             auto* v = new AcDbViewport();
             v->setCenterPoint(AcGePoint3d(5, 4, 0));
             v->setWidth(8);
             v->setHeight(6);
             v->setViewHeight(12);
             v->setTwistAngle(0.1);
             v->setStatusFlag(AcDbViewport::kGrid, true);
             AcDbObjectIdArray frozen;
             frozen.append(d.addLayer("Hidden", 1));
             // The list holds object ids, so the frozen layer has to exist in the same drawing
             // that the filers are given.
             v->freezeLayersInViewport(frozen);
             v->setPlotStyleSheet("mono.ctb");
             // The origin, then the x and y axes: a coordinate system turned a quarter about z.
             // The axes are perpendicular unit vectors, and x cross y gives (0, 0, 1).
             v->setUcs(AcGePoint3d(1, 1, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
             return v;
         }},
        {"layout", [](TestDrawing&) {
             auto* l = new AcDbLayout();
             l->setLayoutName("Sheet 1");
             l->setTabOrder(2);
             l->setCustomPrintScale(1, 48);
             l->setCanonicalMediaName("ISO_A3");
             l->setPlotPaperMargins(5, 6, 7, 8);
             return l;
         }},
        {"plot settings", [](TestDrawing&) {
             auto* p = new AcDbPlotSettings();
             p->setPlotSettingsName("Setup");
             p->setPlotOrigin(1.5, 2.5);
             return p;
         }},
    };
    return table;
}

// Makes an empty object of the same runtime class as the one given, through its class descriptor,
// so the table needs no second factory per case. The caller owns the result.
std::unique_ptr<AcDbObject> blankOf(const AcDbObject* object) {
    return std::unique_ptr<AcDbObject>(AcDbObject::cast(object->isA()->create()));
}
}  // namespace

// The reader is judged by what it writes: if a value is lost on reading, the second recording
// differs from the first. A value the writer never puts out is missing from both, so this
// comparison alone does not show it.
TEST(EntityFiling, DxfWrittenIsReadBackAndWrittenTheSame) {
    for (const Case& c : cases())
        for (AcDb::AcDbDwgVersion version : {AcDb::kDHL_1015, AcDb::kDHL_1032, AcDb::kDHL_1009}) {
            // R12 has no form for classes such as the ellipse, spline or hatch, so only the cases
            // flagged for it are written in that version.
            if (version == AcDb::kDHL_1009 && !c.r12) continue;
            // The drawing is declared before the objects, so it is destroyed after them. The ids
            // they hold refer to its layers and blocks.
            TestDrawing d;
            std::unique_ptr<AcDbObject> original(c.make(d));
            TestDxfFiler first(&d.db, version);
            ASSERT_EQ(original->dxfOutFields(&first), Acad::eOk) << c.what;
            std::unique_ptr<AcDbObject> read = blankOf(original.get());
            ASSERT_TRUE(read) << c.what;
            // The same filer is read right after it was written, so the reader gets exactly the
            // recorded items.
            ASSERT_EQ(read->dxfInFields(&first), Acad::eOk) << c.what;
            // A reader can succeed and still have warned about a tag. For data the class wrote
            // itself, no warning is acceptable.
            EXPECT_TRUE(first.warnings.empty()) << c.what << ": " << (first.warnings.empty() ? "" : first.warnings[0]);
            TestDxfFiler second(&d.db, version);
            ASSERT_EQ(read->dxfOutFields(&second), Acad::eOk) << c.what;
            // The dumps are compared first because a mismatch prints as readable text. The
            // comparison of the items below is the one that does not go through text.
            EXPECT_EQ(first.dump(), second.dump()) << c.what << " version " << version;
            EXPECT_TRUE(first.items == second.items) << c.what;
        }
}

// Takes the same route as the DXF test, but DWG fields carry no group codes: the reader must take
// the values in the very order the writer put them. There is no version loop, as this filer is not
// given one.
TEST(EntityFiling, DwgFieldsReadBackToTheSameValues) {
    for (const Case& c : cases()) {
        TestDrawing d;
        std::unique_ptr<AcDbObject> original(c.make(d));
        TestDwgFiler first;
        ASSERT_EQ(original->dwgOutFields(&first), Acad::eOk) << c.what;
        std::unique_ptr<AcDbObject> read = blankOf(original.get());
        ASSERT_EQ(read->dwgInFields(&first), Acad::eOk) << c.what;
        // After the read, the position must stand at the end of the values. A reader that stops
        // early could leave a trailing field at its default, and this names that cause directly.
        EXPECT_EQ(first.tell(), static_cast<long>(first.values.size())) << c.what << ": not all values read";
        TestDwgFiler second;
        ASSERT_EQ(read->dwgOutFields(&second), Acad::eOk) << c.what;
        EXPECT_TRUE(first.values == second.values) << c.what << "\n" << first.dump() << "\n---\n" << second.dump();
    }
}

// Copies and undo file a hatch through its DWG fields: an edge of a type
// the class does not know comes back with its type and tags, not cut off.
TEST(EntityFiling, AHatchEdgeOfUnknownTypeKeepsItsTagsThroughDwgFiling) {
    AcDbHatch original;
    AcDbHatch::Loop loop;
    AcDbHatch::Edge unknown;
    // Stands for an edge type that isKnown() does not accept. Its data is kept as a list of raw
    // tags instead of in the edge's own fields.
    unknown.type = 9;
    AcDbTagList::Tag corner;
    corner.code = 10;
    corner.kind = AcDbGroupValueKind::kPoint;
    corner.point = AcGePoint3d(4, 5, 0);
    // The point is filed with x and y only, and the number of dimensions has to survive along with
    // the coordinates.
    corner.dimensions = 2;
    unknown.unknownFields.append(corner);
    AcDbHatch::Edge line;
    line.end = {1, 0};
    // The known edge comes second on purpose. It reads back correctly only if the reader took
    // exactly the values that belong to the unknown edge before it.
    loop.edges = {unknown, line};
    original.appendLoop(loop);
    TestDwgFiler filed;
    ASSERT_EQ(original.dwgOutFields(&filed), Acad::eOk);
    AcDbHatch read;
    ASSERT_EQ(read.dwgInFields(&filed), Acad::eOk);
    ASSERT_EQ(read.numLoops(), 1);
    const AcDbHatch::Loop& back = read.loopAt(0);
    ASSERT_EQ(back.edges.size(), 2u);
    EXPECT_EQ(back.edges[0].type, 9);
    EXPECT_FALSE(back.edges[0].isKnown());
    EXPECT_TRUE(back.edges[0].unknownFields == unknown.unknownFields);
    EXPECT_EQ(back.edges[1].type, AcDbHatch::kLine);
    EXPECT_EQ(back.edges[1].end, AcGePoint2d(1, 0));
}

// Covers both directions of R12 text: an attribute is written and its tags are checked, then a
// text is read from tags put together by hand.
TEST(EntityFiling, R12TextHasNoMarkersAndTheAttributeFieldLengthIs73) {
    TestDrawing d;
    AcDbAttribute a(AcGePoint3d(1, 2, 0), "v", "T");
    a.setFieldLength(12);
    a.setVerticalMode(AcDb::kTextTop);
    TestDxfFiler out(&d.db, AcDb::kDHL_1009);
    a.dxfOutFields(&out);
    // Code 100 introduces the subclass markers of later versions, which R12 files do not have.
    for (const TestDxfFiler::Item& i : out.items) EXPECT_NE(i.code, 100);
    std::string tags = out.dump();
    // In an attribute, 73 is the field length and 74 the vertical mode, where top is 3. In plain
    // text, 73 is the vertical mode, so the two classes cannot share one meaning for that code.
    EXPECT_NE(tags.find("73=12\n74=3\n"), std::string::npos) << tags;
    // R12 mixes the common codes in: read in any order.
    TestDxfFiler in(&d.db, AcDb::kDHL_1009);
    // The layer (8) and colour (62) stand between the text's own point, height and string. With no
    // markers to split the tags into sections, the reader has to sort them by code.
    in.addPoint(10, AcGePoint3d(1, 2, 0));
    in.addString(8, "Mixed");
    in.addReal(40, 2.0);
    in.addInt(62, 5);
    in.addString(1, "text");
    AcDbText t;
    ASSERT_EQ(t.dxfInFields(&in), Acad::eOk);
    EXPECT_EQ(t.colorIndex(), 5);
    // layer() returns a string that the caller has to free. The check below is an EXPECT, which
    // does not leave the test, so the release is reached even when it fails.
    char* layer = t.layer();
    EXPECT_STREQ(layer, "Mixed");  // a layer a drawing names is made when missing
    acutDelString(layer);
    EXPECT_STREQ(t.textStringConst(), "text");
}

// DXF states arc angles in degrees while the arc holds radians. Values such as 33.3 and 271.17 are
// converted on reading and back on writing, and must come out equal to what went in.
TEST(EntityFiling, AnglesKeepTheirTextThroughRadians) {
    TestDrawing d;
    TestDxfFiler in(&d.db);
    // This is the whole set of tags expected back, in this order. Colour, linetype and normal are
    // absent because they stay at their defaults, so a writer that put them out would fail the
    // comparison as well.
    in.addString(100, "AcDbEntity");
    in.addString(8, "0");
    in.addString(100, "AcDbCircle");
    in.addPoint(10, AcGePoint3d());
    in.addReal(40, 1.0);
    in.addString(100, "AcDbArc");
    in.addReal(50, 33.3);
    in.addReal(51, 271.17);
    AcDbArc arc;
    ASSERT_EQ(arc.dxfInFields(&in), Acad::eOk);
    TestDxfFiler out(&d.db);
    arc.dxfOutFields(&out);
    EXPECT_TRUE(in.items == out.items) << in.dump() << out.dump();
}
