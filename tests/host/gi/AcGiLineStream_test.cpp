/*
 * Checks the stream that turns drawing calls such as circles, arcs, text, shells and polylines
 * into plain world-space lines, fills and push/pop records. A test wraps its drawing calls in a
 * function, a small drawable runs it when the stream draws that drawable, and a recording sink
 * keeps what arrives. The tests then look at the number of lines, their end points or the order of
 * the records. Transforms, clip boundaries, traits and linetypes are set inside the drawing
 * function and act on the calls that follow them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "host/gi/AcGiClipBoundary.h"
#include "host/gi/AcGiDrawable.h"
#include "host/gi/AcGiLineStream.h"
#include "host/gi/AcGiStrokeFont.h"
#include "host/gi/AcGiSubEntityTraits.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Line {
    AcGePoint3d a, b;
};

// Keeps the lines and the push/pop records in order.
class Sink : public AcGiStreamSink {
public:
    std::vector<Line> lines;
    std::vector<std::string> events;
    // Lines are kept apart from the events, so a test can compare the push/pop order without
    // regard to how many lines were drawn in between.
    void wcsLine(const AcGePoint3d& a, const AcGePoint3d& b) override { lines.push_back({a, b}); }
    void pushEnt(const AcGiDrawable*) override { events.push_back("ent"); }
    void popEnt() override { events.push_back("/ent"); }
    void pushColor(int c) override { events.push_back("color " + std::to_string(c)); }
    void popColor() override { events.push_back("/color"); }
    void pushXform(const AcGeMatrix3d&) override { events.push_back("xform"); }
    void popXform() override { events.push_back("/xform"); }
    void pushGsMarker(int m) override { events.push_back("marker " + std::to_string(m)); }
    void popGsMarker() override { events.push_back("/marker"); }
};

// A drawable that runs a function as its graphics.
class Drawing : public AcGiDrawable {
public:
    using Fn = std::function<void(AcGiWorldDraw*)>;
    // The function may hold references to a test's local variables, so the drawable must not be
    // drawn after those are gone.
    explicit Drawing(Fn fn) : m_fn(std::move(fn)) {}
    bool worldDraw(AcGiWorldDraw* wd) override {
        m_fn(wd);
        return true;
    }

private:
    Fn m_fn;
};

// Runs the function once through a stream with its default settings and returns a copy of the
// lines, as the sink ends with this call.
std::vector<Line> draw(const Drawing::Fn& fn) {
    Sink sink;
    AcGiLineStream stream(&sink);
    Drawing d(fn);
    stream.drawEntity(&d);
    return sink.lines;
}

double distanceToCircle(const AcGePoint3d& p, const AcGePoint3d& c, double r) { return std::fabs(p.distanceTo(c) - r); }

// The largest distance between a chord's middle and the circle.
double worstSagitta(const std::vector<Line>& lines, const AcGePoint3d& c, double r) {
    double worst = 0.0;
    for (const Line& l : lines) {
        AcGePoint3d mid((l.a.x + l.b.x) / 2, (l.a.y + l.b.y) / 2, (l.a.z + l.b.z) / 2);
        // The middle of a chord is where it strays furthest from the arc. It lies inside the
        // circle, so the difference is positive there.
        worst = std::max(worst, r - mid.distanceTo(c));
    }
    return worst;
}
}  // namespace

TEST(AcGiLineStream, CircleChordsStayWithinHalfAPercentOfTheRadius) {
    const AcGePoint3d c(1, 2, 0);
    for (double r : {0.001, 1.0, 250.0, 1e6}) {
        auto lines = draw([&](AcGiWorldDraw* wd) { wd->geometry().circle(c, r, AcGeVector3d::kZAxis); });
        // A chord within 0.005 of the radius may span 2 acos(0.995), about 0.2001 radians, and 2
        // pi divided by that is 31.4, rounded up to 32. The radius cancels out, so tiny and huge
        // circles get the same count.
        ASSERT_EQ(lines.size(), 32u) << r;
        // With 32 chords the real deviation is 1 - cos(pi/32), about 0.0048 of the radius. The
        // small factor allows for rounding.
        EXPECT_LE(worstSagitta(lines, c, r), 0.005 * r * (1 + 1e-9)) << r;
        for (const Line& l : lines) EXPECT_LT(distanceToCircle(l.a, c, r), 1e-9 * r);
        EXPECT_TRUE(lines.front().a.isEqualTo(lines.back().b, AcGeTol()));  // closed
    }
}

TEST(AcGiLineStream, ChordToleranceIsASettingButNeverCoarserThanEightPerCircle) {
    Sink sink;
    AcGiLineStream stream(&sink);
    // Half the radius would allow 2 pi / (2 acos(0.5)) = 3 chords, which the lower limit raises to
    // eight.
    stream.setChordTolerance(0.5);
    Drawing circle([](AcGiWorldDraw* wd) { wd->geometry().circle(AcGePoint3d(), 10.0, AcGeVector3d::kZAxis); });
    stream.drawEntity(&circle);
    EXPECT_EQ(sink.lines.size(), 8u);
    // The sink adds to its list, so it has to be emptied before the next count.
    sink.lines.clear();
    stream.setChordTolerance(0.0001);
    stream.drawEntity(&circle);
    EXPECT_EQ(sink.lines.size(), 223u);  // 2 pi / (2 acos(0.9999))
    sink.lines.clear();
    // A fixed deviation in world units: a radius-100 circle within 0.01.
    stream.setMaxDeviation(0.01);
    stream.drawEntity(&circle);
    // The circle drawn has a radius of 10, so the bound is a thousandth of it.
    EXPECT_LE(worstSagitta(sink.lines, AcGePoint3d(), 10.0), 0.01 + 1e-12);
}

TEST(AcGiLineStream, ArcsEndExactlyAndTurnTheWayTheySweep) {
    auto lines = draw([](AcGiWorldDraw* wd) {
        wd->geometry().circularArc(AcGePoint3d(), 2.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kPi / 2);
    });
    // The number of chords goes with the sweep: a quarter turn divided by 0.2001 is 7.85, rounded
    // up to 8.
    ASSERT_EQ(lines.size(), 8u);  // a quarter of 32
    EXPECT_TRUE(lines.front().a.isEqualTo(AcGePoint3d(2, 0, 0)));
    // The cosine of pi/2 is not exactly zero in doubles, so the end is compared with a tolerance
    // near the rounding error.
    EXPECT_NEAR(lines.back().b.x, 0.0, 1e-15);
    EXPECT_NEAR(lines.back().b.y, 2.0, 1e-15);
    auto clockwise = draw([](AcGiWorldDraw* wd) {
        wd->geometry().circularArc(AcGePoint3d(), 2.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, -kPi / 2);
    });
    // A negative sweep about the same normal starts at the same point and goes towards negative y.
    EXPECT_NEAR(clockwise.back().b.y, -2.0, 1e-15);
    // The arc through three points, and three points in a line: just the chord.
    auto through = draw([](AcGiWorldDraw* wd) {
        wd->geometry().circularArc(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(-1, 0, 0));
    });
    // The three points span half a circle, so half of the 32 chords are needed.
    EXPECT_EQ(through.size(), 16u);
    auto straight = draw([](AcGiWorldDraw* wd) {
        wd->geometry().circularArc(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0));
    });
    // No circle passes through three points in a line, so a single line runs from the first to the
    // last and the middle one leaves no corner.
    ASSERT_EQ(straight.size(), 1u);
    EXPECT_TRUE(straight[0].b.isEqualTo(AcGePoint3d(2, 0, 0)));
}

TEST(AcGiLineStream, NurbsOfDegreeOneIsItsControlPolygon) {
    AcGePoint3d control[3] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    // The knot count must be the control points plus the degree plus one, here 3 + 1 + 1. The
    // inner knot 0.5 is where the curve passes the middle control point, so the corner is hit
    // exactly.
    double knots[5] = {0, 0, 0.5, 1, 1};
    auto lines = draw([&](AcGiWorldDraw* wd) { wd->geometry().nurbs(1, knots, 5, control, 3, nullptr); });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].b.isEqualTo(AcGePoint3d(1, 1, 0)));
    EXPECT_TRUE(lines[1].b.isEqualTo(AcGePoint3d(2, 0, 0)));
}

TEST(AcGiLineStream, RationalQuadraticNurbsDrawsACircleQuarter) {
    // The cosine of 45 degrees. As the weight of the corner point it turns the quadratic curve
    // into an exact quarter circle; equal weights would give a parabola.
    const double w = std::sqrt(0.5);
    AcGePoint3d control[3] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    double weights[3] = {1, w, 1};
    double knots[6] = {0, 0, 0, 1, 1, 1};
    auto lines = draw([&](AcGiWorldDraw* wd) { wd->geometry().nurbs(2, knots, 6, control, 3, weights); });
    ASSERT_FALSE(lines.empty());
    for (const Line& l : lines) EXPECT_NEAR(l.a.distanceTo(AcGePoint3d()), 1.0, 1e-12);
    // The parameter of this curve does not run evenly with the angle, so chords may differ in
    // length. The bound is therefore half as large again as for a circle.
    EXPECT_LE(worstSagitta(lines, AcGePoint3d(), 1.0), 0.005 * 1.5);
}

TEST(AcGiLineStream, TextIsDrawnInStrokesScaledToItsHeight) {
    // "I" is three strokes: top bar, stem, bottom bar.
    auto lines = draw([](AcGiWorldDraw* wd) {
        wd->geometry().text(AcGePoint3d(10, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 3.0, 1.0, 0.0, "I");
    });
    // The letter is 6 font units high, so a height of 3 scales by 0.5. The stem at x 2 lands at 10
    // + 1 = 11 and runs from 6 * 0.5 = 3 down to 0.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[1].a.isEqualTo(AcGePoint3d(11, 3, 0)));  // the stem from the top, at x 2 of 6 units
    EXPECT_TRUE(lines[1].b.isEqualTo(AcGePoint3d(11, 0, 0)));
    // Every printable character has strokes except the space; others are boxes.
    const AcGiStrokeFont& font = AcGiStrokeFont::instance();
    for (char32_t c = 0x21; c <= 0x7E; ++c) {
        const AcGiStrokeFont::Stroke* strokes = nullptr;
        std::uint32_t n = 0;
        ASSERT_TRUE(font.glyph(c, strokes, n));
        // A glyph may be found and still have no strokes, so the count is checked apart from the
        // return value.
        EXPECT_GT(n, 0u) << char(c);
    }
    auto box = draw([](AcGiWorldDraw* wd) {
        wd->geometry().text(AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 6.0, 1.0, 0.0, "\xE4\xB8\xAD");
    });
    // The three bytes are one UTF-8 character. A single box of four lines shows that they were
    // read together.
    EXPECT_EQ(box.size(), 4u);
    // The first two letters each advance by 6 units and the last adds just its own width of 4.
    // Divided by the height of 6, that is the width of text of height one.
    EXPECT_DOUBLE_EQ(AcGiStrokeFont::textWidth("ABC"), (2 * 6.0 + 4.0) / 6.0);
}

TEST(AcGiLineStream, PushesAndPopsAroundAnEntityBalance) {
    Sink sink;
    AcGiLineStream stream(&sink);
    Drawing inner([](AcGiWorldDraw* wd) {
        wd->subEntityTraits().setColor(3);
        wd->subEntityTraits().setColor(4);  // replaces the 3, on top of what the drawable set
        wd->subEntityTraits().setSelectionMarker(7);
        AcGePoint3d p[2] = {{0, 0, 0}, {1, 0, 0}};
        wd->geometry().polyline(2, p);
        wd->geometry().pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0)));  // never popped
    });
    Drawing outer([&](AcGiWorldDraw* wd) { wd->geometry().draw(&inner); });
    stream.drawEntity(&outer);
    // A trait is pushed as soon as it is set, and setting it again pops the old value first. When
    // the drawable returns, the stream closes what was left open: the traits first, then the
    // transform, although the transform was pushed last, and finally the entity itself.
    std::vector<std::string> expected = {"ent",    "ent",     "color 3", "/color", "color 4", "marker 7",
                                         "xform",  "/marker", "/color",  "/xform", "/ent",    "/ent"};
    EXPECT_EQ(sink.events, expected);
    // Plain drawing: lines only.
    sink.events.clear();
    // Plain drawing leaves out the entity records as well as the traits and transforms.
    stream.drawEntity(&outer, AcGiLineStream::kDrawPlain);
    EXPECT_TRUE(sink.events.empty());
}

TEST(AcGiLineStream, ModelTransformsApplyToLinesNested) {
    auto lines = draw([](AcGiWorldDraw* wd) {
        AcGiWorldGeometry& g = wd->geometry();
        g.pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
        // The transform pushed last acts first: x 1 is scaled to 2 and then moved to 12. The other
        // way round it would end at 22.
        g.pushModelTransform(AcGeMatrix3d::scaling(2.0));
        AcGePoint3d p[2] = {{1, 1, 0}, {2, 1, 0}};
        g.polyline(2, p);
        g.popModelTransform();
        // With the scaling popped, the translation still holds, and x 1 moves to 11.
        g.polyline(2, p);
        g.popModelTransform();
        g.worldLine(p);  // world coordinates, not transformed
    });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].a.isEqualTo(AcGePoint3d(12, 2, 0)));
    EXPECT_TRUE(lines[1].a.isEqualTo(AcGePoint3d(11, 1, 0)));
    EXPECT_TRUE(lines[2].a.isEqualTo(AcGePoint3d(1, 1, 0)));
}

TEST(AcGiLineStream, ClipBoundaryKeepsWhatIsInside) {
    auto lines = draw([](AcGiWorldDraw* wd) {
        AcGiClipBoundary clip;
        clip.points = {{0, 0}, {10, 10}};  // a rectangle by two corners
        wd->geometry().pushClipBoundary(&clip);
        AcGePoint3d across[2] = {{-5, 5, 0}, {15, 5, 0}};
        wd->geometry().polyline(2, across);
        // Runs wholly below the rectangle. It is dropped while the boundary is set and drawn in
        // full after the pop, which makes it the second line kept.
        AcGePoint3d outside[2] = {{-5, -5, 0}, {-1, -5, 0}};
        wd->geometry().polyline(2, outside);
        wd->geometry().popClipBoundary();
        wd->geometry().polyline(2, outside);
    });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].a.isEqualTo(AcGePoint3d(0, 5, 0)));
    EXPECT_TRUE(lines[0].b.isEqualTo(AcGePoint3d(10, 5, 0)));
    EXPECT_TRUE(lines[1].a.isEqualTo(AcGePoint3d(-5, -5, 0)));
    // A concave boundary cuts a line into the pieces inside.
    auto pieces = draw([](AcGiWorldDraw* wd) {
        AcGiClipBoundary clip;
        // A U shape with arms at x 0 to 4 and 6 to 10, and a notch between them above y 2. A line
        // at y 5 crosses both arms, so the part over the notch has to go.
        clip.points = {{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, 2}, {4, 2}, {4, 10}, {0, 10}};
        wd->geometry().pushClipBoundary(&clip);
        AcGePoint3d across[2] = {{-1, 5, 0}, {11, 5, 0}};
        wd->geometry().polyline(2, across);
    });
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(pieces[0].b.x, 4.0, 1e-12);
    EXPECT_NEAR(pieces[1].a.x, 6.0, 1e-12);
}

TEST(AcGiLineStream, DegenerateInputDrawsNothingOrWhatIsFinite) {
    const AcGePoint3d o;
    auto none = draw([&](AcGiWorldDraw* wd) {
        AcGiWorldGeometry& g = wd->geometry();
        g.circle(o, 0.0, AcGeVector3d::kZAxis);
        g.circle(o, -1.0, AcGeVector3d::kZAxis);
        g.circle(o, kNaN, AcGeVector3d::kZAxis);
        g.circle(AcGePoint3d(kNaN, 0, 0), 1.0, AcGeVector3d::kZAxis);
        g.circle(o, std::numeric_limits<double>::infinity(), AcGeVector3d::kZAxis);
        g.circularArc(o, 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kNaN);
        g.ellipticalArc(o, AcGeVector3d(), AcGeVector3d(), 0, 1);
        g.text(o, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kNaN, 1, 0, "A");
        g.text(o, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1, 1, 0, nullptr);
        // Two equal points give the infinite line no direction.
        g.xline(o, o);
        // Four knots are the right number for two control points of degree one, so the falling
        // value is the sole reason to refuse the curve.
        double badKnots[4] = {0, 1, 0.5, 1};  // decreasing
        AcGePoint3d control[2] = {{0, 0, 0}, {1, 0, 0}};
        g.nurbs(1, badKnots, 4, control, 2, nullptr);
        g.nurbs(3, nullptr, 0, nullptr, 0, nullptr);
        // The face announces five corners but two indices follow. It must be dropped before
        // anything past the list is read.
        std::int32_t faces[3] = {5, 0, 1};  // runs past the list
        g.shell(2, control, 3, faces);
    });
    // One check covers the calls above, as a line from any of them would make the list non-empty.
    EXPECT_TRUE(none.empty());
    // A polyline through a point that is not finite keeps its finite lines.
    auto some = draw([](AcGiWorldDraw* wd) {
        AcGePoint3d p[4] = {{0, 0, 0}, {1, 0, 0}, {kNaN, 0, 0}, {3, 0, 0}};
        wd->geometry().polyline(4, p);
    });
    // The lines to and from the bad point both go, and the gap is not bridged from x 1 to x 3.
    ASSERT_EQ(some.size(), 1u);
    // A huge sweep is one turn.
    auto turn = draw([](AcGiWorldDraw* wd) {
        wd->geometry().circularArc(AcGePoint3d(), 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1e300);
    });
    // Were the sweep not limited to one turn, the number of chords would grow with it without
    // bound.
    EXPECT_EQ(turn.size(), 32u);
}

TEST(AcGiLineStream, ADrawableBeingDrawnIsNotDrawnAgain) {
    Sink sink;
    AcGiLineStream stream(&sink);
    int calls = 0;
    // The function needs the address of the drawable it belongs to, which does not exist yet. It
    // captures this pointer by reference, and the pointer is set before drawing starts.
    Drawing* self = nullptr;
    Drawing recursive([&](AcGiWorldDraw* wd) {
        ++calls;
        AcGePoint3d p[2] = {{0, 0, 0}, {1, 0, 0}};
        wd->geometry().polyline(2, p);
        wd->geometry().draw(self);
    });
    self = &recursive;
    EXPECT_TRUE(stream.drawEntity(&recursive));
    // The nested draw() comes back without running the function a second time; otherwise the
    // recursion would never end.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sink.lines.size(), 1u);
}

namespace {
// Keeps the fills as their loops' sizes and corners.
class FillSink : public AcGiStreamSink {
public:
    // The corners of the loops lie end to end in one list, and the sizes tell where each loop
    // stops. The outer loop comes first and its holes follow.
    struct Area {
        std::vector<std::uint32_t> loops;
        std::vector<AcGePoint3d> points;
    };
    std::vector<Area> areas;
    std::size_t lines = 0;
    void wcsLine(const AcGePoint3d&, const AcGePoint3d&) override { ++lines; }
    // No point count is passed, so it is worked out from the loop sizes before the points are
    // copied.
    void wcsFill(const AcGePoint3d* p, const std::uint32_t* sizes, std::uint32_t count) override {
        Area a;
        a.loops.assign(sizes, sizes + count);
        std::size_t total = 0;
        for (std::uint32_t s : a.loops) total += s;
        a.points.assign(p, p + total);
        areas.push_back(std::move(a));
    }
};

// Returns the whole sink, because the tests need the number of outline lines beside the areas.
FillSink fills(const Drawing::Fn& fn) {
    FillSink sink;
    AcGiLineStream stream(&sink);
    Drawing d(fn);
    stream.drawEntity(&d);
    return sink;
}
}  // namespace

TEST(AcGiLineStream, FilledAreasComeWithTheirOutlinesHolesIncluded) {
    const AcGePoint3d square[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    // Not filled: the outline only.
    FillSink plain = fills([&](AcGiWorldDraw* wd) { wd->geometry().polygon(4, square); });
    EXPECT_TRUE(plain.areas.empty());
    EXPECT_EQ(plain.lines, 4u);

    FillSink moved = fills([&](AcGiWorldDraw* wd) {
        wd->subEntityTraits().setFillType(kAcGiFillAlways);
        AcGeMatrix3d m;
        m.setToTranslation(AcGeVector3d(100, 0, 0));
        wd->geometry().pushModelTransform(m);
        wd->geometry().polygon(4, square);
    });
    ASSERT_EQ(moved.areas.size(), 1u);
    // Filling does not replace the outline: the four sides still arrive as lines.
    EXPECT_EQ(moved.lines, 4u);
    // The fill goes through the model transform like the lines do, so corner (10, 10) arrives at
    // (110, 10).
    EXPECT_TRUE(moved.areas[0].points[2].isEqualTo(AcGePoint3d(110, 10, 0)));

    // A shell: each face with a positive count an area, the negative ones after it its holes.
    const AcGePoint3d points[12] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {4, 4, 0}, {6, 4, 0},
                                    {6, 6, 0}, {4, 6, 0},  {20, 0, 0}, {30, 0, 0}, {30, 10, 0}, {20, 10, 0}};
    // Read in turn: a square of four corners, its hole with count -4, a second square, and a hole
    // with count -3 whose index 99 lies beyond the twelve points.
    const std::int32_t faces[] = {4, 0, 1, 2, 3, -4, 4, 5, 6, 7, 4, 8, 9, 10, 11, -3, 0, 1, 99};
    FillSink shell = fills([&](AcGiWorldDraw* wd) {
        wd->subEntityTraits().setFillType(kAcGiFillAlways);
        wd->geometry().shell(12, points, sizeof faces / sizeof faces[0], faces);
    });
    // The bad hole costs the second square nothing but that hole.
    ASSERT_EQ(shell.areas.size(), 2u);
    EXPECT_EQ(shell.areas[0].loops, (std::vector<std::uint32_t>{4, 4}));
    EXPECT_EQ(shell.areas[1].loops, (std::vector<std::uint32_t>{4}));  // its bad hole left out

    // Cut to a clip boundary.
    FillSink clipped = fills([&](AcGiWorldDraw* wd) {
        AcGiClipBoundary clip;
        clip.points = {{5, -5}, {20, 20}};
        wd->geometry().pushClipBoundary(&clip);
        wd->subEntityTraits().setFillType(kAcGiFillAlways);
        wd->geometry().polygon(4, square);
    });
    ASSERT_EQ(clipped.areas.size(), 1u);
    // The square reaches from x 0 to 10 and the boundary starts at x 5, so no corner of the cut
    // area may lie left of that, apart from rounding.
    for (const AcGePoint3d& p : clipped.areas[0].points) EXPECT_GE(p.x, 5.0 - 1e-9);
}

namespace {
// Answers for one dashed linetype, id 42, with $LTSCALE 2.
class DashedContext : public AcGiContext {
public:
    bool layerTraits(AcDbObjectId, AcGiLayerTraits&) override { return false; }
    LinetypeKind linetypeKind(AcDbObjectId) override { return kOtherLinetype; }
    bool linetypeDashes(AcDbObjectId id, std::vector<double>& lengths) override {
        // Emptied first, so an unknown id does not leave an earlier pattern in the caller's list.
        lengths.clear();
        if (id != AcDbObjectId::fromValue(42)) return false;
        lengths = {1.0, -0.5};
        return true;
    }
    double linetypeScale() override { return 2.0; }
};
}  // namespace

TEST(AcGiLineStream, LinetypesCutLinesIntoDashesWhenAsked) {
    DashedContext context;
    for (bool runsOn : {false, true}) {
        Drawing d([runsOn](AcGiWorldDraw* wd) {
            wd->subEntityTraits().setLineType(AcDbObjectId::fromValue(42));
            // The entity's 0.5 and the context's 2.0 multiply to 1, so the dash of 1 and the gap
            // of 0.5 apply as they are.
            wd->subEntityTraits().setLineTypeScale(0.5);
            wd->subEntityTraits().setLinetypeRunsOn(runsOn);
            const AcGePoint3d corner[3] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}};
            wd->geometry().polyline(3, corner);
            wd->geometry().text(AcGePoint3d(0, 10, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 1.0, 0.0, "I");
        });
        Sink plain;
        AcGiLineStream solid(&plain, &context);
        solid.drawEntity(&d);
        // Two of the solid lines are the sides of the polyline and the rest are strokes of the
        // letter. The dashed run must add this same number, unchanged.
        std::size_t textLines = plain.lines.size() - 2;  // without the flag: as before

        Sink dashed;
        AcGiLineStream stream(&dashed, &context);
        stream.drawEntity(&d, AcGiLineStream::kDrawWithTraits | AcGiLineStream::kDrawLinetypes);
        // One dash and one gap, 1 + 0.5, after both scales are applied.
        EXPECT_DOUBLE_EQ(stream.shortestDashPeriod(), 1.5);
        // Dash 1, gap 0.5 (0.5 x 2 the linetype's): 0-1, 1.5-2.5, 3-4 along the first side. Round the
        // corner the pattern starts again, or runs on with its gap: 0.5-1.5, 2-3, 3.5-4. Text is not dashed.
        ASSERT_EQ(dashed.lines.size(), 6u + textLines) << runsOn;
        EXPECT_NEAR(dashed.lines[1].a.x, 1.5, 1e-12);
        EXPECT_NEAR(dashed.lines[2].b.x, 4.0, 1e-12);
        // The first side of length 4 holds two periods of 1.5 and one more whole dash, so the dash
        // is used up exactly at the corner. When the pattern runs on, the second side therefore
        // opens with the gap of 0.5.
        EXPECT_NEAR(dashed.lines[3].a.y, runsOn ? 0.5 : 0.0, 1e-12);
        EXPECT_NEAR(dashed.lines[5].a.y, runsOn ? 3.5 : 3.0, 1e-12);
        EXPECT_NEAR(dashed.lines[5].b.y, 4.0, 1e-12);
    }
}
