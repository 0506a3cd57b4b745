/*
 * Walks a drawing database for broken ownership, names and references and, with fix set, mends
 * what it has a remedy for. The checks share m_problems, filled through report, and the database
 * itself, so a later check sees the mends of an earlier one. Their order matters: records are
 * entered in their tables before the block and container checks read the table lists, and
 * ownership is settled, with orphaned block begins and ends erased, before pointers to vanished
 * objects are sought. Without fix the findings are listed and nothing in the database changes.
 */
#include "host/db/core/AcDbDatabaseAudit.h"

#include <unordered_map>

#include "host/db/core/AcDbClassFactory.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbNameLess.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/entities/AcDbBlockBegin.h"
#include "host/db/entities/AcDbBlockEnd.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/rx/AcRxClass.h"

namespace {

// Null stands for an id that reaches no usable object. The casts below pass that null on, so one
// test after the cast covers both a dead id and an object of another class.
AcDbObject* live(AcDbObjectId id) {
    return acdbLiveStubObject(id);
}

// A name from acdbProxyDxfName wins. Otherwise the class chain is climbed to the nearest class
// with a non-empty DXF name, so a class without one is filed under its parent's; if the whole
// chain has none, the class's own name is used. Null gives an empty string.
std::string dxfNameOf(const AcDbObject* object) {
    if (!object) return {};
    if (const char* proxy = acdbProxyDxfName(object)) return proxy;
    for (const AcRxClass* cls = object->isA(); cls; cls = cls->myParent())
        if (*cls->dxfName()) return cls->dxfName();
    return object->isA()->name();
}

std::string hex(AcDbObjectId id) {
    // A handle has 64 bits, so at most 16 hex digits, plus the closing zero.
    char buf[17];
    id.handle().getIntoAsciiBuffer(buf);
    return buf;
}

// Key for finding duplicate names: WALL and wall give the same string. It serves for comparing
// only; reports and new names keep the original spelling.
std::string folded(const std::string& name) {
    std::string out = name;
    for (char& c : out) c = AcDbNameLess::fold(c);
    return out;
}

std::vector<AcDbObjectId> tablesOf(AcDbDatabase* db) {
    return {db->viewportTableId(), db->linetypeTableId(), db->layerTableId(), db->textStyleTableId(),
            db->viewTableId(),     db->UCSTableId(),      db->regAppTableId(), db->dimStyleTableId(),
            db->blockTableId()};
}

}  // namespace

std::vector<AcDbAuditProblem> AcDbDatabaseAudit::run(bool fix) {
    m_problems.clear();
    checkTables(fix);
    checkBlocks(fix);
    checkContainers(fix);
    checkPointers(fix);
    checkLayers(fix);
    return m_problems;
}

void AcDbDatabaseAudit::report(AcDbObjectId id, std::string what, std::string remedy, bool fixed) {
    AcDbAuditProblem p;
    p.handle = id.handle().value();
    p.dxfName = dxfNameOf(acdbStubObject(id));  // named also once erased
    p.what = std::move(what);
    p.remedy = std::move(remedy);
    p.fixed = fixed;
    m_problems.push_back(std::move(p));
}

void AcDbDatabaseAudit::checkTables(bool fix) {
    const std::vector<AcDbObjectId> tables = tablesOf(m_db);
    for (std::size_t i = 0; i < m_db->numIds(); ++i) {
        AcDbObjectId id = m_db->idAt(i);
        auto* record = AcDbSymbolTableRecord::cast(live(id));
        if (!record) continue;
        AcDbSymbolTable* table = nullptr;
        // The table is chosen by class, not by the owner the record claims, so a layer record
        // finds the layer table even when its owner id leads elsewhere.
        for (AcDbObjectId t : tables)
            if (auto* candidate = AcDbSymbolTable::cast(live(t)); candidate && record->isKindOf(candidate->recordClass()))
                table = candidate;
        if (!table) {
            report(id, "no table of its kind", "", false);
            continue;
        }
        // Membership is tested before ownership, and a record gets at most one of the two reports.
        // Entering a missing record sets its owner as well, so both directions agree afterwards.
        if (!table->has(id)) {
            if (fix) {
                record->setOwnerIdDirect(table->objectId());
                table->addRecordDirect(id);
            }
            report(id, "record outside its table", "entered in its table " + hex(table->objectId()), fix);
        } else if (record->ownerId() != table->objectId()) {
            std::string owner = hex(record->ownerId());
            if (fix) record->setOwnerIdDirect(table->objectId());
            report(id, "owner " + owner + " is not its table " + hex(table->objectId()), "owner set to its table", fix);
        }
    }
    // Names compare without regard to letter case: a second record of a name is renamed.
    for (AcDbObjectId t : tables) {
        auto* table = AcDbSymbolTable::cast(live(t));
        if (!table) continue;
        std::unordered_map<std::string, AcDbObjectId> first;
        // A copy of the list, so renaming a record cannot disturb the loop.
        const std::vector<AcDbObjectId> records = table->recordIds();
        for (AcDbObjectId id : records) {
            auto* record = AcDbSymbolTableRecord::cast(live(id));
            if (!record) continue;
            std::string name;
            record->getName(name);
            auto [it, added] = first.try_emplace(folded(name), id);
            if (added) continue;
            std::string renamed;
            // Tries name$0, name$1 and so on until the table has no such name: with WALL, wall and
            // wall$0 present, wall becomes wall$1. This is worked out without fix too, so the
            // report can tell what fixing would do.
            for (int n = 0; renamed.empty() || table->has(renamed.c_str()); ++n) renamed = name + "$" + std::to_string(n);
            bool done = false;
            if (fix) {
                AcDbSymbolTableRecord* writable = nullptr;
                if (acdbOpenObject(writable, id, AcDb::kForWrite) == Acad::eOk) {
                    done = writable->setName(renamed.c_str()) == Acad::eOk;
                    writable->close();
                }
            }
            report(id, "name \"" + name + "\" is also the name of " + hex(it->second), "renamed " + renamed, done);
        }
    }
}

