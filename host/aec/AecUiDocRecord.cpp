/*
 * Hands out one record per open document from a map keyed by the document's address. forDocument
 * fills the map on demand, and the watcher it registers with the document manager takes entries
 * out again as documents go.
 */
#include "host/aec/AecUiDocRecord.h"

#include <unordered_map>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocManagerReactor.h"
#include "host/ap/AcApDocument.h"

namespace {
std::unordered_map<const AcApDocument*, AecUiDocRecord*>& records() {
    // The map is never deleted, so it still exists if a document goes during static destruction.
    static auto* map = new std::unordered_map<const AcApDocument*, AecUiDocRecord*>;
    return *map;
}
}  // namespace

// Deletes a document's record when the document goes.
class AecUiDocRecordWatcher : public AcApDocManagerReactor {
public:
    void documentToBeDestroyed(AcApDocument* doc) override {
        auto it = records().find(doc);
        if (it == records().end()) return;
        delete it->second;
        records().erase(it);
    }
};

AecUiDocRecord* AecUiDocRecord::forDocument(AcApDocument* doc) {
    AcApDocManager* manager = acDocManagerPtr();
    if (!doc || !manager || !manager->isOpen(doc)) return nullptr;
    static AecUiDocRecordWatcher* watcher = nullptr;
    // Registered once, before the first record is made, so that no record exists without a watcher
    // to delete it.
    if (!watcher) {
        watcher = new AecUiDocRecordWatcher;
        manager->addReactor(watcher);
    }
    AecUiDocRecord*& slot = records()[doc];
    if (!slot) slot = new AecUiDocRecord(doc);
    return slot;
}

AecUiDocRecord* AecUiDocRecord::current() {
    AcApDocManager* manager = acDocManagerPtr();
    return manager ? forDocument(manager->curDocument()) : nullptr;
}

const AcDbObjectIdArray* AecUiDocRecord::pickfirstSet() {
    // Refilled in place, so a pointer from an earlier call shows the new selection.
    m_pickfirst.removeAll();
    for (const AcDbObjectId& id : m_doc->pickfirstSet())
        if (id.isValid() && !id.isErased()) m_pickfirst.append(id);
    return m_pickfirst.isEmpty() ? nullptr : &m_pickfirst;
}
