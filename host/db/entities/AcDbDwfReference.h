#pragma once
#include "host/db/entities/AcDbUnderlayReference.h"

// A reference to a sheet of a DWF file, named by its DWFDEFINITION.
class AcDbDwfReference : public AcDbUnderlayReference {
    ACDB_DECLARE_MEMBERS(AcDbDwfReference)
};
