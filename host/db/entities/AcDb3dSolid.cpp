/*
 * Gives the solid its runtime class, filed as 3DSOLID.
 */
#include "host/db/entities/AcDb3dSolid.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDb3dSolid, AcDbEntity, "3DSOLID")

AcDb3dSolid::AcDb3dSolid() = default;
