/*
 * Defines the run-time class of the PLANESURFACE entity, derived from AcDbSurface.
 */
#include "host/db/entities/AcDbPlaneSurface.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbPlaneSurface, AcDbSurface, "PLANESURFACE")
