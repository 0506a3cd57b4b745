/*
 * Stores the definition of a block attribute on top of a text entity. Setters pass a write check
 * before they change anything, and drawing shows either the tag or the value. The state is filed
 * in two ways: the DWG pair streams fields by position, so writer and reader must keep the same
 * order, while the DXF pair goes by group codes in two sections, the text's and then this class's
 * own. A DXF read ends with a call into the text base once the sections have been gone through.
 */
#include "host/db/entities/AcDbAttributeDefinition.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbAttributeDefinition, AcDbText, "ATTDEF")

AcDbAttributeDefinition::AcDbAttributeDefinition() = default;
// A null tag or prompt becomes an empty string, since std::string cannot be built from a null
// pointer. An empty tag is therefore possible here, though setTag refuses one.
AcDbAttributeDefinition::AcDbAttributeDefinition(const AcGePoint3d& position, const char* text, const char* tag,
                                                 const char* prompt, AcDbObjectId style)
    : AcDbText(position, text, style), m_tag(tag ? tag : ""), m_prompt(prompt ? prompt : "") {}

char* AcDbAttributeDefinition::tag() const { return acutNewString(m_tag.c_str()); }
char* AcDbAttributeDefinition::prompt() const { return acutNewString(m_prompt.c_str()); }

Acad::ErrorStatus AcDbAttributeDefinition::setTag(const char* tag) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Null and empty tags are refused and the old tag stays, unlike setPrompt, which takes null as
    // an empty prompt.
    if (!tag || !*tag) return Acad::eInvalidInput;
    m_tag = tag;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeDefinition::setPrompt(const char* prompt) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_prompt = prompt ? prompt : "";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeDefinition::setInvisible(bool invisible) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // The bit operations yield an int, hence the casts back to 16 bits. The other flags are kept:
    // 10 (constant and preset) becomes 11 when made invisible and 10 again when made visible.
    m_flags = invisible ? Adesk::Int16(m_flags | kInvisible) : Adesk::Int16(m_flags & ~kInvisible);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeDefinition::setConstant(bool constant) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_flags = constant ? Adesk::Int16(m_flags | kConstant) : Adesk::Int16(m_flags & ~kConstant);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeDefinition::setFieldLength(Adesk::Int16 length) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_fieldLength = length;
    return Acad::eOk;
}

bool AcDbAttributeDefinition::subWorldDraw(AcGiWorldDraw* wd) {
    // Constant definitions show their value, as their block's references do.
    drawString(wd, isConstant() ? displayString() : m_tag);
    return true;
}

Acad::ErrorStatus AcDbAttributeDefinition::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbText::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // Nothing in the stream names these fields, so a change of order or type here needs the same
    // change in dwgInFields, or the fields after it are read from the wrong place.
    filer->writeString(m_tag.c_str());
    filer->writeString(m_prompt.c_str());
    filer->writeInt16(m_flags);
    filer->writeInt16(m_fieldLength);
    filer->writeInt16(m_version);
    filer->writeInt16(m_lockPosition);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbAttributeDefinition::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbText::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // Tag first, then prompt, as written. The buffer from readString has to be freed on this side
    // after copying, and it starts as null so that a read that sets nothing gives an empty string.
    for (std::string* s : {&m_tag, &m_prompt}) {
        char* text = nullptr;
        filer->readString(&text);
        *s = text ? text : "";
        acutDelString(text);
    }
    filer->readInt16(&m_flags);
    filer->readInt16(&m_fieldLength);
    filer->readInt16(&m_version);
    filer->readInt16(&m_lockPosition);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbAttributeDefinition::dxfOutFields(AcDbDxfFiler* filer) const {
    // This goes to the entity level and not to AcDbText::dxfOutFields; the text's section is
    // written by its own helper on the next step, and this class's section follows it.
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    dxfOutTextSection(filer);
    filer->writeSubclassMarker("AcDbAttributeDefinition");
    const bool later = filer->dwgVersion() >= AcDb::kDHL_1024;
    // Group 280 appears twice and only its place tells the two apart. This one must come before
    // the prompt and the tag, because the reader takes a 280 as the version only while both are
    // still empty.
    if (later && m_version >= 0) filer->writeInt16(280, m_version);
    filer->writeString(3, m_prompt);
    filer->writeString(2, m_tag);
    filer->writeInt16(70, m_flags);
    if (m_fieldLength != 0) filer->writeInt16(73, m_fieldLength);
    // The vertical mode belongs to the text base but is filed in this section, under 74 because 73
    // is already the field length.
    if (verticalMode() != AcDb::kTextBase) filer->writeInt16(74, verticalMode());
    if (later && m_lockPosition >= 0) filer->writeInt16(280, m_lockPosition);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeDefinition::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // A handler returns true for a group it has taken and false to leave it to dxfInSections.
    es = dxfInSections(filer, {{"AcDbText", dxfInTextField},
                               {"AcDbAttributeDefinition", [](AcDbEntity* e, AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
                                    auto* a = static_cast<AcDbAttributeDefinition*>(e);
                                    switch (tag.code) {
                                        case 2: a->m_tag.assign(tag.text); return true;
                                        case 3: a->m_prompt.assign(tag.text); return true;
                                        case 70: a->m_flags = static_cast<Adesk::Int16>(tag.integer); return true;
                                        case 73: a->m_fieldLength = static_cast<Adesk::Int16>(tag.integer); return true;
                                        case 74: a->setVerticalModeDirect(static_cast<Adesk::Int16>(tag.integer)); return true;
                                        // Later releases' multiline-attribute flags: the part's own,
                                        // not the text's generation and alignment.
                                        case 71: case 72:
                                            // R12 files have no subclass markers to separate the
                                            // two parts, so there these codes are left for the
                                            // text.
                                            if (filer->isR12()) return false;
                                            a->dxfInKeep(filer, tag);
                                            return true;
                                        // For example, the groups 280=0, 3=Name?, 2=NAME, 280=1
                                        // give version 0 and lock position 1.
                                        case 280:
                                            // The version stands before the prompt, the lock after the rest.
                                            if (a->m_tag.empty() && a->m_prompt.empty() && a->m_version < 0)
                                                a->m_version = static_cast<Adesk::Int16>(tag.integer);
                                            else
                                                a->m_lockPosition = static_cast<Adesk::Int16>(tag.integer);
                                            return true;
                                        default: return false;
                                    }
                                }}});
    // Runs even if a section failed; the error is still what the caller gets.
    dxfInTextDone();
    return es;
}
