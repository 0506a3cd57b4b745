/*
 * Declares a named view as an abstract view plus a paper space mark and two booleans, with setters
 * that report a status and inline getters that read directly.
 */
#pragma once
#include "host/db/tables/AcDbAbstractViewTableRecord.h"

// A named view of model or paper space.
class AcDbViewTableRecord : public AcDbAbstractViewTableRecord {
    ACDB_DECLARE_MEMBERS(AcDbViewTableRecord)
public:
    AcDbViewTableRecord();

    bool isPaperspaceView() const { return flagBit(kPaperspace); }
    Acad::ErrorStatus setIsPaperspaceView(bool paperspace);
    bool isUcsAssociatedToView() const { return m_ucsAssociated; }
    Acad::ErrorStatus setUcsAssociatedToView(bool associated);
    bool isCameraPlottable() const { return m_cameraPlottable; }
    Acad::ErrorStatus setIsCameraPlottable(bool plottable);

    // Own fields after the view's: UCS associated, camera plottable.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    // A bit within the record's common flags, so it must not overlap bits that the base classes
    // use there.
    enum : Adesk::UInt16 { kPaperspace = 1 };
    bool m_ucsAssociated = false;
    bool m_cameraPlottable = false;
};
