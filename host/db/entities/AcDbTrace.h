#pragma once
#include "host/db/entities/AcDbQuadrilateralEntity.h"

// A filled strip segment: four corners in the plane of its normal.
class AcDbTrace : public AcDbQuadrilateralEntity {
    ACDB_DECLARE_MEMBERS(AcDbTrace)
public:
    AcDbTrace();
    AcDbTrace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
};
