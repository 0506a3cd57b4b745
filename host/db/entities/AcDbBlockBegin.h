#pragma once
#include <string>

#include "host/db/entities/AcDbEntity.h"

// The BLOCK entity that opens a block's contents in a drawing file. The
// block's values belong to its block table record; what a drawing file gives
// here is kept until the record takes it.
class AcDbBlockBegin : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbBlockBegin)
public:
    AcDbBlockBegin();

    // The values read from a drawing, for the record to take.
    struct ReadValues {
        std::string name, pathName, comments;
        AcGePoint3d origin;
        Adesk::UInt16 flags = 0;
        bool present = false;
    };
    const ReadValues& readValues() const { return m_read; }

    // No own fields in a DWG filing: the record files the block's values.
    // DXF: the record's name, flags, origin, path and description.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    ReadValues m_read;
};
