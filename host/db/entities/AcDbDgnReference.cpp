#include "host/db/entities/AcDbDgnReference.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbDgnReference, AcDbUnderlayReference, "DGNUNDERLAY")
