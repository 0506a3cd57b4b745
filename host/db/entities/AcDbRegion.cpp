/*
 * Registers the REGION class, which adds nothing to AcDbModelerEntity.
 */
#include "host/db/entities/AcDbRegion.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbRegion, AcDbEntity, "REGION")

AcDbRegion::AcDbRegion() = default;
