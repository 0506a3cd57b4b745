/*
 * Puts a dictionary's entries in the tree, walking a sorted iterator and adding one node per entry
 * that opens, and streams no summary lines.
 */
#include "handlers/RixAcDbDictionaryHandler.h"

#include "host/db/core/AcDbObjectCloser.h"
#include "host/db/objects/AcDbDictionary.h"
#include "core/RixDbTree.h"
#include "handlers/RixHandlerSupport.h"
#include "core/RixTreeInfo.h"

bool RixAcDbDictionaryHandler::summaryInfo(const AcRxObject* object, AecDesc&) const {
    return rixIsKindOf(object, AcDbDictionary::desc());
}

bool RixAcDbDictionaryHandler::expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const {
    if (!tree || !rixIsKindOf(object, AcDbDictionary::desc())) return false;
    const auto* dictionary = static_cast<const AcDbDictionary*>(object);
    AcDbDictionaryIterator* iterator = dictionary->newIterator(AcRx::kDictSorted);
    // Without an iterator the result is still true and no node is added.
    if (!iterator) return true;
    for (; !iterator->done(); iterator->next()) {
        AcDbObject* entry = nullptr;
        if (iterator->getObject(entry, AcDb::kForRead) != Acad::eOk) continue;
        // Closes the entry when the pass ends; the node keeps the object id, so it does not depend
        // on the open pointer.
        const AcDbObjectCloser closer(entry);
        RixTreeInfo info(RixTreeInfo::kObjectId, entry->objectId());
        tree->addItem(iterator->name(), info, parentItem, nullptr);
    }
    delete iterator;
    return true;
}
