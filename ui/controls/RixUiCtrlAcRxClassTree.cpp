/*
 * Shows the run-time classes as a tree and describes the selected one. build copies the class
 * dictionary into m_classes, and addClass turns that list into items by following the parent links
 * downwards. Each item carries an index into m_items as its data; on a selection change
 * OnSelChanged uses it to find the entry, and describeClass writes the text. m_classItems maps a
 * class back to its item for the selecting methods, which find nothing until the items have been
 * made.
 */
#include "ui/controls/RixUiCtrlAcRxClassTree.h"

#include <memory>

#include "host/mfc/controls/CEdit.h"
#include "host/rx/AcRxClass.h"
#include "host/rx/AcRxDictionary.h"
#include "core/RixResourceString.h"

IMPLEMENT_DYNAMIC(RixUiCtrlAcRxClassTree, CTreeCtrl)

namespace {
// The proxy flags of the low eight bits and their texts; higher bits are not shown.
constexpr RixString::Id kProxyFlagTexts[] = {
    RixString::kProxyEraseAllowed,          RixString::kProxyTransformAllowed,
    RixString::kProxyColorChangeAllowed,    RixString::kProxyLayerChangeAllowed,
    RixString::kProxyLinetypeChangeAllowed, RixString::kProxyLinetypeScaleChangeAllowed,
    RixString::kProxyVisibilityChangeAllowed, RixString::kProxyCloningAllowed,
};
}  // namespace

RixUiCtrlAcRxClassTree::RixUiCtrlAcRxClassTree(CEdit* infoText) : m_infoText(infoText) {}

RixUiCtrlAcRxClassTree::~RixUiCtrlAcRxClassTree() = default;

void RixUiCtrlAcRxClassTree::build() {
    m_classes.clear();
    AcRxDictionary* dictionary = AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_CLASS_DICTIONARY));
    if (dictionary) {
        std::unique_ptr<AcRxDictionaryIterator> it(dictionary->newIterator(AcRx::kDictSorted));
        // The sorted iterator fixes the order of m_classes, from which sibling order and the name
        // lookup take theirs; dictionary entries that are not classes are skipped.
        for (; it && !it->done(); it->next())
            if (AcRxClass* cls = AcRxClass::cast(it->object())) m_classes.push_back(cls);
    }
    addClass(AcRxObject::desc(), TVI_ROOT);
}

HTREEITEM RixUiCtrlAcRxClassTree::insertItem(HTREEITEM parent, RixTreeInfo::Type type, void* pointer,
                                             const char* text) {
    HTREEITEM item = InsertItem(text, parent, TVI_LAST);
    if (!item) return nullptr;
    m_items.emplace_back(type, pointer);
    // The data is the position of the entry just appended, so entries must not be removed from the
    // middle of m_items while items exist: later indexes would point at the wrong class.
    SetItemData(item, m_items.size() - 1);
    return item;
}

void RixUiCtrlAcRxClassTree::addClass(AcRxClass* cls, HTREEITEM parent) {
    if (!cls) return;
    // The subclasses of each class, in dictionary order, found in one pass.
    std::unordered_map<const AcRxClass*, std::vector<AcRxClass*>> children;
    // Grouping by parent once spares a scan of the whole list for each class.
    for (AcRxClass* c : m_classes) children[c->myParent()].push_back(c);
    HTREEITEM item = insertItem(parent, RixTreeInfo::kClass, cls, cls->name());
    if (!item) return;
    // Recorded before descending, so that the check in addSubclasses also stops a cycle that leads
    // back to this class.
    m_classItems[cls] = item;
    addSubclasses(cls, item, children);
}

