#include "RixTreeFollowUp.h"

#include <memory>

#include "AcApDocManager.h"
#include "AcApDocument.h"
#include "AcApDocumentIterator.h"
#include "RixDwgProbix.h"
#include "RixReactors.h"

namespace {

AcDbObjectIdArray s_appended(0, 8);
AcDbObjectIdArray s_erased(0, 8);

void purge(AcDbObjectIdArray& ids) {
    for (int i = ids.length() - 1; i >= 0; --i) {
        bool stale = true;
        try {
            const AcDbObjectId id = ids[i];
            stale = id.isNull() || !id.isValid() || id.isErased() || !isOpenDocumentDatabase(id.database());
        } catch (...) {
        }
        if (stale) ids.removeAt(i);
    }
}

}  // namespace

RixDatabaseReactorAppendDelete* appendDeleteReactor() { return RixReactors::appendDelete; }

bool isOpenDocumentDatabase(const AcDbDatabase* db) {
    if (!db) return false;
    std::unique_ptr<AcApDocumentIterator> it(acDocManagerPtr()->newAcApDocumentIterator());
    for (; it && !it->done(); it->step())
        if (AcApDocument* doc = it->document(); doc && doc->database() == db) return true;
    return false;
}

void notePendingAppended(AcDbObjectId id) {
    s_erased.remove(id);
    if (!s_appended.contains(id)) s_appended.append(id);
}

void notePendingErased(AcDbObjectId id) {
    s_appended.remove(id);
    if (!s_erased.contains(id)) s_erased.append(id);
}

const AcDbObjectIdArray& pendingAppendedIds() { return s_appended; }
const AcDbObjectIdArray& pendingErasedIds() { return s_erased; }

void clearPendingLists() {
    s_appended.removeAll();
    s_erased.removeAll();
}

void purgePendingLists() {
    purge(s_appended);
    purge(s_erased);
}

void processPendingAtCommandEnd() {
    // Taken out first, so what the tree does meanwhile cannot change the
    // lists being walked.
    AcDbObjectIdArray pending = s_appended;
    const AcDbObjectIdArray erased = s_erased;
    clearPendingLists();

    const RixDwgProbix::FrameHooks& frame = RixDwgProbix::frameHooks();
    if (!frame.frameExists || !frame.frameExists() || !frame.hasDrawingTree || !frame.hasDrawingTree() ||
        !frame.treeInsertObject || !frame.treeRemoveObject)
        return;

    if (!pending.isEmpty()) {
        // An object whose owner has no node yet waits for the next pass; a
        // pass that places nothing ends the passes.
        while (!pending.isEmpty()) {
            AcDbObjectIdArray waiting(0, 8);
            for (const AcDbObjectId& id : pending)
                if (frame.treeInsertObject(id) == 1) waiting.append(id);
            if (waiting.length() >= pending.length()) break;
            pending = waiting;
        }
        if (frame.treeExpandAll) frame.treeExpandAll();
    }
    for (const AcDbObjectId& id : erased) frame.treeRemoveObject(id);
}
