/*
 * Reads, writes, transforms and draws a hatch, whose loops, seeds and pattern lines are 2D data in
 * the plane given by normal and elevation. DXF input is gathered into a tag list that parse walks
 * with a Cursor, while DWG input and output share the one template fileFields. For drawing,
 * subWorldDraw has outlines turn the loops into closed point lists, then fills them as one shell
 * or with pattern dashes, and falls back to drawBoundaries. Angles stay in degrees in the fields
 * and become radians through ccwAngles or kDegree. Tags put aside in m_later are written back as
 * read, and gradient decodes them on demand.
 */
#include "host/db/entities/AcDbHatch.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/db/entities/AcDbHatchPattern.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/gi/AcGiSplineEvaluator.h"
#include "host/gi/AcGiSubEntityTraits.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbHatch, AcDbEntity, "HATCH")

namespace {
// Radians in one degree: multiply a filed angle by it before any trigonometry, divide by it before
// storing one.
constexpr double kDegree = AcDbPlanar::kPi / 180.0;
// Upper bound, 16777216, for item counts taken from a file, so that a damaged count cannot ask for
// an absurd number of items.
constexpr std::uint32_t kMaxItems = 1u << 24;

// The counterclockwise angles (radians) of an arc or ellipse edge: files keep
// clockwise ones as their complements, ends swapped.
void ccwAngles(const AcDbHatch::Edge& e, double& start, double& end) {
    if (e.ccw) {
        start = e.startAngle * kDegree;
        end = e.endAngle * kDegree;
    } else {
        // A clockwise edge filed as 30 to 90 degrees gives 270 to 330 here: 360 - 90 and 360 - 30.
        // The ends change places so that start to end still runs counterclockwise.
        start = (360.0 - e.endAngle) * kDegree;
        end = (360.0 - e.startAngle) * kDegree;
    }
}

// The inverse of ccwAngles, steered by the same ccw flag, which must therefore not change between
// the two calls. For a clockwise edge, 270 and 330 degrees go back to 30 and 90.
void storeCcwAngles(AcDbHatch::Edge& e, double start, double end) {
    double s = start / kDegree, t = end / kDegree;
    if (e.ccw) {
        e.startAngle = s;
        e.endAngle = t;
    } else {
        e.startAngle = 360.0 - t;
        e.endAngle = 360.0 - s;
    }
}

// The counterclockwise sweep between two angles in radians. Ends a whole turn apart, such as 0 and
// 360 degrees, name the same direction, so they are recognised first and reported as a full turn
// instead of being left to the general calculation. A difference of minus one turn counts as a
// full turn too.
double sweepOf(double start, double end) {
    double s = end - start;
    if (std::fabs(std::fabs(s) - AcDbPlanar::kTwoPi) < 1e-12) return AcDbPlanar::kTwoPi;
    return AcDbPlanar::sweep(start, end);
}

// Reads the tags of the hatch section one after the other.
class Cursor {
public:
    // Keeps a reference to the list, so the list must outlive the cursor.
    explicit Cursor(const AcDbTagList& tags) : m_tags(tags) {}
    bool done() const { return m_next >= m_tags.size(); }
    // Neither peek nor the plain take checks for the end; ask done first.
    AcDbTagList::Tag peek() const { return m_tags.at(m_next); }
    AcDbTagList::Tag take() { return m_tags.at(m_next++); }
    // The next tag when it has this code.
    bool take(int code, AcDbTagList::Tag& tag) {
        // At the end or before another code, neither the position nor the caller's tag changes.
        // That is what makes a field optional in parse: a missing one keeps its default and the
        // next take tries the same tag again.
        if (done() || m_tags.at(m_next).code != code) return false;
        tag = m_tags.at(m_next++);
        return true;
    }
    std::size_t position() const { return m_next; }
    // Goes back to a position noted earlier, for a tag that turns out to belong to an outer
    // reader.
    void seek(std::size_t position) { m_next = position; }

private:
    const AcDbTagList& m_tags;
    std::size_t m_next = 0;
};

// Codes that follow an edge of unknown type rather than belong to it: the
// next edge, the loop's source count, the next loop, what follows the loops.
bool endsUnknownEdge(int code) {
    // An unknown edge followed by the codes 10, 40 and 72 keeps the 10 and the 40 and ends before
    // the 72, which starts the next edge.
    return code == 72 || code == 97 || code == 92 || code == 75 || code == 76 || code == 98;
}

// Drops z: boundary points have two coordinates, and at puts the hatch's elevation back when they
// are drawn.
AcGePoint2d point2(const AcDbTagList::Tag& t) { return AcGePoint2d(t.point.x, t.point.y); }
AcGePoint3d at(const AcGePoint2d& p, double z) { return AcGePoint3d(p.x, p.y, z); }

// Limit handed to the pattern when it is drawn, since a fine pattern over a large area could
// otherwise yield an enormous number of dashes.
constexpr std::size_t kMaxPatternDashes = 200000;

// Chords of an arc within the drawing's deviation, else within 0.5 % of its radius.
int arcSteps(AcGiWorldDraw* wd, double radius, double sweep) {
    double deviation = wd->deviation(kAcGiMaxDevForCurve, AcGePoint3d::kOrigin);
    // The deviation as a share of the radius. A chord spanning the angle a lies at most radius *
    // (1 - cos(a / 2)) from its arc, which solved for a gives the step below.
    double fraction = deviation > 0.0 && radius > 0.0 ? deviation / radius : 0.005;
    // The upper bound holds the step just under 45 degrees, so a full circle never gets fewer than
    // 9 chords however coarse the view. The lower bound keeps the step above zero for the
    // division. With the default of 0.005 the step is about 0.2 radians and a full circle takes 32
    // chords.
    fraction = std::clamp(fraction, 1e-7, 0.0761);
    double step = 2.0 * std::acos(1.0 - fraction);
    double n = std::ceil(std::fabs(sweep) / step);
    // At least one chord, because addArc divides by the step count, and at most 4096, which bounds
    // the points for a tiny deviation.
    return static_cast<int>(std::clamp(n, 1.0, 4096.0));
}

// Appends steps + 1 points, both ends included, at equal parameter steps on centre + major *
// cos(t) + minor * sin(t). Perpendicular axes of equal length give a circle, others an ellipse. A
// negative sweep runs clockwise.
void addArc(std::vector<AcGePoint2d>& out, const AcGePoint2d& c, const AcGeVector2d& major, const AcGeVector2d& minor,
            double start, double sweep, int steps) {
    for (int i = 0; i <= steps; ++i) {
        double t = start + sweep * i / steps;
        out.push_back(AcGePoint2d(c.x + major.x * std::cos(t) + minor.x * std::sin(t),
                                  c.y + major.y * std::cos(t) + minor.y * std::sin(t)));
    }
}

// Whether p lies inside the closed outline (even-odd).
bool inside(const std::vector<AcGePoint2d>& poly, const AcGePoint2d& p) {
    bool in = false;
    // Counts the edges crossed by a ray from p towards greater x; each crossing flips the answer.
    // The test on y comes first and admits only edges whose ends lie on different sides of the
    // ray, so the division that follows never has a zero divisor. j trails i by one and starts at
    // the last point, which closes the outline; poly must not be empty.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    return in;
}
}  // namespace

