#pragma once
#include "host/db/tables/AcDbSymbolTableRecord.h"

// An application registered to attach extended data; the name is all it has.
class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
    ACDB_DECLARE_MEMBERS(AcDbRegAppTableRecord)
public:
    AcDbRegAppTableRecord();

    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
};
