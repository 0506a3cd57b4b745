/*
 * Defines the runtime class members of the object and database reactors.
 */
#include "AcDbDatabaseReactor.h"
#include "AcDbObjectReactor.h"
#include "AcRxClass.h"

ACRX_DEFINE_MEMBERS(AcDbObjectReactor, AcRxObject)
ACRX_DEFINE_MEMBERS(AcDbDatabaseReactor, AcRxObject)
