/*
 * Fills the tree below a block with its begin object, its end object and then its entities in
 * iteration order. Each object is opened for read just long enough to make its node. An object
 * that fails to open is left out, and the rest are still added.
 */
#include "handlers/RixAcDbBlockTableRecordHandler.h"

#include "host/db/core/AcDbObjectCloser.h"
#include "host/db/entities/AcDbBlockBegin.h"
#include "host/db/entities/AcDbBlockEnd.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/aec/AecDesc.h"
#include "core/RixDbTree.h"
#include "core/RixDwgProbix.h"
#include "handlers/RixHandlerSupport.h"
#include "core/RixTreeInfo.h"

namespace {

// The node keeps the object id and not the pointer, so the object can be closed as soon as the
// node exists.
void addNode(const AcDbObject* object, void* parentItem, RixDbTree* tree) {
    RixTreeInfo info(RixTreeInfo::kObjectId, object->objectId());
    tree->addItem(RixDwgProbix::instance()->nameOfObject(object), info, parentItem, nullptr);
}

}  // namespace

// Only reports whether the object is a block; no text is added to the description.
bool RixAcDbBlockTableRecordHandler::summaryInfo(const AcRxObject* object, AecDesc&) const {
    return rixIsKindOf(object, AcDbBlockTableRecord::desc());
}

bool RixAcDbBlockTableRecordHandler::expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const {
    if (!tree || !rixIsKindOf(object, AcDbBlockTableRecord::desc())) return false;
    auto* block = static_cast<AcDbBlockTableRecord*>(object);
    AcDbBlockBegin* begin = nullptr;
    if (block->openBlockBegin(begin, AcDb::kForRead) == Acad::eOk) {
        const AcDbObjectCloser closer(begin);
        addNode(begin, parentItem, tree);
    }
    AcDbBlockEnd* end = nullptr;
    if (block->openBlockEnd(end, AcDb::kForRead) == Acad::eOk) {
        const AcDbObjectCloser closer(end);
        addNode(end, parentItem, tree);
    }
    AcDbBlockTableRecordIterator* iterator = nullptr;
    // The two flags start the iterator at the first entity and skip erased ones; step repeats them
    // for the same effect.
    if (block->newIterator(iterator, true, true) == Acad::eOk && iterator) {
        AecRmCString label;
        for (; !iterator->done(); iterator->step(true, true)) {
            AcDbEntity* entity = nullptr;
            if (iterator->getEntity(entity, AcDb::kForRead, false) != Acad::eOk) continue;
            const AcDbObjectCloser closer(entity);
            // Only entities owned by this block take the short path; others go through the full
            // name lookup.
            if (entity->ownerId() == block->objectId()) {
                // What the registry would name it: an object owned by a block
                // (no dictionary) goes by its display name. Blocks hold many
                // entities, so this is not looked up for each of them.
                AecDesc::shortText(entity, label);
                RixTreeInfo info(RixTreeInfo::kObjectId, entity->objectId());
                tree->addItem(label, info, parentItem, nullptr);
            } else {
                addNode(entity, parentItem, tree);
            }
        }
        // newIterator hands the iterator to the caller, so it is freed here once the loop has
        // ended.
        delete iterator;
    }
    return true;
}
