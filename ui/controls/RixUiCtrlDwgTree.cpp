/*
 * Mirrors object trees in a tree control and keeps a numbered entry for each inserted node. The
 * entry number links the tables: it is the item's data, the position in m_nodeInfos and
 * m_itemsByIndex, and what the id, pointer and document indexes list. Nodes come in through
 * insertNode, the sink side of RixDwgTree, and go out through removeNode, which empties entries
 * but never renumbers them. A selection travels from OnSelChanged to dispatchSelection, which
 * moves the highlighting and reports the object to RixDwgProbix.
 */
#include "ui/controls/RixUiCtrlDwgTree.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/core/AcDbObject.h"
#include "host/aec/AecDesc.h"
#include "host/aec/AecResourceManager.h"
#include "core/RixDwgProbix.h"
#include "core/RixDwgTree.h"
#include "core/RixResourceString.h"
#include "resources/RixMenu.h"
#include "host/mfc/modal/AfxMessageBox.h"
#include "host/mfc/files/CFile.h"
#include "host/mfc/windows/CMenu.h"
#include "host/mfc/files/CFileException.h"
#include "host/mfc/files/CStdioFile.h"
#include "host/win32/HostPath.h"

IMPLEMENT_DYNCREATE(RixUiCtrlDwgTree, CTreeCtrl)

namespace {
// The node types that have a RixTreeNodeIndex; for the others findDuplicate compares the siblings
// one by one.
bool isIndexed(RixTreeInfo::Type type) { return type == RixTreeInfo::kObjectId || type == RixTreeInfo::kTransient; }
}  // namespace

RixUiCtrlDwgTree::RixUiCtrlDwgTree() : RixUiCtrlDwgTree(nullptr) {}

RixUiCtrlDwgTree::RixUiCtrlDwgTree(RixUiDwgProbixTreeView* ownerView)
    : m_ownerView(ownerView), m_dwgTree(new RixDwgTree(this)) {}

// The highlighting lives in the drawing, so it would outlast the tree if it were not taken back
// here.
RixUiCtrlDwgTree::~RixUiCtrlDwgTree() {
    unhighlight();
    delete m_dwgTree;
}

int RixUiCtrlDwgTree::insertNode(const char* label, const RixTreeInfo& info, void* parent, bool checkDuplicates,
                                 void*& item) {
    auto* parentItem = static_cast<HTREEITEM>(parent);
    if (checkDuplicates) {
        if (HTREEITEM found = findDuplicate(parentItem, label, info)) {
            item = found;
            return kFound;
        }
    }
    // The number the new entry will get. It goes into the item before the entry exists, so the two
    // push_back calls below must follow with no other insertion between.
    const int index = static_cast<int>(m_nodeInfos.size());
    TVINSERTSTRUCT insert;
    insert.hParent = parentItem ? parentItem : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<char*>(label);
    insert.item.lParam = index;
    HTREEITEM inserted = InsertItem(&insert);
    // On failure nothing has been recorded yet, so the tables stay in step and `item` keeps its
    // old value.
    if (!inserted) return -1;
    m_nodeInfos.push_back(info);
    m_itemsByIndex.push_back(inserted);
    switch (info.type()) {
    case RixTreeInfo::kObjectId:
        m_entriesById.add(info.objectId().asOldId(), index);
        break;
    case RixTreeInfo::kTransient:
        m_entriesByPointer.add(pointerKey(info), index);
        break;
    case RixTreeInfo::kDocument:
        m_documentEntries.push_back(index);
        break;
    default:
        break;
    }
    item = inserted;
    return kInserted;
}

HTREEITEM RixUiCtrlDwgTree::findDuplicate(HTREEITEM parent, const char* label, const RixTreeInfo& info) const {
    const char* text = label ? label : "";
    auto matches = [&](HTREEITEM child) {
        const DWORD_PTR entry = GetItemData(child);
        // The range check comes first because the item data is used as a position in m_nodeInfos.
        return entry < m_nodeInfos.size() && m_nodeInfos[entry] == info && GetItemText(child) == text;
    };
    // Objects and transients: only the entries of the same id or pointer
    // can be equal, so the siblings are walked only to choose among several.
    if (isIndexed(info.type())) {
        const RixTreeNodeIndex& index = info.type() == RixTreeInfo::kObjectId ? m_entriesById : m_entriesByPointer;
        const std::uint64_t key =
            info.type() == RixTreeInfo::kObjectId ? info.objectId().asOldId() : pointerKey(info);
        HTREEITEM found = nullptr;
        int candidates = 0;
        for (int e = index.first(key); e != RixTreeNodeIndex::kNone; e = index.next(e)) {
            HTREEITEM child = itemAt(e);
            if (!child || GetParentItem(child) != parent || !matches(child)) continue;
            found = child;
            ++candidates;
        }
        // With two or more equal siblings the walk below picks the one displayed first. That need
        // not be the lowest entry, since dumpToFile sorts the levels.
        if (candidates < 2) return found;
    }
    for (HTREEITEM child = parent ? GetChildItem(parent) : GetRootItem(); child; child = GetNextSiblingItem(child))
        if (matches(child)) return child;
    return nullptr;
}

