#pragma once
#include "host/db/core/AcDbObject.h"
#include "host/db/resbuf/AcDbResbufChain.h"

// An object holding any list of DXF tags, kept in a dictionary. Object
// references in the list (330..369) hold the object's id in rlname[0].
class AcDbXrecord : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbXrecord)
public:
    AcDbXrecord();

    // A copy of the data (freed with acutRelRb); null for an empty record.
    // The database argument is not needed: ids stand for themselves.
    Acad::ErrorStatus rbChain(resbuf** chain, AcDbDatabase* db = nullptr) const;
    // Replaces the data with a copy of the chain; codes of the object's own
    // (5, 100, 102, 105), negative, extended-data and unknown codes are refused.
    Acad::ErrorStatus setFromRbChain(const resbuf& chain, AcDbDatabase* db = nullptr);
    bool isXlateReferences() const { return m_xlateReferences; }
    void setXlateReferences(bool translate);
    AcDb::DuplicateRecordCloning mergeStyle() const { return m_mergeStyle; }
    void setMergeStyle(AcDb::DuplicateRecordCloning style);

    // Own fields: merge style, value count, then each value's group code and
    // value through the filer call of its kind.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

    static bool isDataCode(int code);

private:
    AcDbResbufChain m_data;
    AcDb::DuplicateRecordCloning m_mergeStyle = AcDb::kDrcIgnore;
    bool m_xlateReferences = true;
};
