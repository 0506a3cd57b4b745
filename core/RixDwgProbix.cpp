/*
 * Keeps the handlers and views registered per host class and sends each object to the handlers of
 * its class and base classes. Database handlers run through cached lists, rebuilt when a
 * generation counter shows that registrations or classes have changed; user interface handlers are
 * collected afresh for each call. The registry is created on first use, reads its display
 * preferences then, and writes them back when deInit destroys it. Window functions are reached
 * through hooks, so the registry also works with none set.
 */
#include "core/RixDwgProbix.h"

#include <algorithm>
#include <unordered_set>

#include "host/rx/AcRxClass.h"
#include "host/aec/AecSettingsStore.h"
#include "core/RixAcRxClassDbHandler.h"
#include "core/RixAcRxClassUiHandler.h"
#include "core/RixResourceString.h"

namespace {

RixDwgProbix* s_instance = nullptr;
// Held outside the instance, so the hooks can be set before the registry exists and outlast
// deInit.
RixDwgProbix::FrameHooks s_hooks;

const char kPreferences[] = "Preferences";
const char kIntegerDisplay[] = "IntegerDisplay";
const char kEntRefDisplay[] = "EntRefDisplay";

// The handlers of cls and its base classes: base class first puts each
// class's block in front of those of its derived classes; derived class
// first appends them in chain order. Each block keeps registration order.
template <typename Handler>
bool collect(const std::unordered_map<const AcRxClass*, std::vector<Handler*>>& map, const AcRxClass* cls,
             std::vector<Handler*>& out, RixDwgProbix::SortOrder order) {
    // Walking up from cls gives derived class first. If a base has handler O and a derived class
    // has L1 and L2, that order yields L1, L2, O; reversing the blocks yields O, L1, L2, with L1
    // still before L2.
    std::vector<const std::vector<Handler*>*> blocks;
    for (const AcRxClass* c = cls; c; c = c->myParent()) {
        auto it = map.find(c);
        if (it != map.end()) blocks.push_back(&it->second);
    }
    if (order != RixDwgProbix::kDerivedClassFirst) std::reverse(blocks.begin(), blocks.end());
    std::size_t count = 0;
    for (const auto* block : blocks) count += block->size();
    if (count == 0) return false;
    // Handlers are appended, so a caller that reuses an array must clear it first.
    out.reserve(out.size() + count);
    for (const auto* block : blocks) out.insert(out.end(), block->begin(), block->end());
    return true;
}

// The name map's bucket of a name: 17 buckets over hash = hash * 33 + byte.
unsigned bucketOf(const std::string& name) {
    // For "AB" the hash is 65 * 33 + 66 = 2211, and 2211 % 17 puts it in bucket 1. Long names wrap
    // around as unsigned arithmetic does.
    unsigned hash = 0;
    for (unsigned char c : name) hash = hash * 33u + c;
    return hash % 17u;
}

}  // namespace

// A call after deInit builds a new, empty registry; use exists() to ask without creating one.
RixDwgProbix* RixDwgProbix::instance() {
    if (!s_instance) s_instance = new RixDwgProbix;
    return s_instance;
}

RixDisplayPreferences& RixDisplayPreferences::current() { return *RixDwgProbix::instance(); }

void RixDwgProbix::deInit() {
    // The pointer is cleared only after the destructor has run, so a handler's destructor that
    // calls instance() gets this object and does not create a second.
    delete s_instance;
    s_instance = nullptr;
}

bool RixDwgProbix::exists() { return s_instance != nullptr; }

void RixDwgProbix::setFrameHooks(const FrameHooks& hooks) { s_hooks = hooks; }

const RixDwgProbix::FrameHooks& RixDwgProbix::frameHooks() { return s_hooks; }

RixDwgProbix::RixDwgProbix() {
    if (AecSettingsStore* store = AecSettingsStore::application(resourceModuleName())) {
        // The zeros stand as defaults for a setting that getInt leaves unwritten.
        int intDisplay = 0, objectDisplay = 0;
        store->getInt(kPreferences, kIntegerDisplay, intDisplay);
        store->getInt(kPreferences, kEntRefDisplay, objectDisplay);
        setIntDisplay(static_cast<IntDisplayType>(intDisplay));
        setObjectDisplay(static_cast<ObjectDisplayType>(objectDisplay));
    }
}

