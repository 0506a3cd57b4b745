/*
 * Puts the records of a symbol table in the tree, one node per record that opens, and streams no
 * summary lines.
 */
#include "handlers/RixAcDbSymbolTableHandler.h"

#include "host/db/core/AcDbObjectCloser.h"
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "core/RixDbTree.h"
#include "core/RixDwgProbix.h"
#include "handlers/RixHandlerSupport.h"
#include "core/RixTreeInfo.h"

bool RixAcDbSymbolTableHandler::summaryInfo(const AcRxObject* object, AecDesc&) const {
    return rixIsKindOf(object, AcDbSymbolTable::desc());
}

bool RixAcDbSymbolTableHandler::expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const {
    if (!tree || !rixIsKindOf(object, AcDbSymbolTable::desc())) return false;
    const auto* table = static_cast<const AcDbSymbolTable*>(object);
    AcDbSymbolTableIterator* iterator = nullptr;
    // The two flags start the iterator at the beginning and make it skip erased records; step
    // below repeats them, going forward and skipping erased ones.
    if (table->newIterator(iterator, true, true) != Acad::eOk || !iterator) return false;
    RixDwgProbix* registry = RixDwgProbix::instance();
    for (; !iterator->done(); iterator->step(true, true)) {
        AcDbSymbolTableRecord* record = nullptr;
        if (iterator->getRecord(record, AcDb::kForRead, false) != Acad::eOk) continue;
        const AcDbObjectCloser closer(record);
        RixTreeInfo info(RixTreeInfo::kObjectId, record->objectId());
        // The registry supplies the name, and the node keeps the record's id because the closer
        // ends the open access after each pass.
        tree->addItem(registry->nameOfObject(record), info, parentItem, nullptr);
    }
    delete iterator;
    return false;
}
