/*
 * Holds a layer's state and carries it through DWG and DXF. The frozen, locked and new-viewport
 * states are bits in the flags inherited from the base record, while off, plottable, colour and
 * the rest are members of this class. Each public setter checks write access before it changes
 * anything, whereas the two readers assign directly. An unrecognised lineweight and the file's
 * spelling of the linetype name are kept beside the values the layer uses, so that dxfOutFields
 * can write them again.
 */
#include "host/db/tables/AcDbLayerTableRecord.h"

#include <strings.h>

#include <cstdlib>
#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"
#include "host/db/types/AcDbEnumValues.h"

ACDB_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord, "LAYER")

AcDbLayerTableRecord::AcDbLayerTableRecord() { m_color.setColorIndex(7); }

// The expansion returns on both paths, so a setter puts it last and does any check of the value
// before it.
#define RIX_SET(member, value)                                          \
    do {                                                                \
        if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es; \
        member = value;                                                 \
        return Acad::eOk;                                               \
    } while (0)

Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool frozen) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    setFlagBit(kFrozen, frozen);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsLocked(bool locked) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    setFlagBit(kLocked, locked);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::setVPDFLT(bool frozen) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    setFlagBit(kFrozenInNewViewports, frozen);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsOff(bool off) { RIX_SET(m_isOff, off); }
Acad::ErrorStatus AcDbLayerTableRecord::setIsPlottable(bool plottable) { RIX_SET(m_isPlottable, plottable); }

// A layer's colour is a real colour: by layer and by block mean nothing here.
Acad::ErrorStatus AcDbLayerTableRecord::setColor(const AcCmColor& color) {
    // The colour is judged first, so a bad one gives eInvalidInput even when the record is not
    // open for writing.
    if (color.isByLayer() || color.isByBlock()) return Acad::eInvalidInput;
    RIX_SET(m_color, color);
}

Acad::ErrorStatus AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId id) { RIX_SET(m_linetypeId, id); }
Acad::ErrorStatus AcDbLayerTableRecord::setLineWeight(AcDb::LineWeight weight) {
    if (!acdbIsEnumValue<AcDb::LineWeight>(weight)) return Acad::eInvalidInput;
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_lineWeight = weight;
    // Both writers prefer the kept file value, so without this reset the old unknown weight would
    // be written in place of the new one.
    m_unknownLineWeight.reset();
    return Acad::eOk;
}
Acad::ErrorStatus AcDbLayerTableRecord::setPlotStyleName(AcDbObjectId id) { RIX_SET(m_plotStyleNameId, id); }
Acad::ErrorStatus AcDbLayerTableRecord::setMaterialId(AcDbObjectId id) { RIX_SET(m_materialId, id); }
#undef RIX_SET