RixTreeInfo RixUiCtrlDwgTree::nodeInfo(void* item) const {
    return const_cast<RixUiCtrlDwgTree*>(this)->nodeInfo(static_cast<HTREEITEM>(item));
}

void* RixUiCtrlDwgTree::parentNode(void* item) const { return GetParentItem(static_cast<HTREEITEM>(item)); }

RixTreeInfo& RixUiCtrlDwgTree::nodeInfo(HTREEITEM item) {
    // An item whose data is out of range, or a null item in an empty tree, gets m_noEntry, so
    // there is always something to refer to.
    const DWORD_PTR entry = item ? GetItemData(item) : 0;
    return entry < m_nodeInfos.size() ? m_nodeInfos[entry] : m_noEntry;
}

void RixUiCtrlDwgTree::addDocumentNode(AcApDocument* doc, bool expandNow) {
    if (!doc) return;
    RixTreeInfo info(RixTreeInfo::kDocument, doc);
    m_dwgTree->addItem(doc->docTitle(), info, nullptr, nullptr);
    if (expandNow) m_dwgTree->expandAll(false);
}

void RixUiCtrlDwgTree::removeNode(HTREEITEM item) {
    if (!item) return;
    // Collects the subtree with a stack of its own rather than by recursion. The items are deleted
    // only at the end, because the walk still needs their data and children.
    std::vector<HTREEITEM> pending{item};
    while (!pending.empty()) {
        HTREEITEM node = pending.back();
        pending.pop_back();
        const DWORD_PTR entry = GetItemData(node);
        if (entry < m_nodeInfos.size()) {
            // The entry is emptied, not erased: erasing it would shift the later ones, and the
            // numbers held in item data and in the indexes would point to the wrong nodes.
            m_nodeInfos[entry].makeZombie();
            m_itemsByIndex[entry] = nullptr;
        }
        for (HTREEITEM child = GetChildItem(node); child; child = GetNextSiblingItem(child)) pending.push_back(child);
    }
    DeleteItem(item);
}

void RixUiCtrlDwgTree::removeDocumentNodes(AcApDocument* doc) {
    if (!doc) return;
    // Goes over a copy, so the loop does not depend on the list staying unchanged while nodes are
    // deleted. Dead entries leave the list afterwards, in one pass.
    for (int entry : std::vector<int>(m_documentEntries)) {
        const RixTreeInfo& info = m_nodeInfos[static_cast<std::size_t>(entry)];
        if (info.type() == RixTreeInfo::kDocument && info.getPointer() == doc) removeNode(itemAt(entry));
    }
    std::erase_if(m_documentEntries, [this](int entry) { return !itemAt(entry); });
    // Asks the document for its database, so the document must still exist when this method is
    // called.
    m_dwgTree->removeAllReferencesToDwg(doc->database());
}

void RixUiCtrlDwgTree::retitleDocumentNodes() {
    for (int entry : m_documentEntries) {
        HTREEITEM item = itemAt(entry);
        const RixTreeInfo& info = m_nodeInfos[static_cast<std::size_t>(entry)];
        auto* doc = static_cast<AcApDocument*>(info.getPointer());
        // Only documents still open are asked for their title.
        if (!item || info.type() != RixTreeInfo::kDocument || !acDocManagerPtr()->isOpen(doc)) continue;
        const char* title = doc->docTitle() ? doc->docTitle() : "";
        if (GetItemText(item) != title) SetItemText(item, title);
    }
}

int RixUiCtrlDwgTree::firstLiveEntry(const AcDbObjectId& id) const {
    // The index still lists removed nodes, hence the two tests. Entries come in ascending order,
    // so the result is the live node inserted earliest.
    for (int e = m_entriesById.first(id.asOldId()); e != RixTreeNodeIndex::kNone; e = m_entriesById.next(e))
        if (m_nodeInfos[static_cast<std::size_t>(e)].type() == RixTreeInfo::kObjectId && itemAt(e)) return e;
    return RixTreeNodeIndex::kNone;
}

