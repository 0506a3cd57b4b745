#include "host/db/entities/AcDbBlockBegin.h"

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbStub.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbBlockBegin, AcDbEntity, "BLOCK")

AcDbBlockBegin::AcDbBlockBegin() = default;

Acad::ErrorStatus AcDbBlockBegin::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbBlockBegin");
    if (const auto* block = AcDbBlockTableRecord::cast(acdbStubObject(ownerId()))) {
        block->dxfOutBlockBegin(filer);
    } else {
        // Not in a block: what was read is all there is.
        filer->writeString(2, m_read.name);
        filer->writeInt16(70, m_read.flags);
        filer->writePoint3d(10, m_read.origin);
        filer->writeString(3, m_read.name);
        filer->writeString(1, m_read.pathName);
    }
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockBegin::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    dxfInMarker(filer, "AcDbBlockBegin");
    // Starting afresh keeps values of an earlier read from lingering. The present flag tells a
    // read without values from no read at all.
    m_read = ReadValues();
    m_read.present = true;
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) {
        switch (tag.code) {
            case 2: m_read.name.assign(tag.text); break;
            case 3:
                // Code 3 counts only while no name is known, so code 2 wins in either order.
                if (m_read.name.empty()) m_read.name.assign(tag.text);
                break;
            case 70: m_read.flags = static_cast<Adesk::UInt16>(tag.integer); break;
            case 10: m_read.origin = tag.point; break;
            case 1: m_read.pathName.assign(tag.text); break;
            case 4: m_read.comments.assign(tag.text); break;
            default:
                if (!dxfInCommon(filer, tag)) dxfInUnknown(filer, tag);
        }
    }
    return Acad::eOk;
}
