/*
 * Holds an xrecord's data as an owned resbuf chain and moves it between callers, DWG and DXF.
 * Callers get and give copies, so their chains stay theirs to release. Setters need the object
 * open for write. DWG files the merge style, an item count and the items; DXF files a marker, the
 * style as a leading 280 and then the items.
 */
#include "host/db/objects/AcDbXrecord.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/resbuf/AcDbDxfResbuf.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbXrecord, AcDbObject, "XRECORD")

AcDbXrecord::AcDbXrecord() = default;

bool AcDbXrecord::isDataCode(int code) {
    // 102 and extended-data codes are data here: xrecords of round-trip data
    // hold them; only 1001 would start the record's own extended data.
    if (code <= 0 || code == 1001 || code > 1071) return false;
    // These codes are refused although they lie in the accepted range, among them 100, which marks
    // a subclass in DXF.
    if (code == 5 || code == 100 || code == 105) return false;
    return acdbGroupCodeValueKind(code) != AcDbGroupValueKind::kNone;
}

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** chain, AcDbDatabase*) const {
    if (!chain) return Acad::eNullPtr;
    *chain = acutCopyRbChain(m_data.head());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& chain, AcDbDatabase*) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    // The whole chain is checked before anything changes, so one bad code leaves the old data
    // intact.
    for (const resbuf* rb = &chain; rb; rb = rb->rbnext)
        if (!isDataCode(rb->restype)) return Acad::eInvalidResBuf;
    // The copy is made before the old chain is replaced.
    m_data.reset(acutCopyRbChain(&chain));
    return Acad::eOk;
}

void AcDbXrecord::setXlateReferences(bool translate) {
    // Without write access the call does nothing and reports nothing.
    if (isWriteEnabled()) m_xlateReferences = translate;
}

void AcDbXrecord::setMergeStyle(AcDb::DuplicateRecordCloning style) {
    if (isWriteEnabled()) m_mergeStyle = style;
}

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeInt16(static_cast<Adesk::Int16>(m_mergeStyle));
    Adesk::UInt32 count = 0;
    // The count goes ahead of the items, so the chain is walked once to count and once to write.
    for (const resbuf* rb = m_data.head(); rb; rb = rb->rbnext) ++count;
    filer->writeUInt32(count);
    for (const resbuf* rb = m_data.head(); rb; rb = rb->rbnext) acdbDwgWriteResbuf(filer, rb);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::Int16 merge = 0;
    Adesk::UInt32 count = 0;
    filer->readInt16(&merge);
    filer->readUInt32(&count);
    m_mergeStyle = static_cast<AcDb::DuplicateRecordCloning>(merge);
    m_data.reset();
    // The filer's status is tested on every round, so a count larger than the data stops at the
    // first read error. Items read until then are kept.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        resbuf* rb = acdbDwgReadResbuf(filer);
        if (!rb) break;
        m_data.append(rb);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dxfOutFields(AcDbDxfFiler* filer) const {
    if (!filer) return Acad::eNullPtr;
    filer->writeSubclassMarker("AcDbXrecord");
    if (!filer->isR12()) filer->writeInt16(280, m_mergeStyle);
    for (const resbuf* rb = m_data.head(); rb; rb = rb->rbnext) acdbDxfWriteResbuf(filer, rb);
    return Acad::eOk;
}

// A 280 right after the marker is the merge style; any later one is data.
Acad::ErrorStatus AcDbXrecord::dxfInFields(AcDbDxfFiler* filer) {
    if (!filer) return Acad::eNullPtr;
    // A missing marker only draws a warning; reading carries on with the tags that follow.
    if (!filer->atSubclassData("AcDbXrecord")) filer->warn("missing subclass marker AcDbXrecord");
    m_data.reset();
    bool first = true;
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) {
        if (first && tag.code == 280) {
            // Given 280 = 1 and then 280 = 5, the first is tried as the style and the second is
            // stored as data. A first 280 out of range leaves the style unchanged but is still
            // consumed.
            if (tag.integer >= AcDb::kDrcNotApplicable && tag.integer <= AcDb::kDrcUnmangleName)
                m_mergeStyle = static_cast<AcDb::DuplicateRecordCloning>(tag.integer);
            first = false;
            continue;
        }
        first = false;
        resbuf* rb = acdbDxfTagToResbuf(filer, tag);
        // An unsuitable tag is released and skipped with a warning, so the rest of the record is
        // still read.
        if (!rb || !isDataCode(tag.code)) {
            acutRelRb(rb);
            filer->warn("group code an xrecord cannot hold");
            continue;
        }
        m_data.append(rb);
    }
    return Acad::eOk;
}
