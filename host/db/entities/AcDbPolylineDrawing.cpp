/*
 * Turns planar vertices into graphics and into extents. draw() pushes the plane's transform and
 * lets drawRun() split the vertices into straight runs, thin arcs and filled wide segments, all in
 * plane coordinates; addExtents() walks the same segments but places its points in world
 * coordinates itself. Segment i belongs to vertex i and ends at the next one, which for a closed
 * polyline wraps round to vertex 0. Segments with a non-finite end are skipped in both walks.
 */
#include "host/db/entities/AcDbPolylineDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/ge/AcGePoint3d.h"
#include "host/gi/AcGiSubEntityTraits.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"

namespace AcDbPlineDrawing {
namespace {
bool finite2(const AcGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Points along a wide arc, so its outline can follow the changing width.
constexpr int kWideArcSteps = 32;

// A wide segment is a filled area.
void drawWideSegment(AcGiWorldDraw* wd, const AcDbPlineVertex& a, const AcGePoint2d& b, double z) {
    AcGiWorldGeometry& g = wd->geometry();
    AcGePoint2d center;
    double radius = 0, start = 0, sweep = 0;
    std::vector<AcGePoint2d> spine;
    if (arcOf(a.point, b, a.bulge, center, radius, start, sweep)) {
        // The steps follow the share of a full turn: a bulge of 1 sweeps half a circle and gets 16
        // of the 32. At least 2 are kept so that a shallow arc still bends.
        int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / AcDbPlanar::kTwoPi * kWideArcSteps)));
        for (int i = 0; i <= steps; ++i) {
            double t = start + sweep * i / steps;
            spine.push_back(AcGePoint2d(center.x + radius * std::cos(t), center.y + radius * std::sin(t)));
        }
    } else {
        spine = {a.point, b};
    }
    std::vector<AcGePoint3d> left, right;
    const std::size_t n = spine.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The direction at an inner point runs from its previous to its next neighbour, which
        // approximates the tangent; the two end points use their single neighbour.
        AcGeVector2d d = (i + 1 < n ? spine[i + 1] : spine[i]) - (i > 0 ? spine[i - 1] : spine[i]);
        double len = d.length();
        if (!(len > 0.0)) continue;
        AcGeVector2d side(-d.y / len, d.x / len);
        // Half the width at this point, interpolated by index. For widths 2 to 4 over 17 points,
        // point 8 gets 0.5 * (2 + 2 * 8 / 16) = 1.5. The spine has at least two points, so n - 1
        // is not zero.
        double w = 0.5 * (a.startWidth + (a.endWidth - a.startWidth) * double(i) / double(n - 1));
        left.push_back(AcGePoint3d(spine[i].x + side.x * w, spine[i].y + side.y * w, z));
        right.push_back(AcGePoint3d(spine[i].x - side.x * w, spine[i].y - side.y * w, z));
    }
    // Happens when both ends of a straight segment coincide, since it then has no direction to
    // offset from.
    if (left.empty()) return;
    std::vector<AcGePoint3d> outline(left.begin(), left.end());
    // The right side is appended backwards so the outline goes round the area; in forward order
    // its edges would cross.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    AcGiSubEntityTraits& traits = wd->subEntityTraits();
    // The fill type belongs to the shared traits, so it is put back for whatever is drawn next.
    const AcGiFillType fill = traits.fillType();
    traits.setFillType(kAcGiFillAlways);
    g.polygon(static_cast<std::uint32_t>(outline.size()), outline.data());
    traits.setFillType(fill);
}

