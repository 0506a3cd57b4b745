#pragma once
#include "host/db/entities/AcDbSurface.h"

// A NURBS surface: its control net lives in the modeller data. Its record is kept as read.
class AcDbNurbSurface : public AcDbSurface {
    ACDB_DECLARE_MEMBERS(AcDbNurbSurface)
};
