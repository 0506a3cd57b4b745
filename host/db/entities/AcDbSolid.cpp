/*
 * Registers the SOLID class and passes its four corners on to AcDbQuadrilateralEntity.
 */
#include "host/db/entities/AcDbSolid.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbSolid, AcDbEntity, "SOLID")

AcDbSolid::AcDbSolid() = default;
AcDbSolid::AcDbSolid(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
    : AcDbQuadrilateralEntity(p0, p1, p2, p3) {}