void drawRun(AcGiWorldDraw* wd, const AcDbPlineVertex* v, std::size_t count, bool closed, double z) {
    AcGiWorldGeometry& g = wd->geometry();
    // Runs of straight segments go out as one polyline; the buffer is kept
    // between calls (drawing is single-threaded and runs do not nest).
    static std::vector<AcGePoint3d> straight;
    straight.clear();
    auto flush = [&]() {
        if (straight.size() >= 2) g.polyline(static_cast<std::uint32_t>(straight.size()), straight.data());
        straight.clear();
    };
    // Needs at least one vertex, or count - 1 would wrap round; draw() calls this with two or
    // more.
    std::size_t segments = closed ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const AcDbPlineVertex& a = v[i];
        const AcGePoint2d& b = v[(i + 1) % count].point;
        if (!finite2(a.point) || !finite2(b)) {
            flush();
            continue;
        }
        // Tested before the bulge because a wide segment may also be curved, and drawWideSegment()
        // handles both shapes.
        if (a.startWidth != 0.0 || a.endWidth != 0.0) {
            flush();
            drawWideSegment(wd, a, b, z);
            continue;
        }
        if (a.bulge != 0.0 && std::isfinite(a.bulge)) {
            // The arc's centre from the chord and the bulge; it starts toward the segment's start.
            AcGeVector2d chord = b - a.point;
            double c = chord.length();
            if (c > 0.0 && std::isfinite(c)) {
                flush();
                const double bulge = a.bulge;
                // A factor of the chord, not a length, because the chord below is not normalised.
                // From (0, 0) to (2, 0) with bulge 1 it is 0, so the centre is (1, 0), the radius
                // 1 and the angle half a turn.
                const double offset = (1.0 - bulge * bulge) / (4.0 * bulge);
                AcGePoint2d center(0.5 * (a.point.x + b.x) - chord.y * offset, 0.5 * (a.point.y + b.y) + chord.x * offset);
                double radius = c * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge));
                g.circularArc(AcGePoint3d(center.x, center.y, z), radius, AcGeVector3d::kZAxis,
                              AcGeVector3d(a.point.x - center.x, a.point.y - center.y, 0.0), 4.0 * std::atan(bulge));
                continue;
            }
        }
        // Only the first segment of a run adds its start; for the following ones it is already
        // there as the previous end.
        if (straight.empty()) straight.push_back(AcGePoint3d(a.point.x, a.point.y, z));
        straight.push_back(AcGePoint3d(b.x, b.y, z));
    }
    flush();
}
}  // namespace

// The centre lies on the chord's perpendicular bisector, on the side given by the sign of the
// offset. From (0, 0) to (4, 0) with bulge 0.5 the offset is 1.5, the centre (2, 1.5) and the
// radius 2.5; with -0.5 the centre is (2, -1.5) and the sweep negative. The outputs may be used
// only when the result is true.
bool arcOf(const AcGePoint2d& from, const AcGePoint2d& to, double bulge, AcGePoint2d& center, double& radius,
           double& startAngle, double& sweep) {
    if (bulge == 0.0 || !std::isfinite(bulge)) return false;
    AcGeVector2d chord = to - from;
    double c = chord.length();
    if (!(c > 0.0) || !std::isfinite(c)) return false;
    AcGeVector2d left(-chord.y / c, chord.x / c);
    double offset = c * (1.0 - bulge * bulge) / (4.0 * bulge);
    center = AcGePoint2d(0.5 * (from.x + to.x) + left.x * offset, 0.5 * (from.y + to.y) + left.y * offset);
    radius = c * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge));
    startAngle = std::atan2(from.y - center.y, from.x - center.x);
    sweep = 4.0 * std::atan(bulge);
    // A bulge close to zero can push the radius or centre beyond the range of double; such a
    // segment is then treated as straight.
    return std::isfinite(radius) && radius > 0.0 && finite2(center);
}

