#include "host/db/entities/AcDbDwfReference.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbDwfReference, AcDbUnderlayReference, "DWFUNDERLAY")