HTREEITEM RixUiCtrlDwgTree::itemOf(const AcDbObjectId& id) const { return itemAt(firstLiveEntry(id)); }

void RixUiCtrlDwgTree::removeObjectNodes(const AcDbObjectId& id) {
    // Searches afresh after each removal, since a removed subtree may have held further nodes of
    // the same object. Each round empties at least one entry, so the loop ends.
    for (int e = firstLiveEntry(id); e != RixTreeNodeIndex::kNone; e = firstLiveEntry(id)) removeNode(itemAt(e));
}

int RixUiCtrlDwgTree::addObjectNode(const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    // Once this open succeeds, each way out below has to close the object.
    if (!id.isValid() || acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) return kCannotOpen;
    const AcDbObjectId owner = object->ownerId();
    HTREEITEM ownerItem = nullptr;
    int ownerDepth = INT_MAX;
    if (!owner.isNull()) {
        for (int e = m_entriesById.first(owner.asOldId()); e != RixTreeNodeIndex::kNone; e = m_entriesById.next(e)) {
            HTREEITEM candidate = itemAt(e);
            if (!candidate || m_nodeInfos[static_cast<std::size_t>(e)].type() != RixTreeInfo::kObjectId) continue;
            int depth = 0;
            // Counts the ancestors but stops on reaching the best depth so far. For candidates at
            // depths 3, 1 and 1 the second wins: the third stops at 1, which is not less than 1,
            // so a tie goes to the earlier entry.
            for (HTREEITEM up = GetParentItem(candidate); up && depth < ownerDepth; up = GetParentItem(up)) ++depth;
            if (depth < ownerDepth) {
                ownerDepth = depth;
                ownerItem = candidate;
            }
        }
    }
    // An object with a null owner ends here too, as no candidate was looked for.
    if (!ownerItem) {
        object->close();
        return kOwnerNotShown;
    }
    RixTreeInfo info(RixTreeInfo::kObjectId, id);
    const AecRmCString label = RixDwgProbix::instance()->nameOfObject(object);
    // The object stays open until its label is made and its node is added.
    void* added = m_dwgTree->addItem(label, info, ownerItem, nullptr);
    object->close();
    return added ? kAdded : kNotInserted;
}

void RixUiCtrlDwgTree::expandPendingNodes() { m_dwgTree->expandAll(true); }

bool RixUiCtrlDwgTree::selectEntry(int entry) {
    HTREEITEM item = itemAt(entry);
    // Covers kNone as well, for which itemAt gives null, so callers pass the result of a search on
    // unchecked.
    if (!item) return false;
    EnsureVisible(item);
    return SelectItem(item) != FALSE;
}

bool RixUiCtrlDwgTree::selectObject(const AcDbObjectId& id) { return selectEntry(firstLiveEntry(id)); }

bool RixUiCtrlDwgTree::selectNodeFor(const AcRxObject* object) {
    if (!object) return false;
    int found = RixTreeNodeIndex::kNone;
    // A database object is looked up by id first; the pointer and document searches run only when
    // it has no live node of that kind.
    if (const AcDbObject* dbObject = AcDbObject::cast(object)) found = firstLiveEntry(dbObject->objectId());
    if (found == RixTreeNodeIndex::kNone) {
        // Has to be the same number that pointerKey gave when the node was inserted, or the lookup
        // misses.
        const std::uint64_t key = reinterpret_cast<std::uintptr_t>(object);
        for (int e = m_entriesByPointer.first(key); e != RixTreeNodeIndex::kNone; e = m_entriesByPointer.next(e))
            if (m_nodeInfos[static_cast<std::size_t>(e)].type() == RixTreeInfo::kTransient && itemAt(e)) {
                found = e;
                break;
            }
        for (int e : m_documentEntries) {
            // Document entries ascend, so beyond the transient already found none can be earlier.
            // With a transient at 7 and documents at 3 and 9, entry 3 is still tested and wins if
            // it matches, while 9 ends the loop.
            if (found != RixTreeNodeIndex::kNone && e > found) break;
            const RixTreeInfo& info = m_nodeInfos[static_cast<std::size_t>(e)];
            auto* doc = static_cast<AcApDocument*>(info.getPointer());
            if (info.type() == RixTreeInfo::kDocument && itemAt(e) && doc && doc->database() == object) {
                found = e;
                break;
            }
        }
    }
    return selectEntry(found);
}

