#pragma once
#include "host/db/entities/AcDbUnderlayReference.h"

// A reference to a sheet of a DGN file, named by its DGNDEFINITION.
class AcDbDgnReference : public AcDbUnderlayReference {
    ACDB_DECLARE_MEMBERS(AcDbDgnReference)
};
