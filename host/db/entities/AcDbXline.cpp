/*
 * Draws the construction line by giving the geometry two points on it, the base point and the
 * point one unit direction further on, which fix its course.
 */
#include "host/db/entities/AcDbXline.h"

#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbXline, AcDbCurve, "XLINE")

AcDbXline::AcDbXline() = default;
AcDbXline::AcDbXline(const AcGePoint3d& basePoint, const AcGeVector3d& direction) : AcDbInfiniteLine(basePoint, direction) {}

bool AcDbXline::subWorldDraw(AcGiWorldDraw* wd) {
    wd->geometry().xline(basePoint(), basePoint() + unitDir());
    return true;
}

const char* AcDbXline::marker() const { return "AcDbXline"; }
