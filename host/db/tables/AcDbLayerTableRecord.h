#pragma once
#include "host/db/types/AcCmColor.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include <cstdint>
#include <optional>

// A layer: colour, linetype, lineweight, plot style and its states.
class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
    ACDB_DECLARE_MEMBERS(AcDbLayerTableRecord)
public:
    AcDbLayerTableRecord();

    bool isFrozen() const { return flagBit(kFrozen); }
    Acad::ErrorStatus setIsFrozen(bool frozen);
    bool isOff() const { return m_isOff; }
    Acad::ErrorStatus setIsOff(bool off);
    bool isLocked() const { return flagBit(kLocked); }
    Acad::ErrorStatus setIsLocked(bool locked);
    // Frozen in viewports made from now on.
    bool VPDFLT() const { return flagBit(kFrozenInNewViewports); }
    Acad::ErrorStatus setVPDFLT(bool frozen);
    bool isPlottable() const { return m_isPlottable; }
    Acad::ErrorStatus setIsPlottable(bool plottable);

    AcCmColor color() const { return m_color; }
    Acad::ErrorStatus setColor(const AcCmColor& color);
    AcDbObjectId linetypeObjectId() const { return m_linetypeId; }
    Acad::ErrorStatus setLinetypeObjectId(AcDbObjectId id);
    AcDb::LineWeight lineWeight() const { return m_lineWeight; }
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight);
    AcDbObjectId plotStyleNameId() const { return m_plotStyleNameId; }
    Acad::ErrorStatus setPlotStyleName(AcDbObjectId id);
    AcDbObjectId materialId() const { return m_materialId; }
    Acad::ErrorStatus setMaterialId(AcDbObjectId id);

    // Own fields: colour index, true colour, off, plottable, linetype,
    // lineweight, plot style, material.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    // False, with the default taken and the value kept, for none of the lineweights.
    bool setLineWeightAsRead(std::int64_t weight);
    enum : Adesk::UInt16 { kFrozen = 1, kFrozenInNewViewports = 2, kLocked = 4 };
    AcCmColor m_color;
    AcDbObjectId m_linetypeId;
    std::string m_linetypeAsRead;  // the linetype name as a file wrote it, where not the record's own
    AcDbObjectId m_plotStyleNameId;
    AcDbObjectId m_materialId;
    AcDb::LineWeight m_lineWeight = AcDb::kLnWtByLwDefault;
    // A file's lineweight that is none of the lineweights, written back as
    // read while the layer draws with the default.
    std::optional<std::int64_t> m_unknownLineWeight;
    bool m_isOff = false;
    bool m_isPlottable = true;
};