RixDwgProbix::~RixDwgProbix() {
    // A handler or view added more than once is still deleted only once.
    std::unordered_set<const void*> deleted;
    // One set spans all classes, so a handler registered for two classes is deleted at the first
    // and skipped at the second.
    for (auto& [cls, handlers] : m_dbHandlers)
        for (RixAcRxClassDbHandler* handler : handlers)
            if (deleted.insert(handler).second) delete handler;
    m_dbHandlers.clear();
    // This points into m_dispatchCache and must not outlive its entries.
    m_lastList = nullptr;
    m_dispatchCache.clear();
    deleted.clear();
    for (auto& [cls, handlers] : m_uiHandlers)
        for (RixAcRxClassUiHandler* handler : handlers)
            if (deleted.insert(handler).second) delete handler;
    m_uiHandlers.clear();
    deleted.clear();
    for (RixAcRxClassView* view : m_views)
        if (deleted.insert(view).second) delete view;
    m_views.clear();
    m_viewsByName.clear();
    if (AecSettingsStore* store = AecSettingsStore::application(resourceModuleName())) {
        store->setInt(kPreferences, kIntegerDisplay, m_intDisplay);
        store->setInt(kPreferences, kEntRefDisplay, m_objectDisplay);
    }
}

bool RixDwgProbix::addDbHandler(const AcRxClass* cls, RixAcRxClassDbHandler* handler) {
    m_dbHandlers[cls].push_back(handler);
    // Makes every cached dispatch list out of date at once; each is rebuilt only when its class is
    // next asked for.
    ++m_handlerGeneration;
    return true;
}

bool RixDwgProbix::addUiHandler(const AcRxClass* cls, RixAcRxClassUiHandler* handler) {
    m_uiHandlers[cls].push_back(handler);
    // Views are registered at once, after the handler is stored. No generation changes here,
    // because user interface handlers are not cached.
    if (handler) handler->registerViews();
    return true;
}

bool RixDwgProbix::removeDbHandler(const AcRxClass* cls, RixAcRxClassDbHandler* handler) {
    auto it = m_dbHandlers.find(cls);
    if (it == m_dbHandlers.end()) return true;
    auto& handlers = it->second;
    // Takes out every occurrence under this class but deletes nothing. Once no class lists the
    // handler, the destructor no longer frees it.
    handlers.erase(std::remove(handlers.begin(), handlers.end(), handler), handlers.end());
    ++m_handlerGeneration;
    return true;
}

bool RixDwgProbix::removeAllDbHandlers(const AcRxClass*, bool, bool) { return false; }
bool RixDwgProbix::removeAllUiHandlers(const AcRxClass*, bool, bool) { return false; }

bool RixDwgProbix::addView(RixAcRxClassView* view) {
    m_views.push_back(view);
    RixStringArray names;
    if (view && view->getViewNames(names)) {
        for (const AecRmCString& name : names) {
            // Binding a name again replaces its view but keeps its first sequence number, so its
            // place in getAllViewNames does not move. The replaced view stays in m_views and is
            // deleted with the registry.
            auto [it, inserted] = m_viewsByName.try_emplace(name.GetString());
            if (inserted) it->second.sequence = m_nextBinding++;
            it->second.view = view;
        }
    }
    return true;
}

bool RixDwgProbix::getDbHandlers(const AcRxClass* cls, RixDbHandlerArray& out, SortOrder order) const {
    return collect(m_dbHandlers, cls, out, order);
}

bool RixDwgProbix::getUiHandlers(const AcRxClass* cls, RixUiHandlerArray& out, SortOrder order) const {
    return collect(m_uiHandlers, cls, out, order);
}

RixAcRxClassView* RixDwgProbix::viewAt(const char* name) const {
    if (!name) return nullptr;
    auto it = m_viewsByName.find(name);
    return it == m_viewsByName.end() ? nullptr : it->second.view;
}

