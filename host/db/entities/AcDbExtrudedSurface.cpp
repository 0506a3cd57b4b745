/*
 * Gives a read-only view of an extruded surface: each getter looks its value up in the kept record
 * by subclass part and group code at call time, so nothing is cached here.
 */
#include "host/db/entities/AcDbExtrudedSurface.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbExtrudedSurface, AcDbSurface, "EXTRUDEDSURFACE")

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kSweepVector{"AcDbExtrudedSurface", 10};
constexpr AcDbDxfField kDraftAngle{"AcDbExtrudedSurface", 42};
constexpr AcDbDxfField kTwistAngle{"AcDbExtrudedSurface", 45};
constexpr AcDbDxfField kScaleFactor{"AcDbExtrudedSurface", 48};
}  // namespace

AcGeVector3d AcDbExtrudedSurface::sweepVector() const { return fields().point(kSweepVector).asVector(); }
double AcDbExtrudedSurface::draftAngle() const { return fields().real(kDraftAngle); }
double AcDbExtrudedSurface::twistAngle() const { return fields().real(kTwistAngle); }
// 1.0 is the value of a profile that keeps its size to the end.
double AcDbExtrudedSurface::scaleFactor() const { return fields().real(kScaleFactor, 1.0); }
