#pragma once
#include "host/db/entities/AcDbEntity.h"

// The ENDBLK entity that closes a block's contents in a drawing file.
class AcDbBlockEnd : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbBlockEnd)
public:
    AcDbBlockEnd();

    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
};