BOOL RixUiCtrlDwgTree::OnSelChanged(NMHDR* notify, LRESULT* result) {
    auto* change = reinterpret_cast<NMTREEVIEW*>(notify);
    if (change && change->itemNew.hItem) dispatchSelection(change->itemNew.hItem);
    if (result) *result = 0;
    return TRUE;
}

void RixUiCtrlDwgTree::dispatchSelection(HTREEITEM item) {
    // A copy: what the panes do may add nodes and move the entries.
    const RixTreeInfo info = nodeInfo(item);
    // Done for every type of node, so selecting a document or a transient also ends the
    // highlighting of the object before it.
    unhighlight();
    switch (info.type()) {
    case RixTreeInfo::kObjectId: {
        const AcDbObjectId id = info.objectId();
        if (id.isValid()) {
            highlight(id);
            AcDbObject* object = nullptr;
            if (acdbOpenAcDbObject(object, id, AcDb::kForRead) == Acad::eOk) {
                RixDwgProbix::instance()->selectionChanged(object, m_ownerView);
                object->close();
            }
        }
        // The object is closed again by now. As highlight first takes back the previous
        // highlighting, this call renews it instead of adding to it; for an id that is not valid
        // it is the only call.
        highlight(id);
        break;
    }
    case RixTreeInfo::kDocument:
        if (auto* doc = static_cast<AcApDocument*>(info.getPointer()))
            RixDwgProbix::instance()->selectionChanged(doc->database(), m_ownerView);
        break;
    case RixTreeInfo::kTransient:
        if (auto* object = static_cast<AcRxObject*>(info.getPointer()))
            RixDwgProbix::instance()->selectionChanged(object, m_ownerView);
        break;
    default:
        break;
    }
}

void RixUiCtrlDwgTree::highlight(const AcDbObjectId& id) {
    unhighlight();
    // Only the drawing being worked on shows highlighting.
    if (id.database() != acdbHostApplicationServices()->workingDatabase()) return;
    // Recorded before the open, so currentObjectId() also reports objects that are not entities,
    // for which the open fails.
    m_highlightedId = id;
    AcDbEntity* entity = nullptr;
    if (id.isValid() && acdbOpenAcDbEntity(entity, id, AcDb::kForRead) == Acad::eOk) {
        // The drawing view repaints on the change.
        entity->highlight();
        entity->close();
    }
}

void RixUiCtrlDwgTree::unhighlight() {
    if (m_highlightedId.isNull()) return;
    AcDbEntity* entity = nullptr;
    if (m_highlightedId.isValid() && acdbOpenAcDbEntity(entity, m_highlightedId, AcDb::kForRead) == Acad::eOk) {
        entity->unhighlight();
        entity->close();
    }
    // Cleared even when the entity could not be opened, so a repeated call returns at once.
    m_highlightedId.setNull();
}

BOOL RixUiCtrlDwgTree::OnRClick(NMHDR*, LRESULT* result) {
    if (result) *result = 0;
    CPoint point;
    GetCursorPos(&point);
    // The hit test needs client coordinates, whereas the menu is placed in screen coordinates, so
    // both points are kept.
    CPoint client = point;
    ScreenToClient(&client);
    HTREEITEM item = HitTest(client);
    if (!item) return TRUE;
    // The menu commands work on the selection: eraseSelected asks for the selected item, so the
    // clicked one must be selected before the menu opens.
    SelectItem(item);
    CMenu* menu = AecResourceManager::instance().newMenu(resourceModuleName(), RixMenu::kTree);
    if (!menu) return TRUE;
    if (CMenu* popup = menu->GetSubMenu(0)) popup->TrackPopupMenu(TPM_LEFTALIGN, point.x, point.y, this);
    delete menu;
    return TRUE;
}

BOOL RixUiCtrlDwgTree::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
    if (id == kCmdErase && code == CN_COMMAND) {
        // With handlerInfo set, MFC only asks whether a handler exists; the answer is TRUE, but
        // nothing may be erased.
        if (!handlerInfo) eraseSelected();
        return TRUE;
    }
    // Finding an object and showing its relations are the pane's: their
    // dialogs live above the controls.
    const bool paneCommand = id == kCmdFindObject || id == kCmdRelationsFirst || id == kCmdRelationsSecond ||
                             id == kCmdRelationsThird;
    if (paneCommand && code == CN_COMMAND) {
        CWnd* pane = GetParent();
        return pane ? pane->OnCmdMsg(id, code, extra, handlerInfo) : FALSE;
    }
    return CTreeCtrl::OnCmdMsg(id, code, extra, handlerInfo);
}