AcDbHatch::AcDbHatch() = default;

// Moves the whole hatch along its normal, since the loops hold no z of their own.
Acad::ErrorStatus AcDbHatch::setElevation(double elevation) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_elevation = elevation;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setNormal(const AcGeVector3d& normal) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Only the normal changes. Loop points, seeds and pattern lines keep their plane coordinates,
    // so the hatch takes another place in the world; transformBy is the way to move it with its
    // geometry converted.
    storeNormal(AcDbPlanar::unitNormal(normal));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPattern(HatchPatternType type, const char* name) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // A null or empty name is refused before any field is touched.
    if (!name || !*name) return Acad::eInvalidInput;
    m_patternType = static_cast<Adesk::Int16>(type);
    m_patternName = name;
    // The name alone decides between solid and pattern fill, whatever the type and in any letter
    // case: "solid" sets the flag, and any other name clears it.
    m_solidFill = strcasecmp(name, "SOLID") == 0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setHatchStyle(HatchStyle style) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_style = static_cast<Adesk::Int16>(style);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::appendLoop(const Loop& loop) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // The loop is taken as it is. Whether it encloses an area shows only on drawing, where
    // outlines leaves out a loop of fewer than three distinct points.
    m_loops.push_back(loop);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::removeLoopAt(int index) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (index < 0 || index >= numLoops()) return Acad::eInvalidIndex;
    // Later loops move down: after removing loop 1 of three, the former loop 2 is loop 1. Remove
    // from the highest index when taking out several.
    m_loops.erase(m_loops.begin() + index);
    return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Graphics

void AcDbHatch::drawBoundaries(AcGiWorldDraw* wd) const {
    AcGeVector3d n = AcDbPlanar::unitNormal(normal());
    // An elevation that is not finite is drawn at 0, while the field keeps its value.
    const double z = std::isfinite(m_elevation) ? m_elevation : 0.0;
    AcGiWorldGeometry& g = wd->geometry();
    for (const Loop& loop : m_loops) {
        // Checked before the transform is pushed, so leaving here keeps pushes and pops in
        // balance.
        if (wd->regenAbort()) break;
        if (loop.isPolyline()) {
            // The normal and elevation go to the polyline drawing as arguments, so this path skips
            // the push below; pushing as well would apply the plane twice.
            AcDbPlineDrawing::draw(wd, loop.vertices.data(), loop.vertices.size(), loop.closed, z, n);
            continue;
        }
        g.pushModelTransform(n);
        for (const Edge& e : loop.edges) {
            switch (e.type) {
                case kLine: {
                    AcGePoint3d p[2] = {at(e.start, z), at(e.end, z)};
                    g.polyline(2, p);
                    break;
                }
                case kCirArc: {
                    double s = 0, t = 0;
                    ccwAngles(e, s, t);
                    // A full or partial arc looks the same from either end, so the clockwise case
                    // needs no turning round here, unlike in outlines.
                    g.circularArc(at(e.center, z), e.radius, AcGeVector3d::kZAxis,
                                  AcGeVector3d(std::cos(s), std::sin(s), 0.0), sweepOf(s, t));
                    break;
                }
                case kEllArc: {
                    double s = 0, t = 0;
                    ccwAngles(e, s, t);
                    AcGeVector3d major(e.majorAxis.x, e.majorAxis.y, 0.0);
                    // The major axis turned by 90 degrees and scaled by e.radius, which for an
                    // ellipse is the ratio of the axes and not a length. A major axis of (4, 0)
                    // with ratio 0.5 gives a minor axis of (0, 2).
                    AcGeVector3d minor(-e.majorAxis.y * e.radius, e.majorAxis.x * e.radius, 0.0);
                    g.ellipticalArc(at(e.center, z), major, minor, s, s + sweepOf(s, t));
                    break;
                }
                case kSpline: {
                    std::vector<AcGePoint3d> control;
                    for (const AcGePoint2d& p : e.controlPoints) control.push_back(at(p, z));
                    // Copies, because the interpolation below replaces both knots and control
                    // points, and this method must leave the edge alone.
                    std::vector<double> knots = e.knots;
                    int degree = e.degree;
                    AcGiSplineEvaluator check;
                    // Weights count only when the edge is rational and has exactly one for each
                    // control point; otherwise the curve is drawn unweighted rather than reading
                    // past the end of a short list.
                    const double* w = (e.rational && e.weights.size() == control.size()) ? e.weights.data() : nullptr;
                    // The evaluator serves as a check here: when it refuses the degree, knots and
                    // control points, the curve is rebuilt from the fit points.
                    if (!check.set(degree, knots.data(), static_cast<std::uint32_t>(knots.size()), control.data(),
                                   static_cast<std::uint32_t>(control.size()), w)) {
                        std::vector<AcGePoint3d> fit;
                        for (const AcGePoint2d& p : e.fitPoints) fit.push_back(at(p, z));
                        // The weights belong to the control points being replaced.
                        w = nullptr;
                        if (!AcGiSplineEvaluator::interpolate(fit.data(), static_cast<std::uint32_t>(fit.size()), degree,
                                                              knots, control))
                            break;
                        // A curve's degree must stay below its number of control points: with 2 of
                        // them, degree 3 becomes 1.
                        degree = std::min<int>(degree, static_cast<int>(control.size()) - 1);
                    }
                    g.nurbs(degree, knots.data(), static_cast<std::uint32_t>(knots.size()), control.data(),
                            static_cast<std::uint32_t>(control.size()), w);
                    break;
                }
            }
        }
        g.popModelTransform();
    }
}

