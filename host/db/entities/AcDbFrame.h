#pragma once
#include "host/db/entities/AcDbEntity.h"

// What frames of embedded or linked documents share; it has no record of its own.
class AcDbFrame : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbFrame)
protected:
    AcDbFrame() = default;
};
