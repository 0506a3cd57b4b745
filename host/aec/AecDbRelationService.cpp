#include "host/aec/AecDbRelationService.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/core/AcDbReferenceIndex.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/filers/AcDbReferenceCollector.h"

namespace {
// The relation code of a reference, or -1 for what is no relation here: the
// owner back-pointer every object files first (the ownership relation
// covers it) and handles that are not filed as ids.
int relationCode(AcDbReferenceKind kind) {
    switch (kind) {
        case AcDbReferenceKind::kHardOwnership:
        case AcDbReferenceKind::kExtensionDictionary: return AecDbRelationService::kHardOwnership;
        case AcDbReferenceKind::kSoftOwnership: return AecDbRelationService::kSoftOwnership;
        case AcDbReferenceKind::kHardPointer: return AecDbRelationService::kHardPointer;
        case AcDbReferenceKind::kSoftPointer:
        case AcDbReferenceKind::kReactor: return AecDbRelationService::kSoftPointer;
        case AcDbReferenceKind::kOwner:
        case AcDbReferenceKind::kHandle:
        case AcDbReferenceKind::kXDataHandle: break;
    }
    return -1;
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
    AcDbReferenceCollector collector;
    std::vector<std::pair<AcDbObjectId, int>> seen;
    for (const AcDbReferenceCollector::Target& t : collector.collect(object)) {
        const int code = relationCode(t.kind);
        if (code < 0) continue;
        std::pair<AcDbObjectId, int> entry{t.id, code};
        if (std::find(seen.begin(), seen.end(), entry) != seen.end()) continue;
        seen.push_back(entry);
        ids.append(t.id);
        codes.append(code);
    }
}

// From the drawing's reference index: no scan of the drawing per question.
void AecDbRelationService::getReferencedBy(const AcDbObject* object, AcDbObjectIdArray& ids,
                                           AcArray<Adesk::Int32>& codes) const {
    if (!usable(m_db, object)) return;
    AcDbObjectId last;
    int given = 0;  // codes already listed for the referrer `last`, as bits
    for (const AcDbReference& r : AcDbReferenceIndex::of(m_db)->referencesTo(object->objectId())) {
        const int code = relationCode(r.kind);
        if (code < 0 || r.from == object->objectId()) continue;
        if (r.from != last) {
            last = r.from;
            given = 0;
        }
        if (given & (1 << code)) continue;
        given |= 1 << code;
        ids.append(r.from);
        codes.append(code);
    }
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
