#pragma once
#include "host/db/entities/AcDbInfiniteLine.h"

// A construction line: infinite both ways through a base point along a unit direction.
class AcDbXline : public AcDbInfiniteLine {
    ACDB_DECLARE_MEMBERS(AcDbXline)
public:
    AcDbXline();
    AcDbXline(const AcGePoint3d& basePoint, const AcGeVector3d& direction);

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;
    const char* marker() const override;
};