// The loops as closed outlines in the hatch's plane, chords within the
// drawing's deviation; by the hatch style, only the outermost loops
// (ignore) or those and the loops right inside them (outer).
std::vector<std::vector<AcGePoint2d>> AcDbHatch::outlines(AcGiWorldDraw* wd) const {
    std::vector<std::vector<AcGePoint2d>> result;
    for (const Loop& loop : m_loops) {
        std::vector<AcGePoint2d> out;
        if (loop.isPolyline()) {
            const std::size_t n = loop.vertices.size();
            for (std::size_t i = 0; i < n; ++i) {
                const AcDbPlineVertex& v = loop.vertices[i];
                out.push_back(v.point);
                // An open polyline has no segment after its last vertex. In a closed one that
                // segment leads back to vertex 0, through the modulo below.
                if (i + 1 == n && !loop.closed) break;
                AcGePoint2d center;
                double radius = 0, start = 0, sweep = 0;
                const AcGePoint2d& next = loop.vertices[(i + 1) % n].point;
                if (loop.hasBulges && AcDbPlineDrawing::arcOf(v.point, next, v.bulge, center, radius, start, sweep)) {
                    std::vector<AcGePoint2d> arc;
                    addArc(arc, center, AcGeVector2d(radius, 0), AcGeVector2d(0, radius), start, sweep,
                           arcSteps(wd, radius, sweep));
                    // Both ends of the arc are left out: the first is the vertex just added, the
                    // last is the next vertex, added on its own turn or already there as the
                    // outline's first point. Even a single chord yields two points, so the range
                    // is valid and then empty.
                    out.insert(out.end(), arc.begin() + 1, arc.end() - 1);
                }
            }
        } else {
            for (const Edge& e : loop.edges) {
                switch (e.type) {
                    case kLine:
                        // Both ends are added although the next edge normally starts where this
                        // one stops; the repeated corner goes in the clean-up below.
                        out.push_back(e.start);
                        out.push_back(e.end);
                        break;
                    case kCirArc: {
                        double s = 0, t = 0;
                        ccwAngles(e, s, t);
                        double sweep = sweepOf(s, t);
                        if (!e.ccw) {
                            // Drawn clockwise, from the filed start.
                            s = s + sweep;
                            sweep = -sweep;
                        }
                        addArc(out, e.center, AcGeVector2d(e.radius, 0), AcGeVector2d(0, e.radius), s, sweep,
                               arcSteps(wd, e.radius, sweep));
                        break;
                    }
                    case kEllArc: {
                        double s = 0, t = 0;
                        ccwAngles(e, s, t);
                        double sweep = sweepOf(s, t);
                        // The points must follow the edge's own direction to join its neighbours.
                        // Filed clockwise from 30 to 90 degrees, the edge is 270 to 330
                        // counterclockwise; starting at 330 with a sweep of -60 begins at -30,
                        // which is the filed start measured clockwise.
                        if (!e.ccw) {
                            s = s + sweep;
                            sweep = -sweep;
                        }
                        AcGeVector2d minor(-e.majorAxis.y * e.radius, e.majorAxis.x * e.radius);
                        // The major axis length stands in for the radius. With a ratio of at most
                        // 1 the ellipse is a circle of that radius squeezed in one direction, so
                        // its chords stay at least as close to the curve.
                        addArc(out, e.center, e.majorAxis, minor, s, sweep, arcSteps(wd, e.majorAxis.length(), sweep));
                        break;
                    }
                    case kSpline: {
                        std::vector<AcGePoint3d> control, points;
                        for (const AcGePoint2d& p : e.controlPoints) control.push_back(at(p, 0.0));
                        std::vector<double> knots = e.knots;
                        int degree = e.degree;
                        AcGiSplineEvaluator spline;
                        // The same choice of curve as in drawBoundaries: control points with their
                        // weights if usable, else a curve through the fit points, else nothing for
                        // this edge. Keep the two in step, or fill and outline would follow
                        // different curves.
                        const double* w =
                            (e.rational && e.weights.size() == control.size()) ? e.weights.data() : nullptr;
                        if (!spline.set(degree, knots.data(), static_cast<std::uint32_t>(knots.size()), control.data(),
                                        static_cast<std::uint32_t>(control.size()), w)) {
                            std::vector<AcGePoint3d> fit;
                            for (const AcGePoint2d& p : e.fitPoints) fit.push_back(at(p, 0.0));
                            if (!AcGiSplineEvaluator::interpolate(fit.data(), static_cast<std::uint32_t>(fit.size()),
                                                                  degree, knots, control))
                                break;
                            degree = std::min<int>(degree, static_cast<int>(control.size()) - 1);
                            if (!spline.set(degree, knots.data(), static_cast<std::uint32_t>(knots.size()),
                                            control.data(), static_cast<std::uint32_t>(control.size()), nullptr))
                                break;
                        }
                        double size = 0.0;
                        // The greatest distance from the first control point, a rough size of the
                        // curve. Without a deviation from the view the samples stay within 0.25 %
                        // of it, so a size of 400 allows 1.0; the floor of 1e-9 keeps the
                        // tolerance above zero when all points coincide.
                        for (const AcGePoint3d& p : control) size = std::max(size, p.distanceTo(control.front()));
                        double deviation = wd->deviation(kAcGiMaxDevForCurve, AcGePoint3d::kOrigin);
                        spline.sample(deviation > 0.0 ? deviation : std::max(size * 0.0025, 1e-9), points);
                        for (const AcGePoint3d& p : points) out.push_back(AcGePoint2d(p.x, p.y));
                        break;
                    }
                }
            }
        }
        // Corners repeated where edges meet add nothing.
        std::vector<AcGePoint2d> clean;
        for (const AcGePoint2d& p : out) {
            // Points that are not finite would spoil the crossing tests and the fill, so they are
            // skipped one by one while the rest of the loop stays.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
            // Exact comparison: only identical neighbours merge, and corners that differ by
            // rounding both stay.
            if (clean.empty() || !(clean.back().x == p.x && clean.back().y == p.y)) clean.push_back(p);
        }
        // The outlines are closed implicitly, so a last point equal to the first is dropped.
        if (clean.size() > 1 && clean.front().x == clean.back().x && clean.front().y == clean.back().y) clean.pop_back();
        // Fewer than three points enclose no area. A loop left out here shifts those after it, so
        // an index into the result is not an index into m_loops.
        if (clean.size() >= 3) result.push_back(std::move(clean));
    }
    // The normal style keeps all outlines and leaves it to the fill to alternate between them. A
    // single outline has nothing to lie in.
    if (m_style == kNormal || result.size() < 2) return result;
    // How many other loops each lies in.
    std::vector<int> depth(result.size(), 0);
    // One point stands for its whole outline, which holds as long as loops do not cross. All
    // depths must be known before the second pass starts moving outlines out of result, because
    // inside reads them.
    for (std::size_t i = 0; i < result.size(); ++i)
        for (std::size_t j = 0; j < result.size(); ++j)
            if (i != j && inside(result[j], result[i].front())) ++depth[i];
    // For three squares nested in one another the depths are 0, 1 and 2: the outer style keeps the
    // first two, the ignore style only the first.
    const int deepest = m_style == kOuter ? 1 : 0;
    std::vector<std::vector<AcGePoint2d>> kept;
    for (std::size_t i = 0; i < result.size(); ++i)
        if (depth[i] <= deepest) kept.push_back(std::move(result[i]));
    return kept;
}

