#pragma once
#include "host/db/entities/AcDbQuadrilateralEntity.h"

// A filled triangle or quadrilateral in the plane of its normal.
class AcDbSolid : public AcDbQuadrilateralEntity {
    ACDB_DECLARE_MEMBERS(AcDbSolid)
public:
    AcDbSolid();
    AcDbSolid(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
};
