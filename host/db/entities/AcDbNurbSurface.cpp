/*
 * Defines the run-time class of the NURBSURFACE entity, derived from AcDbSurface.
 */
#include "host/db/entities/AcDbNurbSurface.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbNurbSurface, AcDbSurface, "NURBSURFACE")
