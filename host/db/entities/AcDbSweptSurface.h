#pragma once
#include "host/db/entities/AcDbSurface.h"

// A surface swept from a profile along a path. Its record is kept as read; the getters read its fields.
class AcDbSweptSurface : public AcDbSurface {
    ACDB_DECLARE_MEMBERS(AcDbSweptSurface)
public:
    double draftAngle() const;  // radians
    double twistAngle() const;  // radians
    double scaleFactor() const;  // of the profile at the end
    double alignAngle() const;  // radians
};
