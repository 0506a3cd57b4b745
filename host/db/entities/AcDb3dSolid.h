#pragma once
#include "host/db/entities/AcDbModelerEntity.h"

// A solid of the modeller.
class AcDb3dSolid : public AcDbModelerEntity {
    ACDB_DECLARE_MEMBERS(AcDb3dSolid)
public:
    AcDb3dSolid();
};
