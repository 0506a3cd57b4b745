#pragma once
#include "host/db/entities/AcDbInfiniteLine.h"

// A half-infinite line from a base point along a unit direction.
class AcDbRay : public AcDbInfiniteLine {
    ACDB_DECLARE_MEMBERS(AcDbRay)
public:
    AcDbRay();
    AcDbRay(const AcGePoint3d& basePoint, const AcGeVector3d& direction);

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;
    const char* marker() const override;
};
