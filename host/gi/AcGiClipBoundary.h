#pragma once
#include <vector>

#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"

// A clipping region for the primitives that follow: a polygon in clip space
// (two points stand for the rectangle they span), optionally bounded in
// depth. toClipSpace maps the model coordinates current at the push into
// clip space.
struct AcGiClipBoundary {
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    AcGePoint3d point;
    std::vector<AcGePoint2d> points;
    AcGeMatrix3d toClipSpace;
    bool clippingFront = false;
    bool clippingBack = false;
    double frontClipZ = 0.0;
    double backClipZ = 0.0;
    bool drawBoundary = false;
};
