#include "views/RixTreeFollowUp.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcApDocumentIterator.h"
#include "core/RixDwgProbix.h"
#include "views/RixReactors.h"

namespace {

// A pending list: the ids in the order noted, each once. A command may note
// and take back a great many objects, so each id's place is kept beside the
// order, by id value (ids are entries of the host's id table, so the places
// never outgrow the table): adding and removing take constant time. A
// removed id leaves a gap that is closed when the list is next read.
class PendingList {
public:
    const AcDbObjectIdArray& ids() const {
        if (m_gaps) compact();
        return m_ids;
    }
    // The ids, leaving the list empty.
    AcDbObjectIdArray take() {
        compact();
        for (const AcDbObjectId& id : m_ids) m_places[id.asOldId()] = kAbsent;
        AcDbObjectIdArray taken(0, 8);
        std::swap(taken, m_ids);
        m_count = 0;
        return taken;
    }
    bool isEmpty() const { return m_count == 0; }
    void add(const AcDbObjectId& id) {
        if (id.isNull()) return;
        int& place = placeOf(id);
        if (place != kAbsent) return;
        place = m_ids.append(id);
        ++m_count;
    }
    void remove(const AcDbObjectId& id) {
        const std::size_t value = id.asOldId();
        if (id.isNull() || value >= m_places.size() || m_places[value] == kAbsent) return;
        m_ids[m_places[value]] = AcDbObjectId::kNull;
        m_places[value] = kAbsent;
        --m_count;
        ++m_gaps;
        // Gaps are closed before they outnumber the ids, so the list stays
        // within twice the ids it holds.
        if (m_gaps > 64 && m_gaps > m_count) compact();
    }
    void clear() { take(); }
    // Removes every id for which `stale` holds, or whose check throws.
    template <typename Stale>
    void removeIf(Stale stale) {
        const AcDbObjectIdArray current = ids();
        for (int i = current.length() - 1; i >= 0; --i) {
            bool drop = true;
            try {
                drop = stale(current[i]);
            } catch (...) {
            }
            if (drop) remove(current[i]);
        }
        compact();
    }

private:
    static constexpr int kAbsent = -1;

    int& placeOf(const AcDbObjectId& id) {
        const std::size_t value = id.asOldId();
        if (value >= m_places.size()) m_places.resize(std::max(value + 1, m_places.size() * 2), kAbsent);
        return m_places[value];
    }
    void compact() const {
        if (!m_gaps) return;
        int kept = 0;
        for (int i = 0; i < m_ids.length(); ++i) {
            const AcDbObjectId id = m_ids[i];
            if (id.isNull()) continue;
            m_places[id.asOldId()] = kept;
            m_ids[kept++] = id;
        }
        m_ids.setLogicalLength(kept);
        m_gaps = 0;
    }

    mutable AcDbObjectIdArray m_ids{0, 8};
    mutable std::vector<int> m_places;  // by id value: the place in m_ids, or kAbsent
    int m_count = 0;
    mutable int m_gaps = 0;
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

// Asked on every object a command appends: no list or iterator is made for it.
bool isOpenDocumentDatabase(const AcDbDatabase* db) { return db && acDocManagerPtr()->document(db); }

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
    AcDbObjectIdArray pending = s_appended.take();
    const AcDbObjectIdArray erased = s_erased.take();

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
            pending = std::move(waiting);
        }
        if (frame.treeExpandAll) frame.treeExpandAll();
    }
    for (const AcDbObjectId& id : erased) frame.treeRemoveObject(id);
    // SAVEAS renames the document only once it has told its reactors.
    if (frame.treeRetitleDocuments) frame.treeRetitleDocuments();
}
