/*
 * Holds the tag, flags and field length common to attributes and their definitions, and files them
 * after the text's own data. The two kinds differ here only in the section marker given at
 * construction and in promptField(), which is null when there is no prompt to file. DWG data is a
 * plain sequence, so the reader must follow the writer's order exactly. DXF data goes by group
 * code, with dxfInFields sending each section's tags to its own handler.
 */
#include "host/db/entities/AcDbAttributeText.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"

// Only the marker's pointer is kept, so the string must outlive the object, as a literal does.
AcDbAttributeText::AcDbAttributeText(const char* subclassMarker) : m_subclassMarker(subclassMarker) {}
AcDbAttributeText::AcDbAttributeText(const char* subclassMarker, const AcGePoint3d& position, const char* text,
                                     const char* tag, AcDbObjectId style)
    : AcDbText(position, text, style), m_subclassMarker(subclassMarker), m_tag(tag ? tag : "") {}

char* AcDbAttributeText::tag() const { return acutNewString(m_tag.c_str()); }

Acad::ErrorStatus AcDbAttributeText::setTag(const char* tag) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // The tag may be neither null nor empty here; the constructor accepts both and stores an empty
    // tag.
    if (!tag || !*tag) return Acad::eInvalidInput;
    m_tag = tag;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeText::setFlag(Flags flag, bool on) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Changes one bit and leaves the rest: flags 5 with kVerify turned off gives 1.
    m_flags = on ? Adesk::Int16(m_flags | flag) : Adesk::Int16(m_flags & ~flag);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeText::setInvisible(bool invisible) { return setFlag(kInvisible, invisible); }

Acad::ErrorStatus AcDbAttributeText::setFieldLength(Adesk::Int16 length) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_fieldLength = length;
    return Acad::eOk;
}

// The section marker is left alone, because it belongs to the receiving object's class.
void AcDbAttributeText::copyAttributeFrom(const AcDbAttributeText& other) {
    m_tag = other.m_tag;
    m_flags = other.m_flags;
    m_fieldLength = other.m_fieldLength;
}

Acad::ErrorStatus AcDbAttributeText::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbText::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(m_tag.c_str());
    // Without a prompt nothing is written, not even an empty string, and dwgInFields skips it by
    // the same test.
    if (const std::string* prompt = promptField()) filer->writeString(prompt->c_str());
    filer->writeInt16(m_flags);
    filer->writeInt16(m_fieldLength);
    filer->writeInt16(m_version);
    filer->writeInt16(m_lockPosition);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbAttributeText::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbText::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    for (std::string* s : {&m_tag, promptField()}) {
        if (!s) continue;
        char* text = nullptr;
        filer->readString(&text);
        *s = text ? text : "";
        // The string read is a separate buffer, released once its text has been copied.
        acutDelString(text);
    }
    filer->readInt16(&m_flags);
    filer->readInt16(&m_fieldLength);
    filer->readInt16(&m_version);
    filer->readInt16(&m_lockPosition);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbAttributeText::dxfOutFields(AcDbDxfFiler* filer) const {
    // Starts at the entity level because the text section is written by its own call below.
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    dxfOutTextSection(filer);
    filer->writeSubclassMarker(m_subclassMarker);
    const bool later = filer->dwgVersion() >= AcDb::kDHL_1024;
    // A version of -1 means none was given and is left out, while 0 is written. It goes before the
    // tag because the reader tells the two 280 values apart by position.
    if (later && m_version >= 0) filer->writeInt16(280, m_version);
    if (const std::string* prompt = promptField()) filer->writeString(3, *prompt);
    filer->writeString(2, m_tag);
    filer->writeInt16(70, m_flags);
    if (m_fieldLength != 0) filer->writeInt16(73, m_fieldLength);
    // The vertical mode is the text's value, but is filed in this section under 74.
    if (verticalMode() != AcDb::kTextBase) filer->writeInt16(74, verticalMode());
    if (later && m_lockPosition >= 0) filer->writeInt16(280, m_lockPosition);
    dxfOutKept(filer);
    return Acad::eOk;
}

bool AcDbAttributeText::dxfInAttributeField(AcDbEntity* entity, AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
    auto* a = static_cast<AcDbAttributeText*>(entity);
    std::string* prompt = a->promptField();
    switch (tag.code) {
        case 2: a->m_tag.assign(tag.text); return true;
        case 3:
            if (!prompt) return false;
            prompt->assign(tag.text);
            return true;
        case 70: a->m_flags = static_cast<Adesk::Int16>(tag.integer); return true;
        case 73: a->m_fieldLength = static_cast<Adesk::Int16>(tag.integer); return true;
        case 74: a->setVerticalModeDirect(static_cast<Adesk::Int16>(tag.integer)); return true;
        // Later releases' multiline-attribute flags: the part's own, not the
        // text's generation and alignment.
        case 71: case 72:
            // R12 files have no subclass markers, so there these codes are left to the text.
            if (filer->isR12()) return false;
            a->dxfInKeep(filer, tag);
            return true;
        // For 280 = 0, a tag, then 280 = 1, the version becomes 0 and the lock 1. If the only 280
        // follows a non-empty tag, it sets the lock and the version stays -1.
        case 280:
            // The version stands before the tag (and prompt), the lock after the rest.
            if (a->m_tag.empty() && (!prompt || prompt->empty()) && a->m_version < 0)
                a->m_version = static_cast<Adesk::Int16>(tag.integer);
            else
                a->m_lockPosition = static_cast<Adesk::Int16>(tag.integer);
            return true;
        default: return false;
    }
}

Acad::ErrorStatus AcDbAttributeText::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    es = dxfInSections(filer, {{"AcDbText", dxfInTextField}, {m_subclassMarker, dxfInAttributeField}});
    // Runs even when reading the sections failed; that failure is still what the caller gets.
    dxfInTextDone();
    return es;
}
