/*
 * Each getter looks its value up in the kept record by subclass marker and group code, so no
 * second copy can fall out of step.
 */
#include "host/db/entities/AcDbRevolvedSurface.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbRevolvedSurface, AcDbSurface, "REVOLVEDSURFACE")

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kAxisPoint{"AcDbRevolvedSurface", 10};
constexpr AcDbDxfField kAxisVector{"AcDbRevolvedSurface", 11};
constexpr AcDbDxfField kRevolveAngle{"AcDbRevolvedSurface", 40};
constexpr AcDbDxfField kStartAngle{"AcDbRevolvedSurface", 41};
}  // namespace

AcGePoint3d AcDbRevolvedSurface::axisPoint() const { return fields().point(kAxisPoint); }
// Read as a point, then turned into a vector; its length is not normalised here.
AcGeVector3d AcDbRevolvedSurface::axisVector() const { return fields().point(kAxisVector).asVector(); }
double AcDbRevolvedSurface::revolveAngle() const { return fields().real(kRevolveAngle); }
double AcDbRevolvedSurface::startAngle() const { return fields().real(kStartAngle); }
