#pragma once
#include "host/db/tables/AcDbSymbolTableRecord.h"

// A dimension style: the dimension variables it sets, kept by their DXF
// group codes (40 DIMSCALE, 41 DIMASZ, ..., 340 DIMTXSTY, 342 DIMBLK ...).
// Codes of object references hold the object id in rlname[0].
class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord {
    ACDB_DECLARE_MEMBERS(AcDbDimStyleTableRecord)
public:
    AcDbDimStyleTableRecord();
    AcDbDimStyleTableRecord(const AcDbDimStyleTableRecord& other);
    AcDbDimStyleTableRecord& operator=(const AcDbDimStyleTableRecord& other);
    ~AcDbDimStyleTableRecord() override;

    // A copy of the value of a group code (freed with acutRelRb); eKeyNotFound when unset.
    Acad::ErrorStatus getDimVar(int code, resbuf*& value) const;
    // Sets the value of value->restype; eInvalidDxfCode for codes no dimension variable has.
    Acad::ErrorStatus setDimVar(const resbuf* value);
    Acad::ErrorStatus removeDimVar(int code);
    // All values in group-code order; owned by the record.
    const resbuf* dimVars() const { return m_vars; }

    double dimReal(int code, double fallback) const;
    int dimInt(int code, int fallback) const;
    AcDbObjectId dimId(int code) const;

    // Own fields: the number of values, then each value's code and value
    // with the filer call of its kind.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

    static bool isDimVarCode(int code);

private:
    const resbuf* find(int code) const;
    void insertSorted(resbuf* adopted);  // replaces a value of the same code
    resbuf* m_vars = nullptr;  // sorted by code
};
