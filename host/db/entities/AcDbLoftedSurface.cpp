/*
 * Looks up a lofted surface's draft angles and flags in the tagged fields that fields() gives,
 * keeping no copy.
 */
#include "host/db/entities/AcDbLoftedSurface.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbLoftedSurface, AcDbSurface, "LOFTEDSURFACE")

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kStartDraftAngle{"AcDbLoftedSurface", 41};
constexpr AcDbDxfField kEndDraftAngle{"AcDbLoftedSurface", 42};
constexpr AcDbDxfField kIsRuled{"AcDbLoftedSurface", 295};
constexpr AcDbDxfField kIsClosed{"AcDbLoftedSurface", 294};
}  // namespace

// Returned as stored: the record already holds radians, so no conversion is applied.
double AcDbLoftedSurface::startDraftAngle() const { return fields().real(kStartDraftAngle); }
double AcDbLoftedSurface::endDraftAngle() const { return fields().real(kEndDraftAngle); }
// Flags are integers in the record; any nonzero value reads as true.
bool AcDbLoftedSurface::isRuled() const { return fields().integer(kIsRuled) != 0; }
bool AcDbLoftedSurface::isClosed() const { return fields().integer(kIsClosed) != 0; }
