/*
 * Gives an entity a hard pointer to an anchor object and files it in DWG and DXF. setAnchorId vets
 * a new anchor, while the filing routines store the id as read. checkAnchor therefore tests the
 * anchor again at the time of use.
 */
#include "host/aec/AecDbGeo.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AecDbGeo, AecDbEntity, nullptr)

AecDbGeo::AecDbGeo() = default;

AecDbGeo::~AecDbGeo() = default;

Acad::ErrorStatus AecDbGeo::getAnchorId(AcDbObjectId& anchorId) const {
    anchorId = m_anchor;
    return Acad::eOk;
}

// A null id clears the anchor. The database comparison is skipped while the entity is in no
// database, so an anchor set that early is compared only by a later checkAnchor.
Acad::ErrorStatus AecDbGeo::setAnchorId(AcDbObjectId anchorId) {
    Acad::ErrorStatus es = checkWrite();
    if (es != Acad::eOk) return es;
    if (!anchorId.isNull()) {
        if (anchorId == objectId()) return Acad::eSelfReference;
        if (!anchorId.isValid()) return Acad::eInvalidInput;
        if (database() && anchorId.database() != database()) return Acad::eWrongDatabase;
    }
    m_anchor = anchorId;
    return Acad::eOk;
}

// Unlike setAnchorId, this also rejects an erased anchor, as the object can be erased after it was
// set.
bool AecDbGeo::checkAnchor() const {
    return !m_anchor.isNull() && m_anchor.isValid() && !m_anchor.isErased() &&
           (!database() || m_anchor.database() == database());
}

Acad::ErrorStatus AecDbGeo::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AecDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeHardPointerId(m_anchor);
    return filer->filerStatus();
}

Acad::ErrorStatus AecDbGeo::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AecDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readHardPointerId(&m_anchor);
    return filer->filerStatus();
}

Acad::ErrorStatus AecDbGeo::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AecDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AecDbGeo");
    if (!m_anchor.isNull()) filer->writeObjectId(340, m_anchor);
    return Acad::eOk;
}

Acad::ErrorStatus AecDbGeo::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AecDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    dxfInMarker(filer, "AecDbGeo");
    // dxfOutFields leaves out group 340 for a null anchor, so its absence has to read as null and
    // not keep an earlier anchor.
    m_anchor.setNull();
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) {
        if (tag.code == 100) {
            // Group 100 starts the next class's data; putting it back lets a derived class find
            // its own marker.
            filer->pushBackItem();
            break;
        }
        if (tag.code == 340) m_anchor = filer->idFromHandle(static_cast<std::uint64_t>(tag.integer));
    }
    return Acad::eOk;
}