void AcDbDatabaseAudit::checkBlocks(bool fix) {
    auto* blocks = AcDbSymbolTable::cast(live(m_db->blockTableId()));
    if (!blocks) return;
    for (AcDbObjectId id : blocks->recordIds()) {
        auto* btr = AcDbBlockTableRecord::cast(live(id));
        if (!btr) continue;
        const bool noBegin = !live(btr->blockBeginId()), noEnd = !live(btr->blockEndId());
        if (!noBegin && !noEnd) continue;
        std::string name;
        btr->getName(name);
        if (fix) {
            // Only the missing side is nulled, so createBeginAndEnd finds a null id there instead
            // of one that leads nowhere.
            if (noBegin) btr->setBlockBeginDirect(AcDbObjectId::kNull);
            if (noEnd) btr->setBlockEndDirect(AcDbObjectId::kNull);
            btr->createBeginAndEnd();
        }
        report(id, "block " + name + " has no " + (noBegin && noEnd ? "BLOCK and ENDBLK" : noBegin ? "BLOCK" : "ENDBLK"),
               "made", fix);
    }
}

void AcDbDatabaseAudit::checkContainers(bool fix) {
    // Which container lists each object.
    std::unordered_map<std::uint32_t, AcDbObjectId> heldBy;
    // First pass: the map has to be complete before any owner is judged, since a container may
    // come later in the id order than what it lists. emplace keeps the first container met, so an
    // object listed twice counts as held by the earlier one.
    for (std::size_t i = 0; i < m_db->numIds(); ++i) {
        AcDbObjectId id = m_db->idAt(i);
        AcDbObject* object = live(id);
        if (auto* dict = AcDbDictionary::cast(object)) {
            // Keys are gathered now and removed once the iterator is gone, so the dictionary is
            // not changed while it is being walked.
            std::vector<std::string> dangling;
            AcDbDictionaryIterator* it = dict->newIterator();
            for (; !it->done(); it->next()) {
                if (live(it->objectId())) heldBy.emplace(it->objectId().asOldId(), id);
                else dangling.push_back(it->name());
            }
            delete it;
            for (const std::string& key : dangling) {
                bool done = false;
                if (fix) {
                    AcDbDictionary* writable = nullptr;
                    if (acdbOpenObject(writable, id, AcDb::kForWrite) == Acad::eOk) {
                        done = writable->remove(key.c_str()) == Acad::eOk;
                        writable->close();
                    }
                }
                report(id, "entry " + key + " reaches no object", "entry removed", done);
            }
        } else if (auto* btr = AcDbBlockTableRecord::cast(object)) {
            for (AcDbObjectId e : btr->entityIds()) heldBy.emplace(e.asOldId(), id);
        } else if (auto* table = AcDbSymbolTable::cast(object)) {
            for (AcDbObjectId r : table->recordIds()) heldBy.emplace(r.asOldId(), id);
        }
    }
    for (std::size_t i = 0; i < m_db->numIds(); ++i) {
        AcDbObjectId id = m_db->idAt(i);
        AcDbObject* object = live(id);
        if (!object) continue;
        const AcDbObjectId owner = object->ownerId();
        auto held = heldBy.find(id.asOldId());
        // The container's list wins over the object's own owner id. If dictionary 2A lists an
        // object whose owner says 1F, the owner becomes 2A.
        if (held != heldBy.end()) {
            if (owner == held->second) continue;
            std::string was = hex(owner);
            if (fix) object->setOwnerIdDirect(held->second);
            report(id, "owner " + was + " does not hold it; " + hex(held->second) + " does",
                   "owner set to " + hex(held->second), fix);
            continue;
        }
        if (owner.isNull()) continue;  // the tables and the named-object dictionary
        AcDbObject* ownerObject = live(owner);
        if (!ownerObject) {
            // An entity is kept in model space; a block's begin or end whose block is gone is nothing.
            std::string remedy;
            bool done = false;
            auto* space = AcDbBlockTableRecord::cast(live(m_db->modelSpaceId()));
            // Tested ahead of the entity branch, so that a stray begin or end is never moved into
            // model space. An orphan that is neither of these nor an entity is reported with an
            // empty remedy and left as it is.
            if (AcDbBlockBegin::cast(object) || AcDbBlockEnd::cast(object)) {
                remedy = "erased";
                AcDbObject* writable = nullptr;
                if (fix && acdbOpenAcDbObject(writable, id, AcDb::kForWrite) == Acad::eOk) {
                    done = writable->erase() == Acad::eOk;
                    writable->close();
                }
            } else if (AcDbEntity::cast(object) && space) {
                remedy = "moved to model space";
                if (fix) {
                    // Owner and list are changed together; with just one of them, the next audit
                    // would find a mismatch.
                    object->setOwnerIdDirect(space->objectId());
                    space->appendEntityDirect(id);
                    done = true;
                }
            }
            report(id, "owner " + hex(owner) + " reaches no object", remedy, done);
        } else {
            // Dictionaries hold objects as entries, blocks entities in their
            // list (a block's begin and end are its own); an owner's
            // extension dictionary is held by the owner itself.
            auto* btr = AcDbBlockTableRecord::cast(ownerObject);
            // Only two kinds of owner are expected to list this object: a dictionary for a
            // non-entity, a block for an entity. Other pairs, such as a vertex owned by its
            // polyline, pass without a report.
            const bool entity = AcDbEntity::cast(object) != nullptr;
            const bool listing = (AcDbDictionary::cast(ownerObject) && !entity) || (btr && entity);
            if (!listing || ownerObject->extensionDictionary() == id) continue;
            if (btr && (btr->blockBeginId() == id || btr->blockEndId() == id)) continue;
            report(id, "its owner " + hex(owner) + " does not hold it", "", false);
        }
    }
}

