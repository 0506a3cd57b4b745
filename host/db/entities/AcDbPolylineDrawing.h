#pragma once
#include <cstddef>

#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGeVector3d.h"

class AcDbExtents;
class AcGiWorldDraw;

// One vertex of a 2D polyline in its plane: the segment it starts curves by
// its bulge (the tangent of a quarter of the arc's angle, negative for
// clockwise) and runs from its start width to its end width.
struct AcDbPlineVertex {
    AcGePoint2d point;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
};

// The graphics and extents of 2D polylines (lightweight, old-style, hatch
// boundaries): segments in the plane of the normal at the elevation; a wide
// segment is drawn as a filled area, a thick polyline also at its height.
// With linetype generation on the linetype's pattern runs on round the
// vertices; off, it starts again at each vertex.
namespace AcDbPlineDrawing {
void draw(AcGiWorldDraw* wd, const AcDbPlineVertex* vertices, std::size_t count, bool closed, double elevation,
          const AcGeVector3d& normal, double thickness = 0.0, bool linetypeGeneration = false);
void addExtents(AcDbExtents& extents, const AcDbPlineVertex* vertices, std::size_t count, bool closed,
                double elevation, const AcGeVector3d& normal, double thickness = 0.0);
// The arc of a bulged segment; false for a straight one (bulge 0, or coincident ends).
bool arcOf(const AcGePoint2d& from, const AcGePoint2d& to, double bulge, AcGePoint2d& center, double& radius,
           double& startAngle, double& sweep);
}  // namespace AcDbPlineDrawing
