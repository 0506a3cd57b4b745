#pragma once
#include <unordered_map>
#include <vector>

#include "AcDbObjectId.h"
#include "AecRmCString.h"

class AcRxClass;
class AcRxObject;
class AecDesc;
class CMenu;
class RixAcRxClassDbHandler;
class RixAcRxClassUiHandler;
class RixAcRxClassView;
class RixDbTree;
class RixUiDwgProbixTreeView;

using RixDbHandlerArray = std::vector<RixAcRxClassDbHandler*>;
using RixUiHandlerArray = std::vector<RixAcRxClassUiHandler*>;
using RixStringArray = std::vector<AecRmCString>;

// The registry of class handlers and views, and the dispatcher that calls
// the handlers of an object's class and all its base classes.
class RixDwgProbix {
public:
    enum IntDisplayType { kHexadecimal = 0, kDecimal = 1, kAsPreferred = 2 };
    enum ObjectDisplayType { kNameAndHandle = 0, kNameAndId = 1, kNameOnly = 2 };
    enum SortOrder { kBaseClassFirst = 1, kDerivedClassFirst = 2 };

    static RixDwgProbix* instance();
    static void deInit();
    static bool exists();

    bool addDbHandler(const AcRxClass* cls, RixAcRxClassDbHandler* handler);
    bool addUiHandler(const AcRxClass* cls, RixAcRxClassUiHandler* handler);
    bool removeDbHandler(const AcRxClass* cls, RixAcRxClassDbHandler* handler);
    bool removeAllDbHandlers(const AcRxClass* cls, bool, bool);
    bool removeAllUiHandlers(const AcRxClass* cls, bool, bool);
    bool addView(RixAcRxClassView* view);

    bool getDbHandlers(const AcRxClass* cls, RixDbHandlerArray& out, SortOrder order) const;
    bool getUiHandlers(const AcRxClass* cls, RixUiHandlerArray& out, SortOrder order) const;
    RixAcRxClassView* viewAt(const char* name) const;
    bool getAllViewNames(RixStringArray& names) const;
    AcDbObjectId curSelection() const;
    ObjectDisplayType objectDisplay() const { return m_objectDisplay; }
    void setObjectDisplay(ObjectDisplayType type) { m_objectDisplay = type; }
    IntDisplayType intDisplay() const { return m_intDisplay; }
    void setIntDisplay(IntDisplayType type) {
        if (type != kAsPreferred) m_intDisplay = type;
    }
    AecRmCString nameOfObject(const AcRxObject* object);

    void summaryInfo(const AcRxObject* object, AecDesc& desc) const;
    void expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const;
    void selectionChanged(const AcRxObject* object, RixUiDwgProbixTreeView* source) const;
    void popupCallback(const AcRxObject* object, unsigned int command) const;
    CMenu* popupMenu(const AcRxObject* object) const;
    void DumpDwgTreeToFile();

    // Hooks the window side sets: where the current selection comes from,
    // who is told of a selection change, and who writes the tree to a file.
    struct FrameHooks {
        AcDbObjectId (*curSelection)() = nullptr;
        void (*selectionChanged)(const AcRxObject*, RixUiDwgProbixTreeView*) = nullptr;
        void (*dumpTreeToFile)() = nullptr;
    };
    static void setFrameHooks(const FrameHooks& hooks);

private:
    RixDwgProbix();
    ~RixDwgProbix();
    // The base-class-first handler list of a class, kept until handlers change.
    const RixDbHandlerArray& dispatchList(const AcRxClass* cls) const;

    std::unordered_map<const AcRxClass*, RixDbHandlerArray> m_dbHandlers;
    std::unordered_map<const AcRxClass*, RixUiHandlerArray> m_uiHandlers;
    std::vector<RixAcRxClassView*> m_views;
    std::vector<std::pair<AecRmCString, RixAcRxClassView*>> m_viewsByName;  // in binding order
    mutable std::unordered_map<const AcRxClass*, RixDbHandlerArray> m_dispatchCache;
    ObjectDisplayType m_objectDisplay = kNameAndHandle;
    IntDisplayType m_intDisplay = kHexadecimal;
};
