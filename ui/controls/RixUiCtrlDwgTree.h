#pragma once
#include <cstdint>
#include <vector>

#include "host/db/types/AcDbObjectId.h"
#include "core/RixDwgTreeNodes.h"
#include "core/RixTreeInfo.h"
#include "ui/controls/RixTreeNodeIndex.h"
#include "host/mfc/collections/RixChunkedArray.h"
#include "host/mfc/controls/CTreeCtrl.h"
#include "resources/RixMenu.h"

class AcApDocument;
class AcRxObject;
class RixDwgTree;
class RixUiDwgProbixTreeView;

// The drawing tree: one top-level node per open document with the
// document's whole object tree below it, built through the tree sink
// RixDwgTree. Every node ever inserted keeps an entry in m_nodeInfos, whose
// index is the item's data; a removed node's entry becomes a zombie.
// Selecting a node highlights its entity in the drawing and hands the
// object to the registry, which passes it on to the information panes.
class RixUiCtrlDwgTree : public CTreeCtrl, public RixDwgTreeNodes {
    DECLARE_DYNCREATE(RixUiCtrlDwgTree)
public:
    // Commands of the context menu (menu 105, popup 0).
    enum Command : unsigned {
        kCmdErase = RixMenu::kTreeErase,
        kCmdRelationsSecond = RixMenu::kTreeRelationsSecond,
        kCmdRelationsFirst = RixMenu::kTreeRelationsFirst,
        kCmdRelationsThird = RixMenu::kTreeRelationsThird,
        kCmdFindObject = RixMenu::kTreeFindObject,
    };
    // Results of addObjectNode.
    enum AddResult : int { kAdded = 0, kOwnerNotShown = 1, kCannotOpen = 2, kNotInserted = 3 };

    RixUiCtrlDwgTree();
    explicit RixUiCtrlDwgTree(RixUiDwgProbixTreeView* ownerView);
    ~RixUiCtrlDwgTree() override;

    // The tree sink's side.
    int insertNode(const char* label, const RixTreeInfo& info, void* parent, bool checkDuplicates,
                   void*& item) override;
    RixTreeInfo nodeInfo(void* item) const override;
    void* parentNode(void* item) const override;

    // The entry of an item; for a null item, entry 0.
    RixTreeInfo& nodeInfo(HTREEITEM item);
    RixDwgTree* dwgTree() const { return m_dwgTree; }

    // The top-level node of a document; expandNow builds its tree at once.
    void addDocumentNode(AcApDocument* doc, bool expandNow);
    void removeDocumentNodes(AcApDocument* doc);
    // Gives each document node its document's title where they differ.
    void retitleDocumentNodes();
    // A node for an object below its owner's shallowest node (AddResult).
    int addObjectNode(const AcDbObjectId& id);
    void removeObjectNodes(const AcDbObjectId& id);
    // Expands every node queued since the last expansion, duplicates checked.
    void expandPendingNodes();
    // Selects the first live node of the object; false when it has none.
    bool selectObject(const AcDbObjectId& id);
    // Selects the node that stands for a database object, a transient
    // object or a document's database.
    bool selectNodeFor(const AcRxObject* object);
    // The object highlighted last, which is the tree's current selection.
    AcDbObjectId currentObjectId() const { return m_highlightedId; }
    // Writes the first document's tree, every level sorted, into a text file.
    bool dumpToFile(const char* path);

    // The first live node of an object, null when it has none.
    HTREEITEM itemOf(const AcDbObjectId& id) const;
    int entryCount() const { return static_cast<int>(m_nodeInfos.size()); }

    BOOL OnSelChanged(NMHDR* notify, LRESULT* result) override;
    BOOL OnRClick(NMHDR* notify, LRESULT* result) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

private:
    void dispatchSelection(HTREEITEM item);
    void highlight(const AcDbObjectId& id);
    void unhighlight();
    void eraseSelected();
    // Marks the node and everything below it as zombies and deletes it.
    void removeNode(HTREEITEM item);
    int firstLiveEntry(const AcDbObjectId& id) const;
    bool selectEntry(int entry);
    HTREEITEM findDuplicate(HTREEITEM parent, const char* label, const RixTreeInfo& info) const;
    HTREEITEM itemAt(int entry) const {
        return entry >= 0 && entry < static_cast<int>(m_itemsByIndex.size())
                   ? m_itemsByIndex[static_cast<std::size_t>(entry)]
                   : nullptr;
    }
    static std::uint64_t pointerKey(const RixTreeInfo& info) { return info.rawValue(); }

    RixChunkedArray<RixTreeInfo> m_nodeInfos;
    AcDbObjectId m_highlightedId;
    RixUiDwgProbixTreeView* m_ownerView = nullptr;
    // Entry index to item, null for the entries of removed nodes.
    RixChunkedArray<HTREEITEM> m_itemsByIndex;
    // The entries by object id and by transient pointer.
    RixTreeNodeIndex m_entriesById{RixTreeNodeIndex::Keys::kDense};
    RixTreeNodeIndex m_entriesByPointer{RixTreeNodeIndex::Keys::kSparse};
    // The document entries, few, in entry order.
    std::vector<int> m_documentEntries;
    RixDwgTree* m_dwgTree = nullptr;
    RixTreeInfo m_noEntry{RixTreeInfo::kText};
};