// Tries the fills in order: solid or gradient as one shell, then pattern lines, and the bare
// boundaries when there are no pattern lines, no usable outline or the pattern declines to draw.
bool AcDbHatch::subWorldDraw(AcGiWorldDraw* wd) {
    AcGeVector3d n = AcDbPlanar::unitNormal(normal());
    const double z = std::isfinite(m_elevation) ? m_elevation : 0.0;
    AcGiWorldGeometry& g = wd->geometry();
    std::vector<std::vector<AcGePoint2d>> loops = outlines(wd);
    Gradient shade;
    bool isGradient = gradient(shade);
    if (m_solidFill || isGradient) {
        // One area: the first loop, the others its holes and islands; a
        // gradient in its first colour (a view may shade it from the gradient).
        if (isGradient) {
            AcCmEntityColor color;
            // The colour is packed as 0xRRGGBB and the casts keep the low byte after each shift:
            // 0xFF8000 gives 255, 128 and 0.
            color.setRGB(static_cast<std::uint8_t>(shade.rgb[0] >> 16), static_cast<std::uint8_t>(shade.rgb[0] >> 8),
                         static_cast<std::uint8_t>(shade.rgb[0]));
            wd->subEntityTraits().setTrueColor(color);
        }
        // Traits apply to the primitives that follow, so colour and fill type must be set before
        // the shell.
        wd->subEntityTraits().setFillType(kAcGiFillAlways);
        std::vector<AcGePoint3d> points;
        std::vector<std::int32_t> faces;
        for (const auto& loop : loops) {
            // A shell's face list holds a count followed by that many point indices, and a
            // negative count marks a hole in the face before it. An outline of 4 points with a
            // hole of 3 becomes 4, 0, 1, 2, 3, -3, 4, 5, 6.
            faces.push_back(faces.empty() ? static_cast<std::int32_t>(loop.size()) : -static_cast<std::int32_t>(loop.size()));
            for (const AcGePoint2d& p : loop) {
                faces.push_back(static_cast<std::int32_t>(points.size()));
                points.push_back(at(p, z));
            }
        }
        // A solid fill without a usable outline draws nothing and still counts as complete.
        if (points.empty()) return true;
        g.pushModelTransform(n);
        g.shell(static_cast<std::uint32_t>(points.size()), points.data(), static_cast<std::uint32_t>(faces.size()), faces.data());
        g.popModelTransform();
        return true;
    }
    if (!m_patternLines.empty() && !loops.empty()) {
        std::vector<AcDbHatchPattern::Line> lines;
        // The pattern works in radians, the stored lines in degrees.
        for (const PatternLine& l : m_patternLines) lines.push_back({l.angle * kDegree, l.base, l.offset, l.dashes});
        std::vector<std::pair<AcGePoint2d, AcGePoint2d>> pieces;
        // The dashes are collected first and drawn only once the pattern has succeeded. Drawing
        // them straight away would leave part of a pattern beneath the boundaries when it gives
        // up.
        if (AcDbHatchPattern(std::move(lines)).draw(loops, kMaxPatternDashes, [&](const AcGePoint2d& a, const AcGePoint2d& b) { pieces.push_back({a, b}); })) {
            g.pushModelTransform(n);
            for (const auto& piece : pieces) {
                // An abort leaves only the inner loop, so the transform is still popped.
                if (wd->regenAbort()) break;
                AcGePoint3d p[2] = {at(piece.first, z), at(piece.second, z)};
                g.polyline(2, p);
            }
            g.popModelTransform();
            return true;
        }
    }
    drawBoundaries(wd);
    return true;
}