// Sets the two weight members together so that they agree. Given 25, a real lineweight, it stores
// 25 and clears the kept value; given 26, it stores the default, keeps 26 and returns false, on
// which dxfInFields warns and dwgInFields carries on.
bool AcDbLayerTableRecord::setLineWeightAsRead(std::int64_t weight) {
    if (acdbIsEnumValue<AcDb::LineWeight>(weight)) {
        m_lineWeight = static_cast<AcDb::LineWeight>(weight);
        m_unknownLineWeight.reset();
        return true;
    }
    m_lineWeight = AcDb::kLnWtByLwDefault;
    m_unknownLineWeight = weight;
    return false;
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeInt16(m_color.colorIndex());
    // The high bits mark a true colour as present; without them black, whose channels are all 0,
    // would look like the 0 written for none.
    filer->writeUInt32(m_color.isByColor() ? m_color.rgb() | 0xC2000000u : 0u);
    filer->writeBool(m_isOff);
    filer->writeBool(m_isPlottable);
    filer->writeHardPointerId(m_linetypeId);
    filer->writeInt16(static_cast<Adesk::Int16>(m_unknownLineWeight ? *m_unknownLineWeight : m_lineWeight));
    filer->writeHardPointerId(m_plotStyleNameId);
    filer->writeHardPointerId(m_materialId);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::Int16 index = 7, weight = AcDb::kLnWtByLwDefault;
    Adesk::UInt32 rgb = 0;
    filer->readInt16(&index);
    filer->readUInt32(&rgb);
    m_color.setColorIndex(index);
    // A stored 0xC2FF8000 passes the test, and the narrowing casts then drop the mark and leave
    // red 255, green 128 and blue 0.
    if (rgb & 0xC2000000u) m_color.setRGB(Adesk::UInt8(rgb >> 16), Adesk::UInt8(rgb >> 8), Adesk::UInt8(rgb));
    filer->readBool(&m_isOff);
    filer->readBool(&m_isPlottable);
    filer->readHardPointerId(&m_linetypeId);
    filer->readInt16(&weight);
    setLineWeightAsRead(weight);
    filer->readHardPointerId(&m_plotStyleNameId);
    filer->readHardPointerId(&m_materialId);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbLayerTableRecord");
    dxfOutNameAndFlags(filer);
    int index = m_color.colorIndex();
    // Group 62 carries the off state as a minus sign, which an index of 0 could not show, so 7
    // replaces whatever lies outside 1..255. A red layer, index 1, that is off goes out as -1.
    if (index <= 0 || index > 255) index = 7;
    filer->writeInt16(62, m_isOff ? -index : index);
    if (!filer->isR12() && m_color.isByColor()) filer->writeInt32(420, static_cast<std::int32_t>(m_color.rgb()));
    std::string linetype = nameOf(m_linetypeId);
    // The file's spelling is used when the id yields no name or the same name in other letter
    // case, so a file's DASHED survives a record called Dashed. A layer since moved to a linetype
    // of another name fails the comparison and gets the current name.
    if (!m_linetypeAsRead.empty() && (linetype.empty() || strcasecmp(linetype.c_str(), m_linetypeAsRead.c_str()) == 0))
        linetype = m_linetypeAsRead;
    filer->writeString(6, linetype.empty() ? "Continuous" : linetype);
    if (filer->isR12()) return Acad::eOk;
    // A new record starts plottable, so only false has to be written.
    if (!m_isPlottable) filer->writeBool(290, false);
    if (m_unknownLineWeight) filer->writeInt64(370, *m_unknownLineWeight);
    else filer->writeInt16(370, m_lineWeight);
    if (!m_plotStyleNameId.isNull()) filer->writeObjectId(390, m_plotStyleNameId);
    if (filer->dwgVersion() >= AcDb::kDHL_1021 && !m_materialId.isNull()) filer->writeObjectId(347, m_materialId);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    dxfInMarker(filer, "AcDbLayerTableRecord");
    AcDbDatabase* db = filer->database();
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) {
        switch (tag.code) {
            case 62: {
                // A value of -3 reads as index 3 with the layer off.
                m_isOff = tag.integer < 0;
                auto index = static_cast<Adesk::Int16>(std::llabs(tag.integer));
                if (index < 1 || index > 255) {
                    filer->warn("layer colour out of range");
                    index = 7;
                }
                AcCmColor color;
                color.setColorIndex(index);
                // Groups 62 and 420 may come in either order: a true colour already read is
                // carried over to the new index here, and a later 420 sets its own on m_color.
                if (m_color.isByColor()) color.setRGB(m_color.red(), m_color.green(), m_color.blue());
                m_color = color;
                break;
            }
            case 420:
                m_color.setRGB(Adesk::UInt8(tag.integer >> 16), Adesk::UInt8(tag.integer >> 8), Adesk::UInt8(tag.integer));
                break;
            case 6:
                m_linetypeId = db ? dxfLookUp(filer, db->linetypeTableId(), tag.text) : AcDbObjectId::kNull;
                // The comparison is exact, so a name that was not found and one that differs only
                // in letter case are both kept for dxfOutFields.
                if (nameOf(m_linetypeId) != tag.text) m_linetypeAsRead.assign(tag.text);
                else m_linetypeAsRead.clear();
                break;
            case 290: m_isPlottable = tag.integer != 0; break;
            case 370:
                if (!setLineWeightAsRead(tag.integer))
                    filer->warn(("layer lineweight " + std::to_string(tag.integer) +
                                 " is none of the lineweights; kept as read, the default used").c_str());
                break;
            case 390: m_plotStyleNameId = filer->idFromHandle(static_cast<std::uint64_t>(tag.integer)); break;
            case 347: m_materialId = filer->idFromHandle(static_cast<std::uint64_t>(tag.integer)); break;
            // Standard codes this host does not use (the visual style, 348): kept quietly.
            case 348: dxfInKeep(filer, tag); break;
            default:
                if (!dxfInNameOrFlags(tag)) dxfInUnknown(filer, tag);
        }
    }
    return Acad::eOk;
}
