/*
 * Holds a text entity with a tag, mode flags, a field length and a lock-position value, as
 * attached to a block reference. It can be filled from an attribute definition, which copies text
 * and settings and then moves the result into place. Whether it is displayed depends on both its
 * own flag and the database's attribute mode. In DXF the text part and the attribute part are
 * separate sections, and some codes mean different things in each.
 */
#include "host/db/entities/AcDbAttribute.h"

#include "host/db/entities/AcDbAttributeDefinition.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/gi/AcGiDrawable.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbAttribute, AcDbText, "ATTRIB")

AcDbAttribute::AcDbAttribute() = default;
// A null tag becomes an empty one here, while setTag refuses both null and empty.
AcDbAttribute::AcDbAttribute(const AcGePoint3d& position, const char* text, const char* tag, AcDbObjectId style)
    : AcDbText(position, text, style), m_tag(tag ? tag : "") {}

// Returns a fresh copy that the caller must release with acutDelString.
char* AcDbAttribute::tag() const { return acutNewString(m_tag.c_str()); }

Acad::ErrorStatus AcDbAttribute::setTag(const char* tag) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Refused input leaves the old tag in place.
    if (!tag || !*tag) return Acad::eInvalidInput;
    m_tag = tag;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::setInvisible(bool invisible) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_flags = invisible ? Adesk::Int16(m_flags | kInvisible) : Adesk::Int16(m_flags & ~kInvisible);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::setFieldLength(Adesk::Int16 length) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_fieldLength = length;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::setAttributeFromBlock(const AcDbAttributeDefinition* definition,
                                                       const AcGeMatrix3d& blockTransform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (!definition) return Acad::eNullObjectPointer;
    // The text part is the definition's, moved where the reference puts it.
    copyTextFrom(*definition);
    // These are set before the transform, so if that fails the attribute already carries the
    // definition's data, in the definition's position.
    m_tag = definition->tagConst();
    m_flags = definition->attributeFlags();
    m_fieldLength = definition->fieldLength();
    return transformBy(blockTransform);
}

unsigned AcDbAttribute::setAttributes(AcGiDrawableTraits* traits) {
    unsigned flags = AcDbText::setAttributes(traits);
    // 1 is the mode for an attribute in no database: its own invisible flag decides.
    int mode = 1;
    if (AcDbDatabase* db = database()) mode = db->attmode();
    // Mode 0 hides every attribute, 1 hides those flagged invisible, and any other value hides
    // none: in mode 2 an attribute flagged invisible is still drawn. The flag is added to what the
    // text part reports, so a reason to hide found there is kept.
    if (mode == 0 || (mode == 1 && isInvisible())) flags |= kDrawableIsInvisible;
    return flags;
}

Acad::ErrorStatus AcDbAttribute::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbText::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // The order must match dwgInFields. Version and lock position are written even when negative,
    // whereas DXF leaves negative values out.
    filer->writeString(m_tag.c_str());
    filer->writeInt16(m_flags);
    filer->writeInt16(m_fieldLength);
    filer->writeInt16(m_version);
    filer->writeInt16(m_lockPosition);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbAttribute::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbText::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    char* text = nullptr;
    filer->readString(&text);
    // The filer hands over an allocated string, copied here and then released. A null result gives
    // an empty tag.
    m_tag = text ? text : "";
    acutDelString(text);
    filer->readInt16(&m_flags);
    filer->readInt16(&m_fieldLength);
    filer->readInt16(&m_version);
    filer->readInt16(&m_lockPosition);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbAttribute::dxfOutFields(AcDbDxfFiler* filer) const {
    // Skips the text class's own output and writes its section by hand, so the attribute section
    // and the kept tags can follow it.
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    dxfOutTextSection(filer);
    filer->writeSubclassMarker("AcDbAttribute");
    const bool later = filer->dwgVersion() >= AcDb::kDHL_1024;
    // Code 280 is used twice in this section: before the tag it is the version, after it the lock
    // position. The reader relies on that place, so this line must stay ahead of the tag.
    if (later && m_version >= 0) filer->writeInt16(280, m_version);
    filer->writeString(2, m_tag);
    filer->writeInt16(70, m_flags);
    if (m_fieldLength != 0) filer->writeInt16(73, m_fieldLength);
    // Vertical alignment goes into the attribute section under 74 and is omitted for baseline
    // text.
    if (verticalMode() != AcDb::kTextBase) filer->writeInt16(74, verticalMode());
    if (later && m_lockPosition >= 0) filer->writeInt16(280, m_lockPosition);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    es = dxfInSections(filer, {{"AcDbText", dxfInTextField},
                               {"AcDbAttribute", [](AcDbEntity* e, AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
                                    auto* a = static_cast<AcDbAttribute*>(e);
                                    switch (tag.code) {
                                        case 2: a->m_tag.assign(tag.text); return true;
                                        case 70: a->m_flags = static_cast<Adesk::Int16>(tag.integer); return true;
                                        case 73: a->m_fieldLength = static_cast<Adesk::Int16>(tag.integer); return true;
                                        case 74: a->setVerticalModeDirect(static_cast<Adesk::Int16>(tag.integer)); return true;
                                        // Later releases' multiline-attribute flags: the part's own,
                                        // not the text's generation and alignment.
                                        case 71: case 72:
                                            // R12 has no such flags, so there these codes are left
                                            // unclaimed. In later formats they are kept and
                                            // written back.
                                            if (filer->isR12()) return false;
                                            a->dxfInKeep(filer, tag);
                                            return true;
                                        case 280:
                                            // The tag tells the two uses apart. With the version
                                            // still negative, 280 = 0, then tag "A", then 280 = 1
                                            // gives version 0 and lock position 1. A lone 280
                                            // after the tag sets only the lock position.
                                            if (a->m_tag.empty() && a->m_version < 0)
                                                a->m_version = static_cast<Adesk::Int16>(tag.integer);
                                            else
                                                a->m_lockPosition = static_cast<Adesk::Int16>(tag.integer);
                                            return true;
                                        default: return false;
                                    }
                                }}});
    // Completes the text part once all its values are known, whether or not reading succeeded.
    dxfInTextDone();
    return es;
}