// Reads the gradient out of the tags kept in m_later, going through them afresh on each call. The
// result is built in a local and handed over only on success, so out is untouched when the method
// returns false.
bool AcDbHatch::gradient(Gradient& out) const {
    bool on = false;
    Gradient g;
    for (std::size_t i = 0; i < m_later.size(); ++i) {
        AcDbTagList::Tag t = m_later.at(i);
        switch (t.code) {
            // Zero means the record carries gradient codes but the hatch is not filled with one.
            case 450: on = t.integer != 0; break;
            case 452: g.oneColor = t.integer != 0; break;
            case 460: g.angle = std::isfinite(t.real) ? t.real : 0.0; break;
            case 461: g.shift = std::isfinite(t.real) ? t.real : 0.0; break;
            case 462: g.tint = std::isfinite(t.real) ? t.real : 0.0; break;
            case 470: g.name = std::string(t.text); break;
            case 421:
                // The first two colours count, in file order, and more are ignored; rgb[0] is the
                // one a plain fill uses. The mask leaves the 24 colour bits.
                if (g.colorCount < 2) g.rgb[g.colorCount++] = static_cast<std::uint32_t>(t.integer) & 0xFFFFFFu;
                break;
            default: break;
        }
    }
    // A gradient needs both its switch and at least one colour, because subWorldDraw uses rgb[0]
    // without checking.
    if (!on || g.colorCount == 0) return false;
    out = std::move(g);
    return true;
}

// ---------------------------------------------------------------------------
// Transformation

Acad::ErrorStatus AcDbHatch::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    double scale = 1.0;
    // Refused before anything changes: circular arcs and bulges would not stay circular under
    // unequal scaling.
    if (!AcDbPlanar::isUniform(transform, scale)) return Acad::eNotApplicable;
    const AcGeVector3d n = AcDbPlanar::unitNormal(normal());
    const AcGeVector3d moved = AcDbPlanar::transformedNormal(transform, n);
    const bool mirror = transform.det() < 0.0;
    // A copy, since mapPoint must go on using the old elevation throughout.
    const double z = m_elevation;
    auto mapPoint = [&](const AcGePoint2d& p) {
        // Out of the old plane into the world, through the transformation, and into the plane of
        // the new normal. The x and y axes of that plane follow from its normal, so even a plain
        // rotation can change plane coordinates and angles in ways that only this full route gets
        // right.
        AcGePoint3d w = AcDbPlanar::toWorld(AcGePoint3d(p.x, p.y, z), n);
        AcGePoint3d o = AcDbPlanar::toOcs(w.transformBy(transform), moved);
        return AcGePoint2d(o.x, o.y);
    };
    const AcGePoint2d origin = mapPoint(AcGePoint2d(0, 0));
    // The difference of two mapped points, which cancels any translation; directions and offsets
    // must turn and scale but not move.
    auto mapVector = [&](const AcGeVector2d& v) { return mapPoint(AcGePoint2d(v.x, v.y)) - origin; };
    auto mapAngle = [&](double a) {
        // Maps the direction rather than adding a rotation angle, so mirroring and the changed
        // plane axes are covered as well. The result lies between -pi and pi.
        AcGeVector2d d = mapVector(AcGeVector2d(std::cos(a), std::sin(a)));
        return std::atan2(d.y, d.x);
    };
    for (Loop& loop : m_loops) {
        for (AcDbPlineVertex& v : loop.vertices) {
            v.point = mapPoint(v.point);
            // The sign of a bulge tells to which side the segment curves, and mirroring swaps the
            // sides.
            if (mirror) v.bulge = -v.bulge;
        }
        for (Edge& e : loop.edges) {
            switch (e.type) {
                case kLine:
                    e.start = mapPoint(e.start);
                    e.end = mapPoint(e.end);
                    break;
                case kCirArc: {
                    double s = 0, t = 0;
                    ccwAngles(e, s, t);
                    double sweep = sweepOf(s, t);
                    double ns = mapAngle(s), ne = mapAngle(s + sweep);
                    if (mirror) std::swap(ns, ne);
                    // Both ends of a full circle map to the same direction, so its turn has to be
                    // put back or the sweep would be lost.
                    if (sweep >= AcDbPlanar::kTwoPi) ne = ns + AcDbPlanar::kTwoPi;
                    e.center = mapPoint(e.center);
                    e.radius *= scale;
                    storeCcwAngles(e, ns, ne);
                    break;
                }
                case kEllArc: {
                    double s = 0, t = 0;
                    ccwAngles(e, s, t);
                    e.center = mapPoint(e.center);
                    e.majorAxis = mapVector(e.majorAxis);
                    if (mirror) storeCcwAngles(e, -t, -s);
                    break;
                }
                case kSpline:
                    for (AcGePoint2d& p : e.controlPoints) p = mapPoint(p);
                    for (AcGePoint2d& p : e.fitPoints) p = mapPoint(p);
                    e.startTangent = mapVector(e.startTangent);
                    e.endTangent = mapVector(e.endTangent);
                    break;
            }
        }
    }
    for (AcGePoint2d& p : m_seeds) p = mapPoint(p);
    for (PatternLine& line : m_patternLines) {
        // The base is a position and the offset a direction with length, hence the different
        // mappers. The mapped offset has already been scaled, whereas the dashes are bare lengths
        // and need the factor.
        line.angle = mapAngle(line.angle * kDegree) / kDegree;
        line.base = mapPoint(line.base);
        line.offset = mapVector(line.offset);
        for (double& d : line.dashes) d *= scale;
    }
    // The angle comes back from mapAngle in radians, is normalised in radians and only then
    // returned to degrees.
    m_patternAngle = AcDbPlanar::normalizeAngle(mapAngle(m_patternAngle * kDegree)) / kDegree;
    if (!m_solidFill) m_patternScale *= scale;
    // Follows the old plane's origin, lifted to the old elevation, into the new plane, where its z
    // is the new elevation. Moving a hatch at elevation 2 by 5 along its normal gives 7.
    AcGePoint3d base = AcDbPlanar::toWorld(AcGePoint3d(0, 0, z), n);
    m_elevation = AcDbPlanar::toOcs(base.transformBy(transform), moved).z;
    // Stored last, after everything expressed in the old plane has been converted.
    storeNormal(moved);
    return Acad::eOk;
}

// ---------------------------------------------------------------------------
// DXF

