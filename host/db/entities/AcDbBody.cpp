/*
 * Registers the BODY entity, which adds nothing to AcDbEntity here.
 */
#include "host/db/entities/AcDbBody.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbBody, AcDbEntity, "BODY")

AcDbBody::AcDbBody() = default;
