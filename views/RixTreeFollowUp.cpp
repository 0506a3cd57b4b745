#include "views/RixTreeFollowUp.h"

#include <memory>
#include <unordered_set>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcApDocumentIterator.h"
#include "core/RixDwgProbix.h"
#include "views/RixReactors.h"

namespace {

// A pending list: the ids in the order noted, each once. A command may note
// a great many objects, so membership is kept in a set beside the order.
class PendingList {
public:
    const AcDbObjectIdArray& ids() const { return m_ids; }
    void add(const AcDbObjectId& id) {
        if (m_members.insert(id).second) m_ids.append(id);
    }
    void remove(const AcDbObjectId& id) {
        if (m_members.erase(id)) m_ids.remove(id);
    }
    void clear() {
        m_ids.removeAll();
        m_members.clear();
    }
    // Removes every id for which `stale` holds, or whose check throws.
    template <typename Stale>
    void removeIf(Stale stale) {
        for (int i = m_ids.length() - 1; i >= 0; --i) {
            bool drop = true;
            try {
                drop = stale(m_ids[i]);
            } catch (...) {
            }
            if (drop) {
                m_members.erase(m_ids[i]);
                m_ids.removeAt(i);
            }
        }
    }

private:
    AcDbObjectIdArray m_ids{0, 8};
    std::unordered_set<AcDbObjectId> m_members;
};

PendingList s_appended;
PendingList s_erased;

bool isStale(const AcDbObjectId& id) {
    return id.isNull() || !id.isValid() || id.isErased() || !isOpenDocumentDatabase(id.database());
}

}  // namespace

RixDatabaseReactorAppendDelete* appendDeleteReactor() { return RixReactors::appendDelete; }

std::vector<AcDbDatabase*> openDocumentDatabases() {
    std::vector<AcDbDatabase*> databases;
    std::unique_ptr<AcApDocumentIterator> it(acDocManagerPtr()->newAcApDocumentIterator());
    for (; it && !it->done(); it->step())
        if (AcApDocument* doc = it->document())
            if (AcDbDatabase* db = doc->database()) databases.push_back(db);
    return databases;
}

// Asked on every object a command appends: no list is made for it.
bool isOpenDocumentDatabase(const AcDbDatabase* db) {
    if (!db) return false;
    std::unique_ptr<AcApDocumentIterator> it(acDocManagerPtr()->newAcApDocumentIterator());
    for (; it && !it->done(); it->step())
        if (AcApDocument* doc = it->document(); doc && doc->database() == db) return true;
    return false;
}

void notePendingAppended(AcDbObjectId id) {
    s_erased.remove(id);
    s_appended.add(id);
}

void notePendingErased(AcDbObjectId id) {
    s_appended.remove(id);
    s_erased.add(id);
}

const AcDbObjectIdArray& pendingAppendedIds() { return s_appended.ids(); }
const AcDbObjectIdArray& pendingErasedIds() { return s_erased.ids(); }

void clearPendingLists() {
    s_appended.clear();
    s_erased.clear();
}

void purgePendingLists() {
    s_appended.removeIf(isStale);
    s_erased.removeIf(isStale);
}

void processPendingAtCommandEnd() {
    // Taken out first, so what the tree does meanwhile cannot change the
    // lists being walked.
    AcDbObjectIdArray pending = s_appended.ids();
    const AcDbObjectIdArray erased = s_erased.ids();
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
