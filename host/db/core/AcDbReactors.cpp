/*
 * Defines the run-time classes of the two reactor bases.
 */
#include "host/db/core/AcDbDatabaseReactor.h"
#include "host/db/core/AcDbObjectReactor.h"
#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS(AcDbObjectReactor, AcRxObject)
ACRX_DEFINE_MEMBERS(AcDbDatabaseReactor, AcRxObject)
