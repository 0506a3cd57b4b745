/*
 * Stores a text style's font files, sizes, slant and generation flags and moves them to and from
 * binary and text drawings. Setters require the record to be open for write, and those for sizes,
 * scale and angle also refuse unusable values; the readers assign the members directly. The
 * shape-file and vertical bits live in the base class's group-70 flags and travel with them, while
 * the typeface comes from extended data. In both formats the base class's part goes first.
 */
#include "host/db/tables/AcDbTextStyleTableRecord.h"

#include <cmath>
#include <numbers>
#include <string>

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, "STYLE")

AcDbTextStyleTableRecord::AcDbTextStyleTableRecord() = default;

// The whole body of a simple setter: its returns leave the enclosing function, so it has to be the
// last statement there. The value is not assigned unless the write check passes.
#define RIX_SET(member, value)                                               \
    do {                                                                     \
        if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es; \
        member = value;                                                      \
        return Acad::eOk;                                                    \
    } while (0)

Acad::ErrorStatus AcDbTextStyleTableRecord::setIsShapeFile(bool shapeFile) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Only bit 1 changes: flags of 64 become 65 when it is set and 64 again when it is cleared.
    setFlagBit(kShapeFile, shapeFile);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setIsVertical(bool vertical) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    setFlagBit(kVertical, vertical);
    return Acad::eOk;
}

// Kept as the application "ACAD" writes it: 1000 the typeface, 1071 the
// flags with italic in bit 24 and bold in bit 25.
Acad::ErrorStatus AcDbTextStyleTableRecord::font(std::string& typeface, bool& bold, bool& italic) const {
    typeface.clear();
    bold = italic = false;
    // This chain has to be released here, so the typeface is copied out of it and the only return
    // comes after acutRelRb.
    resbuf* data = xData("ACAD");
    for (const resbuf* rb = data; rb; rb = rb->rbnext) {
        // The first string that is not empty wins, whereas a later 1071 replaces the flags of an
        // earlier one.
        if (rb->restype == 1000 && typeface.empty() && rb->resval.rstring) typeface = rb->resval.rstring;
        if (rb->restype == 1071) {
            // For example 0x1000000 gives italic alone and 0x3000000 gives both.
            italic = (rb->resval.rlong & 0x1000000) != 0;
            bold = (rb->resval.rlong & 0x2000000) != 0;
        }
    }
    acutRelRb(data);
    // Bold and italic may be set even when this reports eKeyNotFound; AcDbTextStyleFont::of
    // ignores the status and takes all three values as they stand.
    return typeface.empty() ? Acad::eKeyNotFound : Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size) {
    // The test is negated so that NaN, which fails every comparison, is refused along with
    // negative sizes. Zero passes, as it leaves the height to each text.
    if (!(size >= 0.0)) return Acad::eInvalidInput;
    RIX_SET(m_textSize, size);
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double scale) {
    // Zero is refused here, unlike for a height, since it would leave the text no width.
    if (!(scale > 0.0)) return Acad::eInvalidInput;
    RIX_SET(m_xScale, scale);
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setObliquingAngle(double angle) {
    // A slant may be zero or negative, so only NaN and the infinities are turned away.
    if (!std::isfinite(angle)) return Acad::eInvalidInput;
    RIX_SET(m_obliquingAngle, angle);
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFlagBits(Adesk::UInt8 flags) { RIX_SET(m_generationFlags, flags); }

Acad::ErrorStatus AcDbTextStyleTableRecord::setPriorSize(double size) {
    if (!(size >= 0.0)) return Acad::eInvalidInput;
    RIX_SET(m_priorSize, size);
}

Acad::ErrorStatus AcDbTextStyleTableRecord::fileName(const char*& name) const {
    name = m_fileName.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFileName(const char* name) { RIX_SET(m_fileName, name ? name : ""); }

Acad::ErrorStatus AcDbTextStyleTableRecord::bigFontFileName(const char*& name) const {
    name = m_bigFontFileName.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setBigFontFileName(const char* name) {
    RIX_SET(m_bigFontFileName, name ? name : "");
}
#undef RIX_SET

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // The values carry no codes in this format, so their order and types must match dwgInFields; a
    // field added to one belongs at the same place in the other.
    filer->writeDouble(m_textSize);
    filer->writeDouble(m_xScale);
    filer->writeDouble(m_obliquingAngle);
    filer->writeUInt8(m_generationFlags);
    filer->writeDouble(m_priorSize);
    filer->writeString(m_fileName.c_str());
    filer->writeString(m_bigFontFileName.c_str());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readDouble(&m_textSize);
    filer->readDouble(&m_xScale);
    filer->readDouble(&m_obliquingAngle);
    filer->readUInt8(&m_generationFlags);
    filer->readDouble(&m_priorSize);
    char* text = nullptr;
    filer->readString(&text);
    m_fileName = text ? text : "";
    acutDelString(text);
    filer->readString(&text);
    m_bigFontFileName = text ? text : "";
    acutDelString(text);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbTextStyleTableRecord");
    dxfOutNameAndFlags(filer);
    filer->writeDouble(40, m_textSize);
    filer->writeDouble(41, m_xScale);
    // Text drawings hold degrees while the member is in radians: pi / 12 is written as 15, and
    // dxfInFields turns it back.
    filer->writeDouble(50, m_obliquingAngle * 180.0 / std::numbers::pi);
    filer->writeInt16(71, m_generationFlags);
    filer->writeDouble(42, m_priorSize);
    filer->writeString(3, m_fileName);
    filer->writeString(4, m_bigFontFileName);
    // Kept tags come last but still under this class's marker, where the next read will meet them
    // again.
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    dxfInMarker(filer, "AcDbTextStyleTableRecord");
    AcDbDxfTag tag;
    // Tags are taken in whatever order they come. One that is absent leaves its member alone, so a
    // new record without group 41 keeps a width factor of 1.0.
    while (filer->readItem(tag) == Acad::eOk) {
        switch (tag.code) {
            case 40: m_textSize = tag.real; break;
            case 41: m_xScale = tag.real; break;
            case 50: m_obliquingAngle = tag.real * std::numbers::pi / 180.0; break;
            case 71: m_generationFlags = static_cast<Adesk::UInt8>(tag.integer); break;
            case 42: m_priorSize = tag.real; break;
            case 3: m_fileName.assign(tag.text); break;
            case 4: m_bigFontFileName.assign(tag.text); break;
            default:
                // Name and flags get the first try; a code they do not claim is passed on to be
                // kept for dxfOutKept.
                if (!dxfInNameOrFlags(tag)) dxfInUnknown(filer, tag);
        }
    }
    return Acad::eOk;
}
