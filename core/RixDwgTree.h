#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "AcArray.h"
#include "AcDbObjectId.h"
#include "RixDbTree.h"

class RixDwgTreeNodes;

// The tree sink over the drawing tree control. Added nodes are queued and
// expanded breadth first; an object is expanded below every node of its
// owner, and elsewhere only at its first appearance, which keeps the
// expansion of cyclic references finite.
class RixDwgTree : public RixDbTree {
public:
    explicit RixDwgTree(RixDwgTreeNodes* ctrl);
    ~RixDwgTree() override;

    void* addItem(const char* label, RixTreeInfo& info, void* parentItem,
                  eNodeCreationType* creation) override;
    void expand(void* item);
    using RixDbTree::expand;
    void expandAll(bool checkDuplicates);
    void removeAllReferencesToDwg(const AcDbDatabase* db);

    std::size_t pendingCount() const { return m_pending.size() - m_pendingHead; }
    const AcArray<AcDbObjectId>& expandedIds() const { return m_expandedIds; }

private:
    RixDwgTreeNodes* m_treeCtrl;
    std::vector<void*> m_pending;  // queue; entries before m_pendingHead are done
    std::size_t m_pendingHead = 0;
    AcArray<AcDbObjectId> m_expandedIds;  // in expansion order
    std::unordered_map<std::uint32_t, int> m_expandedCount;  // index beside the list
    bool m_checkDuplicates = true;
};
