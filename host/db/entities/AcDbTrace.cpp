/*
 * Registers the trace entity and hands its four corners, in the order given, to the quadrilateral
 * base.
 */
#include "host/db/entities/AcDbTrace.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbTrace, AcDbEntity, "TRACE")

AcDbTrace::AcDbTrace() = default;
AcDbTrace::AcDbTrace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
    : AcDbQuadrilateralEntity(p0, p1, p2, p3) {}
