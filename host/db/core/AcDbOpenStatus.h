#pragma once
#include "host/db/types/AcDb.h"
#include "host/db/types/AcDbObjectId.h"
#include "host/rx/AcadErrorStatus.h"

// What opening an object in `mode` would answer now (the status
// acdbOpenAcDbObject would give), without opening it: no notification, no
// undo record, nothing marked as modified. Lets a diagnostic learn who holds
// an object and whether it sits on a locked layer without touching it.
Acad::ErrorStatus acdbOpenStatus(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false);
