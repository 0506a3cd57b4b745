#pragma once
#include "host/db/entities/AcDbSurface.h"

// A flat surface bounded by a closed profile. Its record is kept as read.
class AcDbPlaneSurface : public AcDbSurface {
    ACDB_DECLARE_MEMBERS(AcDbPlaneSurface)
};
