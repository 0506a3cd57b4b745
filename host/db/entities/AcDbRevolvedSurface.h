#pragma once
#include "host/db/entities/AcDbSurface.h"

// A surface revolved from a profile about an axis. Its record is kept as read; the getters read its fields.
class AcDbRevolvedSurface : public AcDbSurface {
    ACDB_DECLARE_MEMBERS(AcDbRevolvedSurface)
public:
    AcGePoint3d axisPoint() const;
    AcGeVector3d axisVector() const;
    double revolveAngle() const;  // radians
    double startAngle() const;  // radians
};
