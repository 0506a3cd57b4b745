#pragma once
#include "host/db/objects/AcDbDictionary.h"

// A dictionary with a default entry, as the plot style name dictionary is.
class AcDbDictionaryWithDefault : public AcDbDictionary {
    ACDB_DECLARE_MEMBERS(AcDbDictionaryWithDefault)
public:
    AcDbDictionaryWithDefault();

    AcDbObjectId defaultId() const { return m_defaultId; }
    Acad::ErrorStatus setDefaultId(AcDbObjectId id);

    // Own fields after the dictionary's: the default entry.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    AcDbObjectId m_defaultId;
};