void draw(AcGiWorldDraw* wd, const AcDbPlineVertex* vertices, std::size_t count, bool closed, double elevation,
          const AcGeVector3d& normal, double thickness, bool linetypeGeneration) {
    if (!wd || !vertices || count == 0) return;
    wd->subEntityTraits().setLinetypeRunsOn(linetypeGeneration);
    if (!std::isfinite(elevation)) elevation = 0.0;
    AcGiWorldGeometry& g = wd->geometry();
    // From here to the matching pop, coordinates are those of the plane with the elevation as z,
    // so an early return in between would leave the transform on the stack.
    g.pushModelTransform(AcDbPlanar::unitNormal(normal));
    if (count == 1) {
        AcGePoint3d p(vertices[0].point.x, vertices[0].point.y, elevation);
        g.polyline(1, &p);
    } else {
        drawRun(wd, vertices, count, closed, elevation);
        if (thickness != 0.0 && std::isfinite(thickness)) {
            drawRun(wd, vertices, count, closed, elevation + thickness);
            for (std::size_t i = 0; i < count; ++i) {
                AcGePoint3d edge[2] = {AcGePoint3d(vertices[i].point.x, vertices[i].point.y, elevation),
                                       AcGePoint3d(vertices[i].point.x, vertices[i].point.y, elevation + thickness)};
                g.polyline(2, edge);
            }
        }
    }
    g.popModelTransform();
}

void addExtents(AcDbExtents& extents, const AcDbPlineVertex* v, std::size_t count, bool closed, double elevation,
                const AcGeVector3d& normal, double thickness) {
    if (!v || count == 0) return;
    AcGeVector3d n = AcDbPlanar::unitNormal(normal), x, y;
    AcDbPlanar::axes(n, x, y);
    if (!std::isfinite(elevation)) elevation = 0.0;
    AcDbExtents box;
    // Maps plane coordinates to world with the plane's axes and the elevation along its normal.
    auto world = [&](double px, double py) { return AcGePoint3d::kOrigin + x * px + y * py + n * elevation; };
    for (std::size_t i = 0; i < count; ++i) {
        // Added before the break below, so the last vertex of an open polyline counts although it
        // starts no segment.
        if (finite2(v[i].point)) box.addPoint(world(v[i].point.x, v[i].point.y));
        if (i + 1 == count && !closed) break;
        const AcDbPlineVertex& a = v[i];
        const AcGePoint2d& b = v[(i + 1) % count].point;
        if (!finite2(a.point) || !finite2(b)) continue;
        const double half = 0.5 * std::max(std::fabs(a.startWidth), std::fabs(a.endWidth));
        AcGePoint2d center;
        double radius = 0, start = 0, sweep = 0;
        if (arcOf(a.point, b, a.bulge, center, radius, start, sweep)) {
            // A clockwise arc is turned into the same arc run the other way: start 180 and sweep
            // -90 degrees become start 90 and sweep 90.
            if (sweep < 0.0) {
                start += sweep;
                sweep = -sweep;
            }
            // A wide arc reaches from its inner to its outer edge.
            AcDbPlanar::addArc(box, world(center.x, center.y), x * (radius + half), y * (radius + half), start, sweep);
            if (half > 0.0 && std::isfinite(half)) {
                // When the half width exceeds the radius the inner edge shrinks to the centre:
                // radius 1 and half width 1.5 give 0, not -0.5.
                double inner = std::max(0.0, radius - half);
                AcDbPlanar::addArc(box, world(center.x, center.y), x * inner, y * inner, start, sweep);
            }
        } else if (half > 0.0 && std::isfinite(half)) {
            // A wide straight segment: its four corners.
            AcGeVector2d d = b - a.point;
            double len = d.length();
            if (!(len > 0.0)) continue;
            AcGeVector2d side(-d.y / len, d.x / len);
            double w0 = 0.5 * a.startWidth, w1 = 0.5 * a.endWidth;
            box.addPoint(world(a.point.x + side.x * w0, a.point.y + side.y * w0));
            box.addPoint(world(a.point.x - side.x * w0, a.point.y - side.y * w0));
            box.addPoint(world(b.x + side.x * w1, b.y + side.y * w1));
            box.addPoint(world(b.x - side.x * w1, b.y - side.y * w1));
        }
    }
    if (box.isEmpty()) return;
    // Only the local box is stretched along the normal; doing this to the caller's extents would
    // also stretch what they held before.
    if (thickness != 0.0 && std::isfinite(thickness)) box.expandBy(n * thickness);
    extents.addExt(box);
}
}  // namespace AcDbPlineDrawing