void AcDbHatch::parse(AcDbDxfFiler* filer, const AcDbTagList& tags) {
    // The readers below share this cursor and the tag t, so a nested read overwrites t. Take what
    // is needed from it, such as a count, before calling another reader.
    Cursor c(tags);
    AcDbDxfTag dxf;
    AcDbTagList::Tag t;
    const bool laterRelease = filer->dwgVersion() >= AcDb::kDHL_1024;
    // Takes a count when it comes next. A negative or oversized one becomes 0, with its tag still
    // used up; a missing one returns false and leaves n as it was.
    auto count = [&](int code, std::uint32_t& n) {
        if (!c.take(code, t)) return false;
        n = (t.integer >= 0 && t.integer < kMaxItems) ? static_cast<std::uint32_t>(t.integer) : 0;
        return true;
    };
    // Reads one edge beginning at its code 72; false when there is none, which ends the loop's
    // edges. The fields are expected in the order in which dxfOutFields writes them, and a missing
    // one keeps its default.
    auto readEdge = [&](Edge& e) {
        if (!c.take(72, t)) return false;
        e.type = static_cast<Adesk::Int16>(t.integer);
        if (!e.isKnown()) {
            // Its fields run to the next edge, the loop's sources or the next loop.
            filer->warn(("hatch edge of unknown type " + std::to_string(e.type) + ": kept as read, not drawn").c_str());
            while (!c.done() && !endsUnknownEdge(c.peek().code)) e.unknownFields.append(c.take());
            return true;
        }
        switch (e.type) {
            case kLine:
                if (c.take(10, t)) e.start = point2(t);
                if (c.take(11, t)) e.end = point2(t);
                return true;
            case kCirArc:
            case kEllArc:
                if (c.take(10, t)) e.center = point2(t);
                if (e.type == kEllArc && c.take(11, t)) e.majorAxis = AcGeVector2d(t.point.x, t.point.y);
                if (c.take(40, t)) e.radius = t.real;
                if (c.take(50, t)) e.startAngle = t.real;
                if (c.take(51, t)) e.endAngle = t.real;
                if (c.take(73, t)) e.ccw = t.integer != 0;
                return true;
            case kSpline: {
                std::uint32_t knots = 0, control = 0, fit = 0;
                if (c.take(94, t)) e.degree = static_cast<int>(t.integer);
                if (c.take(73, t)) e.rational = t.integer != 0;
                if (c.take(74, t)) e.periodic = t.integer != 0;
                // Both counts stand ahead of both lists, so they are read together before the
                // first knot.
                count(95, knots);
                count(96, control);
                // Lists end at their count or at the first other code, whichever comes first, so a
                // count that is too high does not swallow the fields after it.
                for (std::uint32_t k = 0; k < knots && c.take(40, t); ++k) e.knots.push_back(t.real);
                for (std::uint32_t k = 0; k < control && c.take(10, t); ++k) {
                    e.controlPoints.push_back(point2(t));
                    // A weight follows its own point, and points without one add none; the drawing
                    // code therefore compares the sizes before using weights.
                    if (c.take(42, t)) e.weights.push_back(t.real);
                }
                // The fit data of later releases; in earlier ones a 97 here is the loop's source count.
                if (!c.done() && c.peek().code == 97) {
                    std::size_t at = c.position();
                    AcDbTagList::Tag count97 = c.take();
                    // In an earlier release a 97 of 2 followed by a 330 counts source objects: the
                    // cursor goes back and readLoop reads the two ids. The same 97 followed by an
                    // 11 announces two fit points.
                    bool isFit = laterRelease || (count97.integer > 0 && !c.done() && c.peek().code == 11);
                    if (isFit) {
                        e.fitCountGiven = true;
                        fit = static_cast<std::uint32_t>(std::max<std::int64_t>(0, std::min<std::int64_t>(count97.integer, kMaxItems)));
                        for (std::uint32_t k = 0; k < fit && c.take(11, t); ++k) e.fitPoints.push_back(point2(t));
                    } else {
                        c.seek(at);  // not fit data: the 97 is the loop's
                    }
                }
                if (c.take(12, t)) {
                    e.hasStartTangent = true;
                    e.startTangent = AcGeVector2d(t.point.x, t.point.y);
                }
                if (c.take(13, t)) {
                    e.hasEndTangent = true;
                    e.endTangent = AcGeVector2d(t.point.x, t.point.y);
                }
                return true;
            }
        }
        return false;
    };
    auto readLoop = [&](Loop& loop) {
        if (!c.take(92, t)) return false;
        loop.type = static_cast<Adesk::Int32>(t.integer);
        std::uint32_t n = 0;
        // The type read just before decides the layout: a polyline lists vertices with bulges, any
        // other loop lists typed edges.
        if (loop.isPolyline()) {
            if (c.take(72, t)) loop.hasBulges = t.integer != 0;
            if (c.take(73, t)) loop.closed = t.integer != 0;
            count(93, n);
            for (std::uint32_t k = 0; k < n && c.take(10, t); ++k) {
                AcDbPlineVertex v;
                v.point = point2(t);
                if (c.take(42, t)) v.bulge = t.real;
                loop.vertices.push_back(v);
            }
        } else {
            count(93, n);
            for (std::uint32_t k = 0; k < n; ++k) {
                Edge e;
                // Edges read so far are kept and the loop still counts, even when the file holds
                // fewer than it announced.
                if (!readEdge(e)) break;
                loop.edges.push_back(std::move(e));
            }
        }
        std::uint32_t sources = 0;
        if (count(97, sources))
            for (std::uint32_t k = 0; k < sources && c.take(330, t); ++k) loop.sourceObjects.push_back(t.id);
        return true;
    };

    while (!c.done()) {
        t = c.take();
        switch (t.code) {
            // Only z matters in this point. Loop and seed points use code 10 too, but are taken by
            // the readers under 91 and 98.
            case 10: m_elevation = t.point.z; break;
            case 210: storeNormal(t.point.asVector()); break;
            case 2: m_patternName.assign(t.text); break;
            case 70: m_solidFill = t.integer != 0; break;
            case 71: m_associative = t.integer != 0; break;
            case 91: {
                std::uint32_t loops = static_cast<std::uint32_t>(std::max<std::int64_t>(0, std::min<std::int64_t>(t.integer, kMaxItems)));
                for (std::uint32_t k = 0; k < loops; ++k) {
                    Loop loop;
                    if (!readLoop(loop)) {
                        filer->warn("hatch has fewer boundary loops than it says");
                        break;
                    }
                    m_loops.push_back(std::move(loop));
                }
                break;
            }
            case 75: m_style = static_cast<Adesk::Int16>(t.integer); break;
            case 76: m_patternType = static_cast<Adesk::Int16>(t.integer); break;
            // Remembers that the pattern fields were present, so dxfOutFields writes them back
            // even for a solid hatch.
            case 52: m_patternAngle = t.real; m_patternGiven = true; break;
            case 41: m_patternScale = t.real; break;
            case 77: m_patternDouble = t.integer != 0; break;
            case 78: {
                std::uint32_t lines = static_cast<std::uint32_t>(std::max<std::int64_t>(0, std::min<std::int64_t>(t.integer, kMaxItems)));
                for (std::uint32_t k = 0; k < lines; ++k) {
                    PatternLine line;
                    // Each pattern line begins with its angle, and without one the list ends
                    // early. Base, offset and dashes are optional after it.
                    if (!c.take(53, t)) break;
                    line.angle = t.real;
                    if (c.take(43, t)) line.base.x = t.real;
                    if (c.take(44, t)) line.base.y = t.real;
                    if (c.take(45, t)) line.offset.x = t.real;
                    if (c.take(46, t)) line.offset.y = t.real;
                    std::uint32_t dashes = 0;
                    count(79, dashes);
                    for (std::uint32_t d = 0; d < dashes && c.take(49, t); ++d) line.dashes.push_back(t.real);
                    m_patternLines.push_back(std::move(line));
                }
                break;
            }
            case 47: m_pixelSize = t.real; m_pixelSizeGiven = true; break;
            case 98: {
                std::uint32_t seeds = static_cast<std::uint32_t>(std::max<std::int64_t>(0, std::min<std::int64_t>(t.integer, kMaxItems)));
                for (std::uint32_t k = 0; k < seeds && c.take(10, t); ++k) m_seeds.push_back(point2(t));
                break;
            }
            default:
                // Gradient fill and what later releases add: kept in order.
                if (t.code >= 450 || t.code == 421 || t.code == 63 || t.code == 470) {
                    // The order matters, since gradient tells the first colour from the second
                    // only by position.
                    m_later.append(t);
                } else {
                    dxf = t.asDxfTag();
                    dxfInUnknown(filer, dxf);
                }
        }
    }
}

