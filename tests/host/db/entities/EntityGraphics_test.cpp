/*
 * Checks what entities draw, the extents they report and how they take transforms. A table gives
 * the expected line count, points and box for each entity; one loop puts each into a fresh
 * drawing, opens it for read, records its lines and compares. A second test feeds in empty, zero,
 * infinite and NaN data, where drawing must leave out what is not finite. The last one transforms
 * arcs and a circle directly, with no drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>

#include "host/db/entities/AcDb2dPolyline.h"
#include "host/db/entities/AcDb2dVertex.h"
#include "host/db/entities/AcDb3dPolyline.h"
#include "host/db/entities/AcDb3dPolylineVertex.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbEllipse.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbFace.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbMText.h"
#include "host/db/entities/AcDbPoint.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/entities/AcDbRay.h"
#include "host/db/entities/AcDbSolid.h"
#include "host/db/entities/AcDbSpline.h"
#include "host/db/entities/AcDbText.h"
#include "host/db/entities/AcDbXline.h"
#include "host/rx/AcRxClass.h"
#include "tests/support/db/TestDrawing.h"
#include "tests/support/db/RecordingSink.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTol = 1e-9;

// One entity with the graphics and box expected of it. The unnamed namespace matters: the filing
// tests have a different Case and cases() of their own, and the two would clash if both were
// visible to the linker.
struct Case {
    const char* what;
    // May return a new entity that is not yet in the drawing, or one already added and still open
    // for write. The test tells them apart by the object id.
    std::function<AcDbEntity*(TestDrawing&)> make;
    // Zero does not mean that nothing is drawn: it means any number of lines above none, for cases
    // where the count is not fixed.
    std::size_t lines;
    // False for the ray and the construction line, which have no end. getGeomExtents must then
    // return eInvalidExtents, and min and max are not looked at.
    bool hasExtents;
    AcGePoint3d min, max;
    // Points the graphics must pass through (as line ends), in drawing order of their first occurrence.
    std::vector<AcGePoint3d> through;
};

// Only line ends count, not points in the middle of a line, so a point on a curve passes only
// where two of its pieces meet. Either end will do, as the direction of a line does not matter.
bool passesThrough(const std::vector<DrawnLine>& lines, const AcGePoint3d& p) {
    for (const DrawnLine& l : lines)
        if (l.a.distanceTo(p) < 1e-9 || l.b.distanceTo(p) < 1e-9) return true;
    return false;
}

// Unlike the lightweight polyline, this one keeps its vertices as separate objects. It is
// therefore added to the drawing first and reopened through its id before they are appended.
AcDbEntity* polyline2d(TestDrawing& d) {
    auto* pline = new AcDb2dPolyline();
    AcDbObjectId id = d.add(pline);
    AcDb2dPolyline* p = nullptr;
    acdbOpenObject(p, id, AcDb::kForWrite);
    // The bulge belongs to the segment that starts at its vertex, and is the tangent of a quarter
    // of the arc's angle. A bulge of 1 from (0, 0) to (2, 0) is a half circle of radius 1 that
    // dips to y = -1. It gives 16 lines, and the side to (2, 3) and the closing side add 2.
    for (auto [x, y, bulge] : {std::tuple{0.0, 0.0, 1.0}, {2.0, 0.0, 0.0}, {2.0, 3.0, 0.0}}) {
        auto* v = new AcDb2dVertex(AcGePoint3d(x, y, 0), bulge);
        p->appendVertex(v);
        // Appending leaves the vertex open, so it has to be closed here before it can be read for
        // drawing.
        v->close();
    }
    p->makeClosed();
    return p;  // open for write; the test closes it
}

// Built the same way and also returned open for write. It is not closed, so three vertices give
// two lines.
AcDbEntity* polyline3d(TestDrawing& d) {
    auto* pline = new AcDb3dPolyline();
    AcDbObjectId id = d.add(pline);
    AcDb3dPolyline* p = nullptr;
    acdbOpenObject(p, id, AcDb::kForWrite);
    for (AcGePoint3d q : {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 1), AcGePoint3d(1, 1, 2)}) {
        auto* v = new AcDb3dPolylineVertex(q);
        p->appendVertex(v);
        v->close();
    }
    return p;
}

// Curves are drawn with 32 lines to a full turn, and parts of a turn in proportion: 8 for a
// quarter arc, 16 for a half ellipse or a bulge of 1. A change to that step changes the counts
// throughout the table. The extents are those of the true curve.
const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"line", [](TestDrawing&) { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0)); }, 1, true,
         {0, 0, 0}, {10, 5, 0}, {{0, 0, 0}, {10, 5, 0}}},
        {"line with thickness",
         [](TestDrawing&) {
             auto* l = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
             // The line is extruded along its normal, here z: the base, a copy at z = 2 and the
             // two uprights at the ends make four lines.
             l->setThickness(2);
             return l;
         },
         4, true, {0, 0, 0}, {4, 0, 2}, {{4, 0, 2}, {0, 0, 2}}},
        {"point", [](TestDrawing&) { return new AcDbPoint(AcGePoint3d(1, 2, 3)); }, 1, true, {1, 2, 3}, {1, 2, 3}, {{1, 2, 3}}},
        {"circle", [](TestDrawing&) { return new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 3); }, 32, true,
         {2, 2, 0}, {8, 8, 0}, {{8, 5, 0}, {5, 8, 0}, {2, 5, 0}, {5, 2, 0}}},
        {"circle facing x",
         [](TestDrawing&) { return new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, 1); }, 32, true,
         {0, -1, -1}, {0, 1, 1}, {}},
        {"arc, a quarter",
         [](TestDrawing&) { return new AcDbArc(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2, 0, kPi / 2); }, 8, true,
         {0, 0, 0}, {2, 2, 0}, {{2, 0, 0}, {0, 2, 0}}},
        {"arc across the zero angle",
         [](TestDrawing&) { return new AcDbArc(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1, 7 * kPi / 4, kPi / 4); }, 8,
         true, {std::sqrt(0.5), -std::sqrt(0.5), 0}, {1, std::sqrt(0.5), 0}, {{1, 0, 0}}},
        {"ellipse",
         [](TestDrawing&) {
             // The minor axis is the major length times the ratio, 4 * 0.5 = 2, which gives the
             // box from (-4, -2) to (4, 2).
             return new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5);
         },
         32, true, {-4, -2, 0}, {4, 2, 0}, {{4, 0, 0}, {0, 2, 0}, {-4, 0, 0}}},
        {"elliptical arc, the upper half",
         [](TestDrawing&) {
             // The parameters run from 0 to pi, half a turn, so 16 lines. The box starts at y = 0:
             // extents must follow the part drawn, not the whole ellipse.
             return new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5, 0, kPi);
         },
         16, true, {-4, 0, 0}, {4, 2, 0}, {{4, 0, 0}, {-4, 0, 0}}},
        {"lightweight polyline, closed",
         [](TestDrawing&) {
             auto* p = new AcDbPolyline();
             p->addVertexAt(0, AcGePoint2d(0, 0));
             p->addVertexAt(1, AcGePoint2d(10, 0));
             p->addVertexAt(2, AcGePoint2d(10, 10));
             // Closing adds the side from (10, 10) back to (0, 0), the third line, without a
             // repeated vertex.
             p->setClosed(true);
             return p;
         },
         3, true, {0, 0, 0}, {10, 10, 0}, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}},
        {"lightweight polyline, a bulge (half circle to the right)",
         [](TestDrawing&) {
             auto* p = new AcDbPolyline();
             // A positive bulge turns counterclockwise, so on the way to the right the arc hangs
             // below the chord and the lowest point is (1, -1).
             p->addVertexAt(0, AcGePoint2d(0, 0), 1.0);
             p->addVertexAt(1, AcGePoint2d(2, 0));
             return p;
         },
         16, true, {0, -1, 0}, {2, 0, 0}, {{0, 0, 0}, {2, 0, 0}}},
        {"lightweight polyline, wide segment",
         [](TestDrawing&) {
             auto* p = new AcDbPolyline();
             // A segment with width is drawn as its outline. A width of 2 puts each side 1 away
             // from the centre line, so the box spans y from -1 to 1 although both vertices lie at
             // y = 0.
             p->addVertexAt(0, AcGePoint2d(0, 0), 0.0, 2.0, 2.0);
             p->addVertexAt(1, AcGePoint2d(10, 0));
             return p;
         },
         4, true, {0, -1, 0}, {10, 1, 0}, {{0, 1, 0}, {10, 1, 0}, {10, -1, 0}, {0, -1, 0}}},
        {"lightweight polyline at an elevation facing x",
         [](TestDrawing&) {
             auto* p = new AcDbPolyline();
             p->addVertexAt(0, AcGePoint2d(0, 0));
             p->addVertexAt(1, AcGePoint2d(1, 0));
             p->setElevation(5);
             p->setNormal(AcGeVector3d::kXAxis);
             return p;
         },
         // The x axis's plane: its x axis is world y (the arbitrary axis rule), elevation along x.
         1, true, {5, 0, 0}, {5, 1, 0}, {{5, 0, 0}, {5, 1, 0}}},
        {"2D polyline with vertices", polyline2d, 16 + 2, true, {0, -1, 0}, {2, 3, 0}, {{2, 3, 0}}},
        {"3D polyline with vertices", polyline3d, 2, true, {0, 0, 0}, {1, 1, 2}, {{1, 0, 1}, {1, 1, 2}}},
        {"spline of degree 1",
         [](TestDrawing&) {
             auto* s = new AcDbSpline();
             // A curve of degree 1 is the polyline through its control points, so the corner at
             // (1, 1) has to be met exactly. Knots: 3 points + 1 + 1 = 5.
             s->setNurbsData(1, false, false, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, {0, 0, 1, 2, 2}, {});
             return s;
         },
         2, true, {0, 0, 0}, {2, 1, 0}, {{1, 1, 0}}},
        {"spline through fit points",
         [](TestDrawing&) {
             auto* s = new AcDbSpline();
             // Points on a line: the cubic through them is that line.
             s->setFitData({{0, 0, 0}, {1, 1, 0}, {2.5, 2.5, 0}, {3, 3, 0}}, 3);
             return s;
         },
         0, true, {0, 0, 0}, {3, 3, 0}, {{0, 0, 0}, {3, 3, 0}}},
        {"text",
         [](TestDrawing&) { return new AcDbText(AcGePoint3d(10, 0, 0), "I", AcDbObjectId::kNull, 3.0); }, 3, true,
         {10.5, 0, 0}, {11.5, 3, 0}, {{11, 3, 0}, {11, 0, 0}}},
        {"text, centred and turned a quarter",
         [](TestDrawing&) {
             // At height 6 the letter is twice the size of the one in the case before. Its top, 6
             // above the baseline, turns to (-6, 0), and the strokes across the stem, 1 to each
             // side, give y from -1 to 1.
             auto* t = new AcDbText(AcGePoint3d(0, 0, 0), "I", AcDbObjectId::kNull, 6.0, kPi / 2);
             t->setHorizontalMode(AcDb::kTextCenter);
             t->setAlignmentPoint(AcGePoint3d(0, 0, 0));
             return t;
         },
         // "I" is 4 units wide: centred, its stem stands at the middle; turned, along y.
         3, true, {-6, -1, 0}, {0, 1, 0}, {{-6, 0, 0}, {0, 0, 0}}},
        {"multiline text, its box",
         [](TestDrawing&) {
             auto* m = new AcDbMText();
             // \P splits the contents into two lines. The box hangs down from the location, and
             // its height of 16 fits 6 for the first line plus a baseline step of 10, five thirds
             // of the text height.
             m->setContents("{\\fArial|b1;A}B\\P\\H2x;C");
             m->setTextHeight(6.0);
             m->setLocation(AcGePoint3d(0, 0, 0));
             return m;
         },
         0, true, {0, -16, 0}, {10, 0, 0}, {}},
        {"solid", [](TestDrawing&) { return new AcDbSolid({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}); }, 4, true,
         {0, 0, 0}, {1, 1, 0}, {{1, 1, 0}}},
        {"solid, a triangle", [](TestDrawing&) { return new AcDbSolid({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}); }, 3,
         true, {0, 0, 0}, {1, 1, 0}, {{0, 1, 0}}},
        {"3D face, one edge hidden",
         [](TestDrawing&) {
             auto* f = new AcDbFace({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1});
             // Hiding an edge takes away its line, 4 - 1 = 3, but not its corners: the box still
             // covers all four points, up to z = 1.
             f->makeEdgeInvisibleAt(1);
             return f;
         },
         3, true, {0, 0, 0}, {1, 1, 1}, {{0, 1, 1}}},
        {"ray", [](TestDrawing&) { return new AcDbRay(AcGePoint3d(1, 1, 0), AcGeVector3d(1, 0, 0)); }, 1, false, {}, {},
         {{1, 1, 0}}},
        {"construction line", [](TestDrawing&) { return new AcDbXline(AcGePoint3d(1, 1, 0), AcGeVector3d(0, 1, 0)); }, 1,
         false, {}, {}, {}},
    };
    return table;
}
}  // namespace

TEST(EntityGraphics, ExtentsAndLinesMatchWhatTheGeometryIs) {
    for (const Case& c : cases()) {
        TestDrawing d;
        AcDbEntity* e = c.make(d);
        // The two polyline builders return an entity that is already in the drawing and open for
        // write. It must be closed, not added again, or the open for read below would fail.
        if (e->objectId().isNull()) d.add(e);
        else e->close();
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(entity, e->objectId(), AcDb::kForRead), Acad::eOk) << c.what;
        std::vector<DrawnLine> lines = drawEntity(entity);
        if (c.lines) {
            EXPECT_EQ(lines.size(), c.lines) << c.what;
        } else {
            EXPECT_FALSE(lines.empty()) << c.what;
        }
        for (const AcGePoint3d& p : c.through)
            EXPECT_TRUE(passesThrough(lines, p)) << c.what << " at " << p.x << "," << p.y << "," << p.z;
        AcDbExtents ext;
        Acad::ErrorStatus es = entity->getGeomExtents(ext);
        if (c.hasExtents) {
            ASSERT_EQ(es, Acad::eOk) << c.what;
            // Extents are compared by distance, so a tiny rounding error passes but a box padded
            // around the geometry does not.
            EXPECT_LT(ext.minPoint().distanceTo(c.min), kTol) << c.what << " min " << ext.minPoint().x << ","
                                                            << ext.minPoint().y << "," << ext.minPoint().z;
            EXPECT_LT(ext.maxPoint().distanceTo(c.max), kTol) << c.what << " max " << ext.maxPoint().x << ","
                                                            << ext.maxPoint().y << "," << ext.maxPoint().z;
        } else {
            EXPECT_EQ(es, Acad::eInvalidExtents) << c.what;
        }
        // Closed before the drawing, which owns the entity, goes out of scope at the end of the
        // round.
        entity->close();
    }
}

// Such values can come in with a damaged drawing. Drawing them must neither fail nor pass on
// coordinates that are not finite.
TEST(EntityGraphics, DegenerateDataDrawsNothingOrWhatIsFinite) {
    TestDrawing d;
    std::vector<AcDbEntity*> made = {
        new AcDbCircle(AcGePoint3d(), AcGeVector3d::kZAxis, 0.0),
        new AcDbArc(AcGePoint3d(kNaN, 0, 0), AcGeVector3d::kZAxis, 1.0, 0, 1),
        new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(std::numeric_limits<double>::infinity(), 0, 0)),
        new AcDbEllipse(AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d(), 0.0),
        new AcDbSpline(),
        new AcDbText(AcGePoint3d(), "", AcDbObjectId::kNull, 1.0),
        new AcDbText(AcGePoint3d(), "X", AcDbObjectId::kNull, kNaN),
        new AcDbPolyline(),
        new AcDbMText(),
    };
    for (AcDbEntity* e : made) {
        AcDbObjectId id = d.add(e);
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
        EXPECT_TRUE(drawEntity(entity).empty()) << entity->isA()->name();
        AcDbExtents ext;
        Acad::ErrorStatus es = entity->getGeomExtents(ext);
        // Either answer will do for an entity with nothing to show: an error status, or a box.
        // Only when a box is claimed does it have to be finite.
        if (es == Acad::eOk) {
            EXPECT_TRUE(std::isfinite(ext.minPoint().x)) << entity->isA()->name();
        }
        entity->close();
    }
    // A spline whose knots do not fit its control points, and a polyline with a point at infinity.
    auto* bad = new AcDbSpline();
    // Two control points of degree 3 would need 2 + 3 + 1 = 6 knots, and there are 2. The setter
    // itself refuses the data, so this spline never enters the drawing and is deleted here.
    EXPECT_EQ(bad->setNurbsData(3, false, false, {{0, 0, 0}, {1, 0, 0}}, {0, 1}, {}), Acad::eInvalidInput);
    delete bad;
    auto* p = new AcDbPolyline();
    p->addVertexAt(0, AcGePoint2d(0, 0));
    p->addVertexAt(1, AcGePoint2d(1, 0));
    // Both segments that touch this vertex, the one from (1, 0) and the one to (3, 0), have to be
    // dropped. That leaves a single line, from (0, 0) to (1, 0).
    p->addVertexAt(2, AcGePoint2d(kNaN, 0), 0.5);
    p->addVertexAt(3, AcGePoint2d(3, 0));
    AcDbObjectId id = d.add(p);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(drawEntity(entity).size(), 1u);
    AcDbExtents ext;
    ASSERT_EQ(entity->getGeomExtents(ext), Acad::eOk);
    // The vertex at x = 3 still counts towards the extents although no line reaches it. Only the
    // vertex that is not finite is left out.
    EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(3, 0, 0)));
    entity->close();
}

TEST(EntityGraphics, TransformsMoveTheGeometry) {
    // The right-hand factor acts first: a quarter turn about the origin, then a shift by 10 in x.
    // The start of the arc, (2, 0), goes to (0, 2) and then to (10, 2); the end, (1, 1), goes to
    // (-1, 1) and then to (9, 1).
    const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)) *
                              AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis);
    AcDbArc arc(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis, 1.0, 0.0, kPi / 2);
    ASSERT_EQ(arc.transformBy(move), Acad::eOk);
    AcGePoint3d start, end;
    arc.getStartPoint(start);
    arc.getEndPoint(end);
    EXPECT_TRUE(start.isEqualTo(AcGePoint3d(10, 2, 0), AcGeTol()));
    EXPECT_NEAR(end.x, 9.0, 1e-12);
    EXPECT_NEAR(end.y, 1.0, 1e-12);
    // A mirror keeps the normal and swaps the ends.
    AcGeMatrix3d mirror;
    // A new matrix is the identity, so this one entry makes it flip x.
    mirror.entry[0][0] = -1.0;
    AcDbArc m(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0, 0.0, kPi / 2);
    ASSERT_EQ(m.transformBy(mirror), Acad::eOk);
    EXPECT_TRUE(m.normal().isEqualTo(AcGeVector3d::kZAxis));
    // The old start at angle 0 lands on pi, while the old end at pi / 2 maps to itself. Arcs run
    // counterclockwise about the normal, so with the normal kept the sweep must now start at pi /
    // 2.
    EXPECT_NEAR(m.startAngle(), kPi / 2, 1e-12);
    EXPECT_NEAR(m.endAngle(), kPi, 1e-12);
    // A circle cannot take a non-uniform scale.
    AcDbCircle c(AcGePoint3d(), AcGeVector3d::kZAxis, 1.0);
    // The result would be an ellipse, which this class cannot hold. The call must refuse without
    // changing anything, so the radius is checked afterwards.
    EXPECT_EQ(c.transformBy(AcGeMatrix3d().setToScaling(AcGeScale3d(2, 1, 1))), Acad::eNotApplicable);
    EXPECT_DOUBLE_EQ(c.radius(), 1.0);
}
