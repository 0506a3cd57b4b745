/*
 * Draws, measures and transforms four corners that are stored in the object coordinates of a
 * normal kept by the caller. Corners, normal and thickness have meaning only together, so
 * transform changes all three in one call and the caller must store what it gets back.
 */
#include "host/db/entities/AcDbQuadrilateral.h"

#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/gi/AcGiSubEntityTraits.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"

void AcDbQuadrilateral::draw(AcGiWorldDraw* wd, const AcGeVector3d& normal, double thickness) const {
    AcGiWorldGeometry& g = wd->geometry();
    wd->subEntityTraits().setFillType(kAcGiFillAlways);
    // The corners can be passed as stored, and the thickness runs along plain z, because this
    // transform takes object coordinates to the world.
    g.pushModelTransform(AcDbPlanar::unitNormal(normal));
    const bool triangle = points[2].isEqualTo(points[3]);
    // For corners (0,0), (1,0), (0,1), (1,1) this order goes round the square; 0, 1, 2, 3 would
    // cross itself.
    AcGePoint3d outline[4] = {points[0], points[1], points[3], points[2]};
    const std::uint32_t count = triangle ? 3u : 4u;
    if (triangle) outline[2] = points[2];
    g.polygon(count, outline);
    if (thickness != 0.0) {
        AcGePoint3d top[4];
        for (std::uint32_t i = 0; i < count; ++i) top[i] = outline[i] + AcGeVector3d(0.0, 0.0, thickness);
        g.polygon(count, top);
        for (std::uint32_t i = 0; i < count; ++i) {
            AcGePoint3d edge[2] = {outline[i], top[i]};
            g.polyline(2, edge);
        }
    }
    g.popModelTransform();
}

void AcDbQuadrilateral::addExtents(AcDbExtents& extents, const AcGeVector3d& normal, double thickness) const {
    AcGeVector3d n = AcDbPlanar::unitNormal(normal);
    for (const AcGePoint3d& p : points) {
        // A corner that isn't finite is left out, so the box can stay empty.
        if (!AcDbPlanar::isFinite(p)) continue;
        AcGePoint3d w = AcDbPlanar::toWorld(p, n);
        extents.addPoint(w);
        if (thickness != 0.0) extents.addPoint(w + n * thickness);
    }
}

bool AcDbQuadrilateral::transform(const AcGeMatrix3d& m, AcGeVector3d& normal, double& thickness) {
    AcGeVector3d n = AcDbPlanar::unitNormal(normal);
    AcGeVector3d moved = AcDbPlanar::transformedNormal(m, n);
    // Carried as a vector, so a translation doesn't count. Scaling by 2 turns a thickness of 3
    // along z into 6.
    AcGeVector3d extrusion = n * thickness;
    extrusion.transformBy(m);
    for (AcGePoint3d& p : points) {
        AcGePoint3d w = AcDbPlanar::toWorld(p, n);
        // Expressed in the plane of the new normal; with the old one the corners would land
        // elsewhere.
        p = AcDbPlanar::toOcs(w.transformBy(m), moved);
    }
    normal = moved;
    if (thickness != 0.0) thickness = extrusion.dotProduct(moved);
    return true;
}
