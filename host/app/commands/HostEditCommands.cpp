/*
 * Erases, restores, moves and copies entities the user selects, opening them one at a time by id
 * and passing over those that cannot be opened. ERASE and OOPS share a static list of ids; the
 * other commands keep their state in locals. MOVE transforms the entities in place, while COPY
 * clones each one into the block that owns it and reports the whole batch to the editor reactors
 * through an id mapping.
 */
#include "host/app/commands/HostEditCommands.h"

#include "host/ap/AcApDocument.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/ap/AcDbIdMapping.h"
#include "host/db/core/AcDbObjectReactor.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcEdPrompts.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/app/commands/HostCommandSupport.h"
#include "host/app/commands/HostSelection.h"

namespace {
using S = HostCommandSupport;

// Static, so the ids outlive the ERASE that stored them. They are ids and not pointers because the
// entities are closed in between.
AcDbObjectIdArray& lastErased() {
    static AcDbObjectIdArray s_erased;
    return s_erased;
}

void reportLocked(int locked) {
    if (locked == 1) S::print("1 was on a locked layer.\n");
    else if (locked > 1) S::print(std::to_string(locked) + " were on a locked layer.\n");
}

void selectCommand() {
    AcDbObjectIdArray ids;
    if (!HostSelection::select(ids, false)) return;
    S::document()->setPickfirstSet(ids);
}

void eraseCommand() {
    AcDbObjectIdArray ids;
    if (!HostSelection::select(ids, true)) return;
    AcDbObjectIdArray erased;
    int locked = 0;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* e = nullptr;
        Acad::ErrorStatus es = acdbOpenAcDbEntity(e, id, AcDb::kForWrite);
        // Only locked layers are counted for the message; the next line skips these entities
        // together with every other failed open.
        if (es == Acad::eOnLockedLayer) ++locked;
        if (es != Acad::eOk) continue;
        if (e->erase() == Acad::eOk) erased.append(id);
        e->close();
    }
    reportLocked(locked);
    // An ERASE that removed nothing keeps the earlier list, so OOPS can still bring that one back.
    if (!erased.isEmpty()) lastErased() = erased;
}

void oopsCommand() {
    int restored = 0;
    for (const AcDbObjectId& id : lastErased()) {
        AcDbObject* o = nullptr;
        // The last argument allows erased objects to be opened; without it the open would fail for
        // exactly the objects wanted here.
        if (acdbOpenAcDbObject(o, id, AcDb::kForWrite, true) != Acad::eOk) continue;
        if (o->erase(false) == Acad::eOk) ++restored;
        o->close();
    }
    if (restored == 0) S::print("Nothing to restore.\n");
    // Emptied whatever the outcome, so a second OOPS in a row finds nothing to restore.
    lastErased().removeAll();
}

// The displacement of MOVE: a base point and a second point, or the first
// point itself when the second is Enter.
bool displacement(AcGeVector3d& offset) {
    ads_point base, second;
    if (acedGetPoint(nullptr, "Specify base point or displacement: ", base) != RTNORM) return false;
    int st = acedGetPoint(base, "Specify second point or <use first point as displacement>: ", second);
    if (st == RTNONE) {
        // With base (3,4,0), Enter moves by (3,4,0), whereas a second point of (5,4,0) moves by
        // (2,0,0).
        offset = AcGeVector3d(base[0], base[1], base[2]);
        return true;
    }
    if (st != RTNORM) return false;
    offset = AcGeVector3d(second[0] - base[0], second[1] - base[1], second[2] - base[2]);
    return true;
}

void moveCommand() {
    AcDbObjectIdArray ids;
    if (!HostSelection::select(ids, true)) return;
    AcGeVector3d offset;
    // Nothing has been opened yet, so cancelling at either point prompt leaves the drawing
    // unchanged.
    if (!displacement(offset)) return;
    AcGeMatrix3d xform;
    xform.setToTranslation(offset);
    int locked = 0;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* e = nullptr;
        Acad::ErrorStatus es = acdbOpenAcDbEntity(e, id, AcDb::kForWrite);
        if (es == Acad::eOnLockedLayer) ++locked;
        if (es != Acad::eOk) continue;
        e->transformBy(xform);
        e->close();
    }
    reportLocked(locked);
}

