#pragma once
#include "host/db/entities/AcDbUnderlayReference.h"

// A reference to a sheet of a PDF file, named by its PDFDEFINITION.
class AcDbPdfReference : public AcDbUnderlayReference {
    ACDB_DECLARE_MEMBERS(AcDbPdfReference)
};
