#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "host/db/core/AcArray.h"
#include "host/db/types/AcDbObjectId.h"
#include "core/RixDbTree.h"

class RixDwgTreeNodes;

// The tree sink over the drawing tree control. Added nodes are queued and
// expanded breadth first; an object is expanded below every node of its
// owner, and elsewhere only at its first appearance, which keeps the
// expansion of cyclic references finite.
class RixDwgTree : public RixDbTree {
public:
    explicit RixDwgTree(RixDwgTreeNodes* ctrl);
    ~RixDwgTree() override;
    RixDwgTree(const RixDwgTree&) = delete;
    RixDwgTree& operator=(const RixDwgTree&) = delete;

    void* addItem(const char* label, RixTreeInfo& info, void* parentItem,
                  eNodeCreationType* creation) override;
    using RixDbTree::expand;
    // Expands one node by the handlers of what it stands for.
    void expand(void* item);
    // Works off the queue, nodes added meanwhile included.
    void expandAll(bool checkDuplicates);
    // Forgets the expanded objects of a drawing that is closing.
    void removeAllReferencesToDwg(const AcDbDatabase* db);

    std::size_t pendingCount() const { return m_pending.size(); }
    // The ids expanded so far, in expansion order; an id may occur more than once.
    const AcArray<AcDbObjectId>& expandedIds() const { return m_expandedIds; }

private:
    bool wasExpanded(AcDbObjectId id) const;
    void noteExpanded(AcDbObjectId id);

    RixDwgTreeNodes* m_treeCtrl;
    std::deque<void*> m_pending;  // the nodes still to expand, in order
    AcArray<AcDbObjectId> m_expandedIds{0, 8};
    // Which ids stand in m_expandedIds, by id value, so the list is not
    // searched. Only ids of objects that opened get here, and those are
    // entries of the host's id table, so the bits never outgrow the table.
    std::vector<bool> m_expandedSeen;
    bool m_checkDuplicates = true;
};
