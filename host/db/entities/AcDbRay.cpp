/*
 * Draws a half-infinite line; the base point, direction and filing come from AcDbInfiniteLine.
 */
#include "host/db/entities/AcDbRay.h"

#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbRay, AcDbCurve, "RAY")

AcDbRay::AcDbRay() = default;
AcDbRay::AcDbRay(const AcGePoint3d& basePoint, const AcGeVector3d& direction) : AcDbInfiniteLine(basePoint, direction) {}

bool AcDbRay::subWorldDraw(AcGiWorldDraw* wd) {
    // The second point just gives the direction, one unit on from the base.
    wd->geometry().ray(basePoint(), basePoint() + unitDir());
    return true;
}

const char* AcDbRay::marker() const { return "AcDbRay"; }
