#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/db/types/AcDbObjectId.h"
#include "host/aec/AecRmCString.h"
#include "core/RixAcRxClassView.h"
#include "tools/RixDisplayPreferences.h"

class AcDbDatabase;
class AcRxClass;
class AcRxObject;
class AecDesc;
class CMenu;
class RixAcRxClassDbHandler;
class RixAcRxClassUiHandler;
class RixDbTree;
class RixUiDwgProbixTreeView;

using RixDbHandlerArray = std::vector<RixAcRxClassDbHandler*>;
using RixUiHandlerArray = std::vector<RixAcRxClassUiHandler*>;

// The registry of class handlers and views, and the dispatcher that calls
// the handlers of an object's class and all its base classes. It owns every
// handler and view, and keeps the two display preferences, read from the
// module's settings when it is made and written when it is destroyed.
class RixDwgProbix : public RixDisplayPreferences {
public:
    enum SortOrder { kBaseClassFirst = 1, kDerivedClassFirst = 2 };

    static RixDwgProbix* instance();
    static void deInit();
    // Whether the registry exists now, without making it.
    static bool exists();

    // The registry takes ownership of handlers and views added.
    bool addDbHandler(const AcRxClass* cls, RixAcRxClassDbHandler* handler);
    bool addUiHandler(const AcRxClass* cls, RixAcRxClassUiHandler* handler);
    // Removes every entry of `handler` for `cls`; the handler is not deleted.
    bool removeDbHandler(const AcRxClass* cls, RixAcRxClassDbHandler* handler);
    // Offered to other modules; they change nothing.
    bool removeAllDbHandlers(const AcRxClass* cls, bool, bool);
    bool removeAllUiHandlers(const AcRxClass* cls, bool, bool);
    bool addView(RixAcRxClassView* view);

    // Appends the handlers of cls and its base classes to `out`; false (and
    // `out` unchanged) when there are none.
    bool getDbHandlers(const AcRxClass* cls, RixDbHandlerArray& out, SortOrder order) const;
    bool getUiHandlers(const AcRxClass* cls, RixUiHandlerArray& out, SortOrder order) const;
    RixAcRxClassView* viewAt(const char* name) const;
    // Appends every bound name in the order of the name map's buckets.
    bool getAllViewNames(RixStringArray& names) const;
    AcDbObjectId curSelection() const;

    // The tree label of an object, a reactor marker or a dictionary iterator.
    AecRmCString nameOfObject(const AcRxObject* object);

    void summaryInfo(const AcRxObject* object, AecDesc& desc) const;
    void expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const;
    void selectionChanged(const AcRxObject* object, RixUiDwgProbixTreeView* source) const;
    void popupCallback(const AcRxObject* object, unsigned int command) const;
    CMenu* popupMenu(const AcRxObject* object) const;
    void DumpDwgTreeToFile();

    // What the registry needs of the main window, which the module points at
    // the window's class while it is loaded (the window itself may come and
    // go): the tree's current selection, the panes to tell of a new
    // selection, and writing the tree into a file the user picks.
    struct FrameHooks {
        AcDbObjectId (*curSelection)() = nullptr;
        void (*selectionChanged)(const AcRxObject*, RixUiDwgProbixTreeView*) = nullptr;
        void (*dumpTreeToFile)() = nullptr;
        // Whether the main window exists, and what the reactors tell it: the
        // pick-first set changed, a drawing was opened or begins to close.
        bool (*frameExists)() = nullptr;
        void (*pickfirstModified)() = nullptr;
        void (*dwgFileOpened)(AcDbDatabase* db) = nullptr;
        void (*dwgFileClosing)(AcDbDatabase* db) = nullptr;
        // The main window's drawing tree: whether it has one; inserting an
        // object (1: the object's owner has no node yet); removing every node
        // of an object; expanding every node; giving the drawings' nodes
        // their documents' titles (a drawing saved under another name).
        bool (*hasDrawingTree)() = nullptr;
        int (*treeInsertObject)(AcDbObjectId id) = nullptr;
        void (*treeRemoveObject)(AcDbObjectId id) = nullptr;
        void (*treeExpandAll)() = nullptr;
        void (*treeRetitleDocuments)() = nullptr;
    };
    static void setFrameHooks(const FrameHooks& hooks);
    static const FrameHooks& frameHooks();

private:
    RixDwgProbix();
    ~RixDwgProbix();
    RixDwgProbix(const RixDwgProbix&) = delete;
    RixDwgProbix& operator=(const RixDwgProbix&) = delete;

    struct DispatchList {
        std::uint64_t generation = 0;
        RixDbHandlerArray handlers;
    };
    struct ViewBinding {
        RixAcRxClassView* view = nullptr;
        std::uint64_t sequence = 0;  // when the name was first bound
    };

    // The base-class-first handlers of a class, kept until handlers change
    // or a class descriptor is deleted.
    const RixDbHandlerArray& dispatchList(const AcRxClass* cls) const;

    std::unordered_map<const AcRxClass*, RixDbHandlerArray> m_dbHandlers;
    std::unordered_map<const AcRxClass*, RixUiHandlerArray> m_uiHandlers;
    std::vector<RixAcRxClassView*> m_views;
    std::unordered_map<std::string, ViewBinding> m_viewsByName;
    std::uint64_t m_nextBinding = 0;
    // Entries are never erased, only rebuilt when stale, so a list stays
    // where it is while a dispatch walks it.
    mutable std::unordered_map<const AcRxClass*, DispatchList> m_dispatchCache;
    // The entry of the class dispatched last: objects come in runs of one class.
    mutable const AcRxClass* m_lastClass = nullptr;
    mutable DispatchList* m_lastList = nullptr;
    // Bumped when handlers change, and when a class descriptor was deleted
    // (another class may then be made at its address): the lists kept by
    // class address are rebuilt when next used.
    mutable std::uint64_t m_handlerGeneration = 1;
    mutable std::uint64_t m_classDeletions = 0;
};
