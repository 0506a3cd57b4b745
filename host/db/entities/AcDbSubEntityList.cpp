/*
 * Keeps the ids of the entities a complex entity owns, in order, with the id of their sequence
 * end. The list holds ids, not pointers: append puts the objects in the owner's database, and
 * liveEntities and eraseAll find them again through their ids. dwgOut and dwgIn must agree on
 * count, ids and sequence end.
 */
#include "host/db/entities/AcDbSubEntityList.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/entities/AcDbSequenceEnd.h"
#include "host/db/core/AcDbStub.h"

namespace {
// The largest count dwgIn accepts: 67,108,864.
constexpr std::uint32_t kMaxSubEntities = 1u << 26;

void takeProperties(AcDbEntity* to, const AcDbEntity* from) {
    // A null layer id is not passed on, so the entity then keeps the layer it has.
    if (!from->layerId().isNull()) to->setLayer(from->layerId());
    to->setColor(from->color());
    to->setLinetype(from->linetypeId());
    to->setLineWeight(from->lineWeight());
}
}  // namespace

Acad::ErrorStatus AcDbSubEntityList::append(AcDbEntity* owner, AcDbEntity* entity, AcDbObjectId* id) {
    if (!owner || !entity) return Acad::eNullObjectPointer;
    if (!owner->isWriteEnabled()) return Acad::eNotOpenForWrite;
    AcDbDatabase* db = owner->database();
    if (!db) return Acad::eNoDatabase;
    // An entity with an id already belongs to a database and cannot be added again.
    if (!entity->objectId().isNull()) return Acad::eAlreadyInDb;
    AcDbObjectId newId;
    Acad::ErrorStatus es = db->addAcDbObject(newId, entity);
    // A failed add leaves the list as it was.
    if (es != Acad::eOk) return es;
    entity->setOwnerId(owner->objectId());
    takeProperties(entity, owner);
    m_ids.push_back(newId);
    if (id) *id = newId;
    // The first append makes the sequence end. If that fails the entity still counts as appended.
    if (m_sequenceEnd.isNull()) {
        auto* end = new AcDbSequenceEnd();
        if (db->addAcDbObject(m_sequenceEnd, end) == Acad::eOk) {
            end->setOwnerId(owner->objectId());
            takeProperties(end, owner);
            // Nobody else receives this pointer, so it is closed here.
            end->close();
        } else {
            delete end;
        }
    }
    return Acad::eOk;
}

std::vector<AcDbEntity*> AcDbSubEntityList::liveEntities() const {
    std::vector<AcDbEntity*> out;
    out.reserve(m_ids.size());
    AcDbIdTable& table = AcDbIdTable::instance();
    for (AcDbObjectId id : m_ids) {
        AcDbStub* s = table.stub(id);
        // Ids without a stub and erased entities are passed over, so positions here may differ
        // from those in ids().
        if (!s || s->has(AcDbStub::kErased)) continue;
        if (AcDbEntity* e = AcDbEntity::cast(s->object)) out.push_back(e);
    }
    return out;
}

Acad::ErrorStatus AcDbSubEntityList::eraseAll(bool erasing) const {
    // Works on a copy so that the sequence end can join the loop without entering the list.
    std::vector<AcDbObjectId> all = m_ids;
    if (!m_sequenceEnd.isNull()) all.push_back(m_sequenceEnd);
    for (AcDbObjectId id : all) {
        AcDbObject* object = nullptr;
        // Erased objects are opened too, or unerasing could not reach them. One that cannot be
        // opened is skipped and the rest still follow.
        if (acdbOpenAcDbObject(object, id, AcDb::kForWrite, true) != Acad::eOk) continue;
        if (object->isErased() != erasing) object->erase(erasing);
        object->close();
    }
    return Acad::eOk;
}

void AcDbSubEntityList::dwgOut(AcDbDwgFiler* filer) const {
    filer->writeUInt32(static_cast<Adesk::UInt32>(m_ids.size()));
    for (AcDbObjectId id : m_ids) filer->writeHardOwnershipId(id);
    filer->writeHardOwnershipId(m_sequenceEnd);
}

void AcDbSubEntityList::dwgIn(AcDbDwgFiler* filer) {
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    m_ids.clear();
    // Refused before an id is read; the list is left empty.
    if (count > kMaxSubEntities) {
        filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
        return;
    }
    // Stops at the first read error instead of adding ids up to the count.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbObjectId id;
        filer->readHardOwnershipId(&id);
        m_ids.push_back(id);
    }
    filer->readHardOwnershipId(&m_sequenceEnd);
}
