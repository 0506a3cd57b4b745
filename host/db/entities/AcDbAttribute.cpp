/*
 * Fills a block reference's attribute from its definition and decides at draw time whether it
 * shows. Tag, flags and filing live in the shared base, which gets its DXF section name from the
 * constructors here.
 */
#include "host/db/entities/AcDbAttribute.h"

#include "host/db/entities/AcDbAttributeDefinition.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/gi/AcGiDrawable.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbAttribute, AcDbText, "ATTRIB")

AcDbAttribute::AcDbAttribute() : AcDbAttributeText("AcDbAttribute") {}
AcDbAttribute::AcDbAttribute(const AcGePoint3d& position, const char* text, const char* tag, AcDbObjectId style)
    : AcDbAttributeText("AcDbAttribute", position, text, tag, style) {}

Acad::ErrorStatus AcDbAttribute::setAttributeFromBlock(const AcDbAttributeDefinition* definition,
                                                       const AcGeMatrix3d& blockTransform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (!definition) return Acad::eNullObjectPointer;
    // The text part is the definition's, moved where the reference puts it.
    copyTextFrom(*definition);
    // Version and lock position are not copied; the attribute keeps its own.
    copyAttributeFrom(*definition);
    // Comes last, since the copied placement is still in the block's coordinates.
    return transformBy(blockTransform);
}

unsigned AcDbAttribute::setAttributes(AcGiDrawableTraits* traits) {
    unsigned flags = AcDbText::setAttributes(traits);
    int mode = 1;
    if (AcDbDatabase* db = database()) mode = db->attmode();
    // Mode 1, also used without a database, hides flags 1 but not flags 2; mode 2 shows both.
    if (mode == 0 || (mode == 1 && isInvisible())) flags |= kDrawableIsInvisible;
    return flags;
}
