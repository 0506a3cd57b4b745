#pragma once
#include "host/db/core/AcDbObject.h"

// An object with no data of its own; a dictionary entry that only needs to
// exist, such as the "Normal" plot style name.
class AcDbPlaceHolder : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbPlaceHolder)
public:
    AcDbPlaceHolder();
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
};
