#pragma once
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/ge/AcGeMatrix3d.h"

class AcDbExtents;
class AcGiWorldDraw;

// The four corners of a solid or trace, in the plane of their normal: the
// outline runs 0, 1, 3, 2 (the order drawing files give them), a triangle
// when the last two coincide; with a thickness, its copy at that height and
// the edges between.
struct AcDbQuadrilateral {
    AcGePoint3d points[4];  // in the normal's object coordinates, as files have them

    void draw(AcGiWorldDraw* wd, const AcGeVector3d& normal, double thickness) const;
    void addExtents(AcDbExtents& extents, const AcGeVector3d& normal, double thickness) const;
    // A transform of the corners; the normal and thickness follow (returned).
    bool transform(const AcGeMatrix3d& transform, AcGeVector3d& normal, double& thickness);
};