Acad::ErrorStatus AcDbHatch::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    dxfInMarker(filer, "AcDbHatch");
    // parse only appends to these lists, so an object read a second time would otherwise hold both
    // sets.
    m_loops.clear();
    m_patternLines.clear();
    m_seeds.clear();
    m_later.clear();
    // The rest of the record is gathered first because parse has to look ahead and step back, for
    // instance at a 97 after a spline.
    AcDbTagList section;
    section.readRest(filer);
    parse(filer, section);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    auto p2 = [&](int code, const AcGePoint2d& p) { filer->writePoint3d(code, AcGePoint3d(p.x, p.y, 0.0), false); };
    filer->writeSubclassMarker("AcDbHatch");
    // The point only carries the elevation, in z.
    filer->writePoint3d(10, AcGePoint3d(0.0, 0.0, m_elevation));
    AcGeVector3d n = normal();
    filer->writePoint3d(210, AcGePoint3d(n.x, n.y, n.z));
    filer->writeString(2, m_patternName);
    filer->writeInt16(70, m_solidFill ? 1 : 0);
    filer->writeInt16(71, m_associative ? 1 : 0);
    filer->writeInt32(91, static_cast<std::int32_t>(m_loops.size()));
    for (const Loop& loop : m_loops) {
        // From here on order is meaning: the same codes recur in loops, edges and seeds, and parse
        // tells them apart by position. Each count comes from the list written right after it.
        filer->writeInt32(92, loop.type);
        if (loop.isPolyline()) {
            filer->writeInt16(72, loop.hasBulges ? 1 : 0);
            filer->writeInt16(73, loop.closed ? 1 : 0);
            filer->writeInt32(93, static_cast<std::int32_t>(loop.vertices.size()));
            for (const AcDbPlineVertex& v : loop.vertices) {
                p2(10, v.point);
                if (loop.hasBulges) filer->writeDouble(42, v.bulge);
            }
        } else {
            filer->writeInt32(93, static_cast<std::int32_t>(loop.edges.size()));
            for (const Edge& e : loop.edges) {
                filer->writeInt16(72, e.type);
                // The kept fields go out right behind the type, and no case of the switch below
                // applies to such an edge.
                if (!e.isKnown()) e.unknownFields.dxfOut(filer);
                switch (e.type) {
                    case kLine:
                        p2(10, e.start);
                        p2(11, e.end);
                        break;
                    case kCirArc:
                    case kEllArc:
                        p2(10, e.center);
                        if (e.type == kEllArc) p2(11, AcGePoint2d(e.majorAxis.x, e.majorAxis.y));
                        filer->writeDouble(40, e.radius);
                        filer->writeDouble(50, e.startAngle);
                        filer->writeDouble(51, e.endAngle);
                        filer->writeInt16(73, e.ccw ? 1 : 0);
                        break;
                    case kSpline:
                        filer->writeInt32(94, e.degree);
                        filer->writeInt16(73, e.rational ? 1 : 0);
                        filer->writeInt16(74, e.periodic ? 1 : 0);
                        filer->writeInt32(95, static_cast<std::int32_t>(e.knots.size()));
                        filer->writeInt32(96, static_cast<std::int32_t>(e.controlPoints.size()));
                        for (double k : e.knots) filer->writeDouble(40, k);
                        for (std::size_t i = 0; i < e.controlPoints.size(); ++i) {
                            p2(10, e.controlPoints[i]);
                            // A short weight list writes what it has, each weight after its own
                            // point.
                            if (i < e.weights.size()) filer->writeDouble(42, e.weights[i]);
                        }
                        // Later releases always give the fit data's count.
                        if (e.fitCountGiven || !e.fitPoints.empty() || filer->dwgVersion() >= AcDb::kDHL_1024) {
                            filer->writeInt32(97, static_cast<std::int32_t>(e.fitPoints.size()));
                            for (const AcGePoint2d& f : e.fitPoints) p2(11, f);
                        }
                        if (e.hasStartTangent) p2(12, AcGePoint2d(e.startTangent.x, e.startTangent.y));
                        if (e.hasEndTangent) p2(13, AcGePoint2d(e.endTangent.x, e.endTangent.y));
                        break;
                }
            }
        }
        // Written even when zero, as it closes the loop for a reader.
        filer->writeInt32(97, static_cast<std::int32_t>(loop.sourceObjects.size()));
        for (AcDbObjectId id : loop.sourceObjects) filer->writeObjectId(330, id);
    }
    filer->writeInt16(75, m_style);
    filer->writeInt16(76, m_patternType);
    // Solid hatches go without the pattern fields unless the file they came from had them.
    if (!m_solidFill || m_patternGiven) {
        filer->writeDouble(52, m_patternAngle);
        filer->writeDouble(41, m_patternScale);
        filer->writeInt16(77, m_patternDouble ? 1 : 0);
        filer->writeInt16(78, static_cast<int>(m_patternLines.size()));
        for (const PatternLine& line : m_patternLines) {
            filer->writeDouble(53, line.angle);
            filer->writeDouble(43, line.base.x);
            filer->writeDouble(44, line.base.y);
            filer->writeDouble(45, line.offset.x);
            filer->writeDouble(46, line.offset.y);
            filer->writeInt16(79, static_cast<int>(line.dashes.size()));
            for (double d : line.dashes) filer->writeDouble(49, d);
        }
    }
    if (m_pixelSizeGiven) filer->writeDouble(47, m_pixelSize);
    filer->writeInt32(98, static_cast<std::int32_t>(m_seeds.size()));
    for (const AcGePoint2d& s : m_seeds) p2(10, s);
    // The later fields come before the codes the class did not know, and each group keeps its own
    // order.
    m_later.dxfOut(filer);
    dxfOutKept(filer);
    return Acad::eOk;
}

