#pragma once
#include "host/db/types/AcDb.h"

// Group 70 of an old-style polyline record (POLYLINE), whatever its kind:
// bits 8, 16 and 64 tell the kind, the others its shape.
namespace AcDbPolylineFlags {
enum : Adesk::Int16 {
    kClosed = 1,  // for a polygon mesh: closed in M
    kCurveFit = 2,
    kSplineFit = 4,  // for a polygon mesh: surface fit
    k3dPolyline = 8,
    kPolygonMesh = 16,
    kClosedN = 32,  // a polygon mesh closed in N
    kPolyfaceMesh = 64,
    kLinetypeGeneration = 128,
};
}  // namespace AcDbPolylineFlags