void RixUiCtrlAcRxClassTree::addSubclasses(
    AcRxClass* cls, HTREEITEM item, const std::unordered_map<const AcRxClass*, std::vector<AcRxClass*>>& children) {
    auto found = children.find(cls);
    if (found == children.end()) return;
    for (AcRxClass* child : found->second) {
        // A class that is its own ancestor would never end.
        if (m_classItems.count(child)) continue;
        HTREEITEM childItem = insertItem(item, RixTreeInfo::kClass, child, child->name());
        if (!childItem) continue;
        m_classItems[child] = childItem;
        addSubclasses(child, childItem, children);
    }
}

HTREEITEM RixUiCtrlAcRxClassTree::itemOf(const AcRxClass* cls) const {
    auto found = m_classItems.find(cls);
    return found == m_classItems.end() ? nullptr : found->second;
}

bool RixUiCtrlAcRxClassTree::selectClass(AcRxClass* cls) {
    HTREEITEM item = itemOf(cls);
    if (!item) return false;
    EnsureVisible(item);
    // When this moves the caret, the control sends its selection notification, so the description
    // follows without a separate call.
    return Select(item, TVGN_CARET) != FALSE;
}

bool RixUiCtrlAcRxClassTree::selectClassByName(const char* name) {
    if (!name) return false;
    for (AcRxClass* cls : m_classes)
        if (std::string(cls->name()) == name) return selectClass(cls);
    return false;
}

void RixUiCtrlAcRxClassTree::getAllItems(std::vector<HTREEITEM>& out) const {
    // The root comes first even if the dictionary lacks it, and the loop passes over it so that it
    // is not listed twice. Items are appended to whatever `out` already holds.
    if (HTREEITEM root = itemOf(AcRxObject::desc())) out.push_back(root);
    for (AcRxClass* cls : m_classes)
        if (HTREEITEM item = itemOf(cls); item && cls != AcRxObject::desc()) out.push_back(item);
}

AecRmCString RixUiCtrlAcRxClassTree::classDescription(const AcRxClass* cls) {
    AecRmCString text;
    if (!cls) return text;
    const RixResourceLabels label;
    text.AppendFormat("\r\n%s: %s", label(RixString::kClassName), cls->name());
    text.AppendFormat("\r\n%s: %s", label(RixString::kAppName), cls->appName());
    text.AppendFormat("\r\n%s: %s", label(RixString::kDxfName), cls->dxfName());
    int dwgVersion = 0, maintenanceVersion = 0;
    cls->getClassVersion(dwgVersion, maintenanceVersion);
    text.AppendFormat("\r\n%s: %d", label(RixString::kDwgVersion), dwgVersion);
    text.AppendFormat("\r\n%s: %d", label(RixString::kClassMaintenanceVersion), maintenanceVersion);
    text.AppendFormat("\r\n%s", label(RixString::kProxyFlags));
    const int flags = cls->proxyFlags();
    // The bit number is also the index into the text table: flags of 5 have bits 0 and 2 set and
    // list kProxyEraseAllowed and kProxyColorChangeAllowed.
    for (int bit = 0; bit < 8; ++bit)
        if (flags & (1 << bit)) text.AppendFormat("\r\n\t%s", label(kProxyFlagTexts[bit]));
    return text;
}

void RixUiCtrlAcRxClassTree::describeClass(const RixTreeInfo& info) {
    AecRmCString text;
    // The stored pointer is untyped, so it is cast only after the entry says it is a class; an
    // entry of another type empties the text box.
    if (info.type() == RixTreeInfo::kClass) text = classDescription(static_cast<const AcRxClass*>(info.getPointer()));
    if (m_infoText && m_infoText->m_hWnd) m_infoText->SetWindowText(text);
}

BOOL RixUiCtrlAcRxClassTree::OnSelChanged(NMHDR* notify, LRESULT* result) {
    auto* change = reinterpret_cast<NMTREEVIEW*>(notify);
    if (change && change->itemNew.hItem) {
        const DWORD_PTR index = GetItemData(change->itemNew.hItem);
        if (index < m_items.size()) describeClass(m_items[index]);
    }
    if (result) *result = 0;
    return TRUE;
}