// A copy of an entity in its own block: the copy shares layer, linetype and
// style, but not the original's extension dictionary or reactors.
AcDbObjectId copyEntity(AcDbObjectId id, const AcGeMatrix3d& xform) {
    AcDbEntity* e = nullptr;
    if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) return {};
    // Read while the entity is still open; e must not be used after the close below.
    AcDbObjectId owner = e->ownerId();
    auto* copy = static_cast<AcDbEntity*>(e->clone());
    e->close();
    if (!copy) return {};
    // The clone starts out with the original's data. Id, owner and dictionary are cleared so that
    // it enters the block as a new object and does not refer to a dictionary belonging to the
    // original.
    copy->setIdentity(AcDbObjectId::kNull);
    copy->setOwnerIdDirect(AcDbObjectId::kNull);
    copy->setExtensionDictionary(AcDbObjectId::kNull);
    if (const AcDbVoidPtrArray* reactors = copy->reactors()) {
        // Removing a reactor changes the array, so the loop walks a separate list.
        std::vector<void*> list(reactors->begin(), reactors->end());
        for (void* r : list) {
            // A persistent reactor entry encodes an object id and not a real pointer, so casting
            // it to AcDbObjectReactor would be wrong.
            if (acdbIsPersistentReactor(r)) copy->removePersistentReactor(acdbPersistentReactorObjectId(r));
            else copy->removeReactor(static_cast<AcDbObjectReactor*>(r));
        }
    }
    // Done before the append, while the copy is still a free object in memory.
    copy->transformBy(xform);
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, owner, AcDb::kForWrite) != Acad::eOk) {
        // Until an append succeeds the copy belongs to this function, which must delete it on this
        // path and the next failing one.
        delete copy;
        return {};
    }
    AcDbObjectId newId;
    Acad::ErrorStatus es = block->appendAcDbEntity(newId, copy);
    block->close();
    if (es != Acad::eOk) {
        delete copy;
        return {};
    }
    copy->close();
    return newId;
}

// One copy of every selected entity, told to the editor reactors as a deep clone.
void copyAll(const AcDbObjectIdArray& ids, const AcGeVector3d& offset) {
    // The reactors depend on the order: beginDeepClone before the first copy,
    // beginDeepCloneXlation once the mapping is filled, endDeepClone last. Entities that could not
    // be copied have no pair in the mapping. Source and destination are the same database.
    AcDbDatabase* db = S::database();
    AcGeMatrix3d xform;
    xform.setToTranslation(offset);
    AcDbIdMapping map;
    map.setOrigDb(db);
    map.setDestDb(db);
    acedEditor->send([&](AcEditorReactor* r) { r->beginDeepClone(db, map); });
    for (const AcDbObjectId& id : ids) {
        AcDbObjectId copy = copyEntity(id, xform);
        if (!copy.isNull()) map.assign(AcDbIdPair{id, copy, true});
    }
    Acad::ErrorStatus status = Acad::eOk;
    acedEditor->send([&](AcEditorReactor* r) { r->beginDeepCloneXlation(map, &status); });
    acedEditor->send([&](AcEditorReactor* r) { r->endDeepClone(map); });
}

// Copies from one base point to every second point until Enter.
void copyCommand() {
    AcDbObjectIdArray ids;
    if (!HostSelection::select(ids, true)) return;
    ads_point base;
    if (acedGetPoint(nullptr, "Specify base point or displacement: ", base) != RTNORM) return;
    for (bool first = true;; first = false) {
        ads_point second;
        int st = acedGetPoint(base,
                              first ? "Specify second point or <use first point as displacement>: "
                                    : "Specify second point or <exit>: ",
                              second);
        // Enter means the base point is the displacement only at the first prompt; at later
        // prompts it falls through to the return below.
        if (st == RTNONE && first) {
            copyAll(ids, AcGeVector3d(base[0], base[1], base[2]));
            return;
        }
        if (st != RTNORM) return;
        // Measured from the same base each time, so offsets do not add up: with base (0,0), second
        // points (5,0) and (9,0) put copies 5 and 9 units from the original.
        copyAll(ids, AcGeVector3d(second[0] - base[0], second[1] - base[1], second[2] - base[2]));
    }
}
}  // namespace

// The commands that ask for a selection carry kUsePickSet, so entities picked beforehand can serve
// them; OOPS works from the stored ids and does without it.
void HostEditCommands::registerCommands() {
    AcEdCommandProcessor& p = AcEdCommandProcessor::instance();
    p.addHostCommand("SELECT", ACRX_CMD::kUsePickSet | ACRX_CMD::kRedraw, selectCommand);
    p.addHostCommand("ERASE", ACRX_CMD::kUsePickSet, eraseCommand);
    p.addHostCommand("OOPS", ACRX_CMD::kModal, oopsCommand);
    p.addHostCommand("MOVE", ACRX_CMD::kUsePickSet, moveCommand);
    p.addHostCommand("COPY", ACRX_CMD::kUsePickSet, copyCommand);
}
