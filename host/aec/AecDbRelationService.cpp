/*
 * Answers who refers to whom and who owns whom in one drawing by making objects file themselves
 * into an AecDbIdCollectFiler and reading the ids it gathered. No relation is cached: the reverse
 * query files every other live object again, and the ownership query walks the whole drawing. The
 * three queries return without appending when the object is not in this service's drawing, and
 * they append ids and codes in pairs, so the two arrays stay in step.
 */
#include "host/aec/AecDbRelationService.h"

#include <utility>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/core/AcDbStub.h"
#include "host/aec/AecDbIdCollectFiler.h"

namespace {
// What an object files, less the owner back-pointer it files first.
void collectReferences(const AcDbObject* object, AecDbIdCollectFiler& filer) {
    // The list still includes the owner back-pointer; callers skip it with isOwnerBackPointer.
    filer.clear();
    object->dwgOutFields(&filer);
}

bool isOwnerBackPointer(const AcDbObject* object, const std::vector<AecDbIdCollectFiler::Reference>& refs,
                        std::size_t index) {
    // All three tests are needed, since an object may also refer to its owner later on. With a
    // null owner the filer has dropped the back-pointer, so entry 0 is a real reference; it cannot
    // equal the null owner id and is kept.
    return index == 0 && refs[0].kind == AecDbIdCollectFiler::kSoftPointer && refs[0].id == object->ownerId();
}

// Objects of the drawing that take part in relations: live ones.
template <typename Fn>
void forEachLiveObject(const AcDbDatabase* db, Fn&& fn) {
    // Objects are taken from the id table and not opened, so those open elsewhere are visited too.
    AcDbIdTable& table = AcDbIdTable::instance();
    for (std::size_t i = 0, n = db->numIds(); i < n; ++i) {
        const AcDbStub* stub = table.stub(db->idAt(i));
        if (stub && stub->object && !stub->has(AcDbStub::kErased)) fn(stub->object);
    }
}

bool usable(const AcDbDatabase* mine, const AcDbObject* object) {
    return mine && object && !object->objectId().isNull() && object->database() == mine;
}
}  // namespace

void AecDbRelationService::getReferences(const AcDbObject* object, AcDbObjectIdArray& ids,
                                         AcArray<Adesk::Int32>& codes) const {
    if (!usable(m_db, object)) return;
    AecDbIdCollectFiler filer;
    collectReferences(object, filer);
    const auto& refs = filer.references();
    // Compares id and kind together: A/2, A/2, A/3 gives A/2 and A/3. What the caller's arrays
    // already held is not considered.
    std::vector<std::pair<AcDbObjectId, int>> seen;
    for (std::size_t i = 0; i < refs.size(); ++i) {
        if (isOwnerBackPointer(object, refs, i)) continue;
        std::pair<AcDbObjectId, int> entry{refs[i].id, refs[i].kind};
        bool repeated = false;
        for (const auto& s : seen) repeated = repeated || s == entry;
        if (repeated) continue;
        seen.push_back(entry);
        ids.append(refs[i].id);
        // The filer's kind serves directly as the relation code, so both enumerations must keep
        // the same values.
        codes.append(refs[i].kind);
    }
}

void AecDbRelationService::getReferencedBy(const AcDbObject* object, AcDbObjectIdArray& ids,
                                           AcArray<Adesk::Int32>& codes) const {
    if (!usable(m_db, object)) return;
    const AcDbObjectId target = object->objectId();
    AecDbIdCollectFiler filer;
    forEachLiveObject(m_db, [&](const AcDbObject* other) {
        if (other == object) return;
        collectReferences(other, filer);
        const auto& refs = filer.references();
        int given = 0;  // kinds already listed for this referrer, as bits
        for (std::size_t i = 0; i < refs.size(); ++i) {
            if (refs[i].id != target || isOwnerBackPointer(other, refs, i)) continue;
            // A hard pointer (2) sets bit 4 and a soft pointer (3) bit 8; a referrer with both is
            // listed twice, and given ends as 12.
            int bit = 1 << refs[i].kind;
            if (given & bit) continue;
            given |= bit;
            ids.append(other->objectId());
            codes.append(refs[i].kind);
        }
    });
}

void AecDbRelationService::getOwnership(const AcDbObject* object, AcDbObjectIdArray& ids,
                                        AcArray<Adesk::Int32>& codes) const {
    if (!usable(m_db, object)) return;
    if (!object->ownerId().isNull()) {
        ids.append(object->ownerId());
        codes.append(kOwner);
    }
    const AcDbObjectId self = object->objectId();
    forEachLiveObject(m_db, [&](const AcDbObject* other) {
        if (other != object && other->ownerId() == self) {
            ids.append(other->objectId());
            codes.append(kOwned);
        }
    });
}
