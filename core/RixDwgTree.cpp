/*
 * Fills a tree with the contents of drawings, using a queue instead of recursion. expandAll takes
 * nodes from the queue and expand passes each one's document or object to the registry, whose
 * handlers add children through addItem, which queues them in turn. The ids already expanded are
 * kept twice, as a list that can be filtered by database and as flags for a quick lookup, and the
 * two must change together.
 */
#include "core/RixDwgTree.h"

#include <algorithm>

#include "host/db/core/AcDbObjectCloser.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "core/RixDwgProbix.h"
#include "core/RixDwgTreeNodes.h"
#include "core/RixTreeInfo.h"

RixDwgTree::RixDwgTree(RixDwgTreeNodes* ctrl) : m_treeCtrl(ctrl) {}

RixDwgTree::~RixDwgTree() = default;

void* RixDwgTree::addItem(const char* label, RixTreeInfo& info, void* parentItem,
                          eNodeCreationType* creation) {
    if (!m_treeCtrl) return nullptr;
    void* item = nullptr;
    const int code = m_treeCtrl->insertNode(label ? label : "", info, parentItem, m_checkDuplicates, item);
    // A node that was already there is queued as well, so its children are visited again. Any code
    // other than kInserted is reported to the caller as kNodeReused.
    if (code == RixDwgTreeNodes::kInserted || code == RixDwgTreeNodes::kFound) m_pending.push_back(item);
    if (creation) *creation = code == RixDwgTreeNodes::kInserted ? kNodeCreated : kNodeReused;
    return item;
}

void RixDwgTree::expand(void* item) {
    if (!m_treeCtrl) return;
    const RixTreeInfo info = m_treeCtrl->nodeInfo(item);
    switch (info.type()) {
    case RixTreeInfo::kDocument:
        if (auto* document = static_cast<AcApDocument*>(info.getPointer()))
            RixDwgProbix::instance()->expand(document->database(), item, this);
        break;
    case RixTreeInfo::kObjectId: {
        AcDbObject* object = nullptr;
        if (acdbOpenAcDbObject(object, info.objectId(), AcDb::kForRead, false) != Acad::eOk) return;
        const AcDbObjectCloser closer(object);
        void* parentItem = m_treeCtrl->parentNode(item);
        // A top-level node has no parent, so a text info stands in for it and the ownership test
        // below fails.
        const RixTreeInfo parent = parentItem ? m_treeCtrl->nodeInfo(parentItem) : RixTreeInfo(RixTreeInfo::kText);
        const bool ownedByParent = parent.type() == RixTreeInfo::kObjectId && !parent.objectId().isNull() &&
                                   object->ownerId() == parent.objectId();
        // Below its owner an object is expanded each time; elsewhere only if it was not expanded
        // before. This ends cycles: if A refers to B and B back to A, the second A gets no
        // children.
        if (ownedByParent || !wasExpanded(object->objectId())) {
            RixDwgProbix::instance()->expand(object, item, this);
            noteExpanded(object->objectId());
        }
        break;
    }
    default:
        break;
    }
}

void RixDwgTree::expandAll(bool checkDuplicates) {
    const bool previous = m_checkDuplicates;
    m_checkDuplicates = checkDuplicates;
    // A queue that never moves what it holds: a command may queue a great many nodes.
    while (!m_pending.empty()) {
        void* item = m_pending.front();
        // Taken off before expanding, because expand appends new nodes to this same queue. First
        // in, first out means the tree grows level by level, and the loop ends once no node adds
        // another.
        m_pending.pop_front();
        expand(item);
    }
    m_checkDuplicates = previous;
}

void RixDwgTree::removeAllReferencesToDwg(const AcDbDatabase* db) {
    // Keeps the order of the ids that stay; the same as removing from the
    // last entry to the first, in one pass.
    int kept = 0;
    // Ids that stay are moved down over the removed ones: a1, b1, a2 without b's database becomes
    // a1, a2 with kept = 2.
    for (int i = 0; i < m_expandedIds.length(); ++i) {
        const AcDbObjectId id = m_expandedIds[i];
        // Every entry of an id belongs to the same database, so all go together.
        if (id.database() == db) {
            // Clearing the flag lets the id be expanded again. The index is in range because
            // noteExpanded grew the flags when it listed the id.
            m_expandedSeen[id.asOldId()] = false;
            continue;
        }
        m_expandedIds[kept++] = id;
    }
    m_expandedIds.setLogicalLength(kept);
}

bool RixDwgTree::wasExpanded(AcDbObjectId id) const {
    const std::size_t value = id.asOldId();
    return value < m_expandedSeen.size() && m_expandedSeen[value];
}

void RixDwgTree::noteExpanded(AcDbObjectId id) {
    m_expandedIds.append(id);
    const std::size_t value = id.asOldId();
    // At least doubling keeps regrowth rare: with 100 flags, id 100 grows them to 200 and id 500
    // to 501.
    if (value >= m_expandedSeen.size()) m_expandedSeen.resize(std::max(value + 1, m_expandedSeen.size() * 2));
    m_expandedSeen[value] = true;
}