void AcDbDatabaseAudit::checkPointers(bool fix) {
    for (std::size_t i = 0; i < m_db->numIds(); ++i) {
        AcDbObjectId id = m_db->idAt(i);
        AcDbObject* object = live(id);
        if (!object) continue;
        AcDbObjectId xdict = object->extensionDictionary();
        if (!xdict.isNull() && !live(xdict)) {
            if (fix) object->setExtensionDictionary(AcDbObjectId::kNull);
            report(id, "extension dictionary " + hex(xdict) + " reaches no object", "pointer removed", fix);
        }
        // Dead ids are collected first, because removing a reactor alters the array being read.
        // Reactors that are not persistent carry no object id and are passed over.
        std::vector<AcDbObjectId> dangling;
        if (const AcDbVoidPtrArray* reactors = object->reactors())
            for (void* r : *reactors)
                if (acdbIsPersistentReactor(r) && !live(acdbPersistentReactorObjectId(r)))
                    dangling.push_back(acdbPersistentReactorObjectId(r));
        for (AcDbObjectId r : dangling) {
            if (fix) object->removePersistentReactor(r);
            report(id, "reactor " + hex(r) + " reaches no object", "reactor removed", fix);
        }
    }
}

void AcDbDatabaseAudit::checkLayers(bool fix) {
    auto* layers = AcDbSymbolTable::cast(live(m_db->layerTableId()));
    // Stays null when there is no layer 0. With fix, the first entity in need then makes one, and
    // later entities reuse its id.
    AcDbObjectId zero;
    if (layers) layers->getAt("0", zero);
    for (std::size_t i = 0; i < m_db->numIds(); ++i) {
        AcDbObjectId id = m_db->idAt(i);
        auto* entity = AcDbEntity::cast(live(id));
        if (!entity || live(entity->layerId())) continue;
        if (fix && zero.isNull() && layers) {
            auto* record = new AcDbLayerTableRecord();
            record->setNameDirect("0");
            // Once added, the record belongs to the table and is merely closed; a refused one is
            // still ours to delete.
            if (layers->add(zero, record) == Acad::eOk) record->close();
            else delete record;
        }
        bool done = false;
        if (fix && !zero.isNull()) {
            AcDbEntity* writable = nullptr;
            if (acdbOpenObject(writable, id, AcDb::kForWrite) == Acad::eOk) {
                done = writable->setLayer(zero, false) == Acad::eOk;
                writable->close();
            }
        }
        report(id, "its layer does not exist", "put on layer 0", done);
    }
}
