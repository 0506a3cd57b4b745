#pragma once
#include "host/db/entities/AcDbSurface.h"

// A surface swept along a straight line from a profile. Its record is kept as read; the getters read its fields.
class AcDbExtrudedSurface : public AcDbSurface {
    ACDB_DECLARE_MEMBERS(AcDbExtrudedSurface)
public:
    AcGeVector3d sweepVector() const;  // the direction and length of the extrusion
    double draftAngle() const;  // radians
    double twistAngle() const;  // radians
    double scaleFactor() const;  // of the profile at the end
};
