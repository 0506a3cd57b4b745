#pragma once
#include "host/db/entities/AcDbModelerEntity.h"

// A non-manifold body of the modeller.
class AcDbBody : public AcDbModelerEntity {
    ACDB_DECLARE_MEMBERS(AcDbBody)
public:
    AcDbBody();
};