bool RixDwgProbix::getAllViewNames(RixStringArray& names) const {
    // Buckets in ascending order; within one, the name bound first comes last.
    struct Entry {
        unsigned bucket;
        std::uint64_t sequence;
        const std::string* name;
    };
    std::vector<Entry> entries;
    entries.reserve(m_viewsByName.size());
    // The entries point at the map's own keys, which is enough because the map does not change
    // before the names are copied out.
    for (const auto& [name, binding] : m_viewsByName) entries.push_back({bucketOf(name), binding.sequence, &name});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.bucket != b.bucket ? a.bucket < b.bucket : a.sequence > b.sequence;
    });
    for (const Entry& e : entries) names.emplace_back(e.name->c_str());
    return true;
}

AcDbObjectId RixDwgProbix::curSelection() const {
    return s_hooks.curSelection ? s_hooks.curSelection() : AcDbObjectId::kNull;
}

const RixDbHandlerArray& RixDwgProbix::dispatchList(const AcRxClass* cls) const {
    // The cache is keyed by class address, and a new class may be given the address of a deleted
    // one. Any deletion therefore makes all lists out of date.
    if (const std::uint64_t deletions = AcRxClass::deletionCount(); deletions != m_classDeletions) {
        m_classDeletions = deletions;
        ++m_handlerGeneration;
    }
    // Repeated calls for one class skip the map lookup. Keeping the pointer between calls requires
    // a map whose elements stay in place as it grows.
    if (!m_lastList || cls != m_lastClass) {
        m_lastList = &m_dispatchCache[cls];
        m_lastClass = cls;
    }
    DispatchList& list = *m_lastList;
    // A list built at generation 4 is served until a registration makes it 5, then refilled on
    // next use. It is cleared first because getDbHandlers appends.
    if (list.generation != m_handlerGeneration) {
        list.handlers.clear();
        getDbHandlers(cls, list.handlers, kBaseClassFirst);
        list.generation = m_handlerGeneration;
    }
    return list.handlers;
}

// Base class handlers write first, so general lines precede specific ones. An exception ends the
// run quietly: later handlers are skipped, and what was already written to desc stays.
void RixDwgProbix::summaryInfo(const AcRxObject* object, AecDesc& desc) const {
    if (!object) return;
    try {
        const RixDbHandlerArray& handlers = dispatchList(object->isA());
        // By index: a handler that (against the rules) changes the registry
        // makes the list rebuilt, never freed.
        for (std::size_t i = 0; i < handlers.size(); ++i) handlers[i]->summaryInfo(object, desc);
    } catch (...) {
    }
}

void RixDwgProbix::expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const {
    if (!object) return;
    try {
        const RixDbHandlerArray& handlers = dispatchList(object->isA());
        for (std::size_t i = 0; i < handlers.size(); ++i) handlers[i]->expand(object, parentItem, tree);
    } catch (...) {
    }
}

void RixDwgProbix::selectionChanged(const AcRxObject* object, RixUiDwgProbixTreeView* source) const {
    if (object) {
        try {
            // A local list, so a handler that changes the registry does not disturb this loop.
            RixUiHandlerArray handlers;
            getUiHandlers(object->isA(), handlers, kBaseClassFirst);
            for (RixAcRxClassUiHandler* handler : handlers) handler->selectionChanged(object);
        } catch (...) {
        }
    }
    // Outside the try block, so the window is told even when the object is null or a handler
    // threw.
    if (s_hooks.selectionChanged) s_hooks.selectionChanged(object, source);
}

void RixDwgProbix::popupCallback(const AcRxObject* object, unsigned int command) const {
    if (!object) return;
    try {
        RixUiHandlerArray handlers;
        getUiHandlers(object->isA(), handlers, kBaseClassFirst);
        // Every handler gets the command; a true result does not stop the rest.
        for (RixAcRxClassUiHandler* handler : handlers) handler->popupCallback(object, command);
    } catch (...) {
    }
}

CMenu* RixDwgProbix::popupMenu(const AcRxObject*) const { return nullptr; }

void RixDwgProbix::DumpDwgTreeToFile() {
    if (s_hooks.dumpTreeToFile) s_hooks.dumpTreeToFile();
}
