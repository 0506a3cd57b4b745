/*
 * Reads the sweep's angles and scale from the record that the base class keeps, looking the field
 * up anew on every call.
 */
#include "host/db/entities/AcDbSweptSurface.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbSweptSurface, AcDbSurface, "SWEPTSURFACE")

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kDraftAngle{"AcDbSweptSurface", 42};
constexpr AcDbDxfField kTwistAngle{"AcDbSweptSurface", 45};
constexpr AcDbDxfField kScaleFactor{"AcDbSweptSurface", 48};
constexpr AcDbDxfField kAlignAngle{"AcDbSweptSurface", 49};
}  // namespace

double AcDbSweptSurface::draftAngle() const { return fields().real(kDraftAngle); }
double AcDbSweptSurface::twistAngle() const { return fields().real(kTwistAngle); }
// The fallback is 1.0 because a record without this field means an unscaled profile, not one
// shrunk to nothing.
double AcDbSweptSurface::scaleFactor() const { return fields().real(kScaleFactor, 1.0); }
double AcDbSweptSurface::alignAngle() const { return fields().real(kAlignAngle); }