void RixUiCtrlDwgTree::eraseSelected() {
    HTREEITEM item = GetSelectedItem();
    if (!item) return;
    unhighlight();
    // A copy, because removeNode turns the entry itself into a zombie.
    const RixTreeInfo info = nodeInfo(item);
    if (info.type() != RixTreeInfo::kObjectId) return;
    const AcDbObjectId id = info.objectId();
    AcDbDatabase* db = id.database();
    if (!db) return;
    AcDbObjectIdArray ids(0, 8);
    ids.append(id);
    if (const Acad::ErrorStatus es = db->purge(ids); es != Acad::eOk) {
        AecDesc::errorReport(es);
        return;
    }
    // Purging keeps only what nothing refers to.
    if (ids.isEmpty()) {
        const AecRmCString question = rixResourceString(RixString::kEraseReferencedObject);
        if (AfxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES) ids.append(id);
    }
    if (ids.isEmpty()) {
        AfxMessageBox(rixResourceString(RixString::kNothingToErase));
        return;
    }
    AcApDocument* doc = acDocManagerPtr()->document(db);
    // True only if there is a document and its lock was obtained, so that the unlock at the end
    // matches a lock really taken.
    const bool locked = doc && acDocManagerPtr()->lockDocument(doc, AcAp::kWrite) == Acad::eOk;
    AcDbObject* object = nullptr;
    Acad::ErrorStatus es = acdbOpenAcDbObject(object, id, AcDb::kForWrite);
    if (es == Acad::eOk) es = object->erase(true);
    if (es == Acad::eOk)
        removeNode(item);
    else
        AecDesc::errorReport(es);
    // A failed erase leaves the object open, so it is closed here on both outcomes, and before the
    // document lock is given up.
    if (object) object->close();
    if (locked) acDocManagerPtr()->unlockDocument(doc);
}

bool RixUiCtrlDwgTree::dumpToFile(const char* path) {
    // Written beside the target and put in its place only when complete, so
    // a failed write leaves what was there.
    const std::string target = path && *path ? rixHostPath(path) : std::string();
    const std::string temporary = target + ".tmp";
    CStdioFile file;
    if (target.empty() || !file.Open(temporary.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
        AfxMessageBox("Error! Can't open file");
        return false;
    }
    std::string text;
    HTREEITEM root = GetRootItem();
    if (root) {
        SortChildren(root);
        // Pre-order with every level sorted; `more[d]` tells whether the
        // ancestor at depth d has a following sibling.
        struct Pending {
            HTREEITEM item;
            int level;
        };
        std::vector<Pending> stack{{root, 0}};
        std::vector<bool> more;
        while (!stack.empty()) {
            const Pending entry = stack.back();
            stack.pop_back();
            // Cuts `more` back to the ancestors of this item, dropping what deeper branches left.
            // If A has children B and C, B has child D, and A has no following sibling, D sees
            // {false, true} and is indented by four blanks and a bar, while C sees {false} and
            // gets the blanks alone.
            more.resize(static_cast<std::size_t>(entry.level));
            for (int d = 0; d < entry.level; ++d) text += more[static_cast<std::size_t>(d)] ? "|   " : "    ";
            text += "+---";
            text += GetItemText(entry.item);
            text += '\n';
            more.push_back(GetNextSiblingItem(entry.item) != nullptr);
            std::vector<Pending> children;
            for (HTREEITEM child = GetChildItem(entry.item); child; child = GetNextSiblingItem(child)) {
                // Sorts the level below `child`, not the one being walked, so the sibling chain of
                // this loop stays as it is.
                SortChildren(child);
                children.push_back({child, entry.level + 1});
            }
            // Pushed in reverse, so the first child is on top of the stack and its whole subtree
            // is written before the second child.
            stack.insert(stack.end(), children.rbegin(), children.rend());
        }
    }
    bool written = true;
    try {
        file.WriteString(text.c_str());
        // Close is inside the try block because buffered text may reach the disk only then, so a
        // full disk can show up here.
        file.Close();
    } catch (CFileException* error) {
        error->Delete();
        // Unlike Close, Abort closes the file without throwing.
        file.Abort();
        written = false;
    }
    // After a failed write the rename is not tried, and the target keeps its old content.
    if (!written || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        AfxMessageBox("Error! Can't write file");
        return false;
    }
    return true;
}