// ---------------------------------------------------------------------------
// DWG

template <class F>
void AcDbHatch::fileFields(F& f) {
    // The normal is not a plain member but sits in the side record, so it is filed through a local
    // copy and, when reading, stored at the end.
    AcGeVector3d n = normal();
    f.real(m_elevation);
    f.vector(n);
    f.string(m_patternName);
    f.boolean(m_solidFill);
    f.boolean(m_associative);
    f.int16(m_style);
    f.int16(m_patternType);
    f.real(m_patternAngle);
    f.real(m_patternScale);
    f.boolean(m_patternDouble);
    f.boolean(m_pixelSizeGiven);
    f.real(m_pixelSize);
    // Files a list's size and, when reading, resizes the list so that the loop after it fills the
    // elements in place. When the count is refused the caller returns at once, because everything
    // behind a wrong count would be read from the wrong position.
    auto sized = [&](auto& vec) {
        std::uint32_t count = static_cast<std::uint32_t>(vec.size());
        if (!f.count(count, kMaxItems)) return false;
        if constexpr (F::kReading) vec.resize(count);
        return true;
    };
    if (!sized(m_loops)) return;
    for (Loop& loop : m_loops) {
        f.int32(loop.type);
        f.boolean(loop.hasBulges);
        f.boolean(loop.closed);
        if (!sized(loop.vertices)) return;
        for (AcDbPlineVertex& v : loop.vertices) {
            f.point(v.point);
            f.real(v.bulge);
        }
        if (!sized(loop.edges)) return;
        for (Edge& e : loop.edges) {
            f.int16(e.type);
            // An unknown edge consists of its type and its tags only; known edges file all their
            // fields whatever their type, so the layout does not depend on it.
            if (!e.isKnown()) {
                f.tags(e.unknownFields);
                continue;
            }
            f.point(e.start);
            f.point(e.end);
            f.point(e.center);
            f.vector(e.majorAxis);
            f.real(e.radius);
            f.real(e.startAngle);
            f.real(e.endAngle);
            f.boolean(e.ccw);
            // The degree is filed through a 32-bit local and copied back, which changes nothing
            // when writing.
            Adesk::Int32 degree = e.degree;
            f.int32(degree);
            e.degree = degree;
            f.boolean(e.rational);
            f.boolean(e.periodic);
            if (!sized(e.knots)) return;
            for (double& k : e.knots) f.real(k);
            if (!sized(e.controlPoints)) return;
            for (AcGePoint2d& p : e.controlPoints) f.point(p);
            if (!sized(e.weights)) return;
            for (double& w : e.weights) f.real(w);
            if (!sized(e.fitPoints)) return;
            for (AcGePoint2d& p : e.fitPoints) f.point(p);
            f.boolean(e.fitCountGiven);
            f.boolean(e.hasStartTangent);
            f.vector(e.startTangent);
            f.boolean(e.hasEndTangent);
            f.vector(e.endTangent);
        }
        if (!sized(loop.sourceObjects)) return;
        // Soft pointers: the hatch refers to its boundary objects without owning them.
        for (AcDbObjectId& id : loop.sourceObjects) f.softPointer(id);
    }
    if (!sized(m_patternLines)) return;
    for (PatternLine& line : m_patternLines) {
        f.real(line.angle);
        f.point(line.base);
        f.vector(line.offset);
        if (!sized(line.dashes)) return;
        for (double& d : line.dashes) f.real(d);
    }
    if (!sized(m_seeds)) return;
    for (AcGePoint2d& p : m_seeds) f.point(p);
    if constexpr (F::kReading) storeNormal(n);
}

Acad::ErrorStatus AcDbHatch::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    // The shared template cannot be const because reading fills the members. Its resizing and the
    // storing of the normal are compiled for reading only.
    const_cast<AcDbHatch*>(this)->fileFields(out);
    m_later.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbHatch::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    // The later fields stand behind the others and are read only while the filer is still in
    // order, since after an error its position means nothing.
    if (filer->filerStatus() == Acad::eOk) m_later.dwgIn(filer);
    return filer->filerStatus();
}
