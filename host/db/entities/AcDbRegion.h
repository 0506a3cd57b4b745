#pragma once
#include "host/db/entities/AcDbModelerEntity.h"

// A bounded planar area of the modeller.
class AcDbRegion : public AcDbModelerEntity {
    ACDB_DECLARE_MEMBERS(AcDbRegion)
public:
    AcDbRegion();
};
