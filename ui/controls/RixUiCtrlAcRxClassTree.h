#pragma once
#include <unordered_map>
#include <vector>

#include "core/RixTreeInfo.h"
#include "host/aec/AecRmCString.h"
#include "host/mfc/controls/CTreeCtrl.h"

class AcRxClass;
class CEdit;

// The host's run-time class tree: every class of the class dictionary below
// its parent, from AcRxObject down, children in the dictionary's sorted
// order. Selecting a class writes its registration data (names, versions,
// proxy flags) into the text box the tree was given.
class RixUiCtrlAcRxClassTree : public CTreeCtrl {
    DECLARE_DYNAMIC(RixUiCtrlAcRxClassTree)
public:
    // The text box is not owned; it may be null.
    explicit RixUiCtrlAcRxClassTree(CEdit* infoText);
    ~RixUiCtrlAcRxClassTree() override;

    // Fills the tree from the class dictionary; without one, the root class
    // stands alone.
    void build();
    HTREEITEM insertItem(HTREEITEM parent, RixTreeInfo::Type type, void* pointer, const char* text);
    // The class's item and, below it, its subclasses'.
    void addClass(AcRxClass* cls, HTREEITEM parent);
    // Reveals and selects the class's item; false when it has none.
    bool selectClass(AcRxClass* cls);
    // The first class (dictionary order) of exactly that name; false when none.
    bool selectClassByName(const char* name);
    // The item of every class, in the dictionary's order.
    void getAllItems(std::vector<HTREEITEM>& out) const;
    void describeClass(const RixTreeInfo& info);
    // The description text of a class, each line beginning with a line break.
    static AecRmCString classDescription(const AcRxClass* cls);

    const std::vector<AcRxClass*>& classes() const { return m_classes; }
    HTREEITEM itemOf(const AcRxClass* cls) const;

    BOOL OnSelChanged(NMHDR* notify, LRESULT* result) override;

private:
    void addSubclasses(AcRxClass* cls, HTREEITEM item,
                       const std::unordered_map<const AcRxClass*, std::vector<AcRxClass*>>& children);

    std::vector<RixTreeInfo> m_items;
    CEdit* m_infoText;
    std::vector<AcRxClass*> m_classes;
    std::unordered_map<const AcRxClass*, HTREEITEM> m_classItems;
};
