/*
 * Runs the object activity log with one RixDatabaseReactor per watched drawing and one filter per
 * list box, both owned by the view through its maps. Creating a display attaches reactors to the
 * drawings of the open documents; drawings opened later are attached and closing ones detached,
 * and when the last display closes everything is detached. If a drawing is reported gone,
 * databaseGone moves its reactor to m_retired, and the next attach or detachAll deletes it.
 */
#include "views/RixAcDbObjectViewReactor.h"

#include "host/db/core/AcDbDatabase.h"
#include "core/RixDwgProbix.h"
#include "core/RixResourceString.h"
#include "views/RixDatabaseReactor.h"
#include "views/RixDatabaseReactorFilter.h"
#include "views/RixEventLogDisplay.h"
#include "views/RixFilterDialogs.h"
#include "views/RixTreeFollowUp.h"

namespace {
const char kFilterSection[] = "DatabaseReactorFilter";
}  // namespace

RixAcDbObjectViewReactor::RixAcDbObjectViewReactor() {
    m_reactors.InitHashTable(17);
    m_filters.InitHashTable(17);
}

RixAcDbObjectViewReactor::~RixAcDbObjectViewReactor() {
    // Comes first because the reactors were built with a pointer to this view and must be off the
    // drawings before its filters are deleted.
    detachAll();
    for (POSITION pos = m_filters.GetStartPosition(); pos;) {
        CWnd* display = nullptr;
        RixDatabaseReactorFilter* filter = nullptr;
        m_filters.GetNextAssoc(pos, display, filter);
        delete filter;
    }
    m_filters.RemoveAll();
}

bool RixAcDbObjectViewReactor::getViewNames(RixStringArray& names) const {
    names.push_back(rixResourceString(RixString::kObjectActivityView));
    return true;
}

RixFrameViewType RixAcDbObjectViewReactor::getViewType() const { return kObjectActivityView; }

CWnd* RixAcDbObjectViewReactor::createWndDisplay(const char*, CWnd* parent, unsigned int id) {
    CWnd* list = RixEventLogDisplay::create(parent, id);
    if (!filterOf(list)) {
        auto* filter = new RixDatabaseReactorFilter;
        filter->setFlags(savedFlags());
        m_filters.SetAt(list, filter);
    }
    // Runs for every new display; attach passes over the drawings that are already watched.
    for (AcDbDatabase* db : openDocumentDatabases()) attach(db);
    return list;
}

bool RixAcDbObjectViewReactor::updateView(const AcRxObject*, const char*, CWnd*) const { return true; }

void RixAcDbObjectViewReactor::dwgFileOpened(const char*, CWnd*, AcDbDatabase* db) { attach(db); }

void RixAcDbObjectViewReactor::dwgFileClosing(const char*, CWnd*, AcDbDatabase* db) { detach(db); }

bool RixAcDbObjectViewReactor::notify(EventType type, const char*, CWnd* display, int value) {
    if (!RixDwgProbix::instance()) return false;
    switch (type) {
    case kDisplayClosing: {
        RixDatabaseReactorFilter* filter = nullptr;
        if (display && m_filters.Lookup(display, filter)) {
            // The entry goes before the filter is deleted, so filterOf cannot return a dead
            // pointer.
            m_filters.RemoveKey(display);
            delete filter;
        }
        // The closing display is still counted.
        if (wndDisplayCount() < 2) detachAll();
        return true;
    }
    case kMenuCommand:
        if (RixEventLogDisplay::runCommand(display, value, kClearLog, kEditFilter)) editFilter(display);
        return true;
    default:
        return true;
    }
}

void RixAcDbObjectViewReactor::editFilter(CWnd* display) {
    RixDatabaseReactorFilter* filter = filterOf(display);
    if (!filter || !RixFilterDialogs::editDatabaseFilter) return;
    RixDatabaseReactorFilter edited(*filter);
    // A refused dialog leaves both the display's filter and the saved flags as they were.
    if (!RixFilterDialogs::editDatabaseFilter(edited)) return;
    *filter = edited;
    RixEventLogDisplay::saveFlags(kFilterSection, edited.flags());
}

CMenu* RixAcDbObjectViewReactor::getContextMenu(const char*, int& subMenuIndex) {
    return RixEventLogDisplay::contextMenu(RixMenu::kObjectActivityPopup, subMenuIndex);
}

RixDatabaseReactorFilter* RixAcDbObjectViewReactor::filterOf(CWnd* display) const {
    RixDatabaseReactorFilter* filter = nullptr;
    return display && m_filters.Lookup(display, filter) ? filter : nullptr;
}

RixDatabaseReactor* RixAcDbObjectViewReactor::reactorOf(const AcDbDatabase* db) const {
    RixDatabaseReactor* reactor = nullptr;
    // The cast serves only the key type of the map; the drawing itself is not touched by the
    // lookup.
    return db && m_reactors.Lookup(const_cast<AcDbDatabase*>(db), reactor) ? reactor : nullptr;
}

std::uint32_t RixAcDbObjectViewReactor::savedFlags() {
    return RixEventLogDisplay::savedFlags(kFilterSection, RixDatabaseReactorFilter::kDefaultFlags);
}

void RixAcDbObjectViewReactor::attach(AcDbDatabase* db) {
    // Done before the test below, so the retired reactors are deleted even when the drawing needs
    // no new one.
    for (RixDatabaseReactor* reactor : m_retired) delete reactor;
    m_retired.clear();
    // A second reactor on the same drawing would report its events twice, and SetAt would
    // overwrite the only pointer to the first.
    if (!db || reactorOf(db)) return;
    auto* reactor = new RixDatabaseReactor(this);
    db->addReactor(reactor);
    m_reactors.SetAt(db, reactor);
}

void RixAcDbObjectViewReactor::detach(AcDbDatabase* db) {
    RixDatabaseReactor* reactor = reactorOf(db);
    if (!reactor) return;
    // The drawing must let go of the reactor before it is deleted, or it would go on calling a
    // dead object.
    db->removeReactor(reactor);
    m_reactors.RemoveKey(db);
    delete reactor;
}

void RixAcDbObjectViewReactor::detachAll() {
    for (POSITION pos = m_reactors.GetStartPosition(); pos;) {
        AcDbDatabase* db = nullptr;
        RixDatabaseReactor* reactor = nullptr;
        // The entries stay in the map during the walk and are dropped together after it, so pos
        // remains valid; calling detach here would remove keys under the iteration.
        m_reactors.GetNextAssoc(pos, db, reactor);
        db->removeReactor(reactor);
        delete reactor;
    }
    m_reactors.RemoveAll();
    // Retired reactors are no longer in the map and get no removeReactor, since their drawings are
    // gone.
    for (RixDatabaseReactor* reactor : m_retired) delete reactor;
    m_retired.clear();
}

// Uses db only as a key and does not call removeReactor on it. The reactor is put aside instead of
// deleted, so it is still alive when this call returns.
void RixAcDbObjectViewReactor::databaseGone(const AcDbDatabase* db) {
    RixDatabaseReactor* reactor = reactorOf(db);
    if (!reactor) return;
    m_reactors.RemoveKey(const_cast<AcDbDatabase*>(db));
    m_retired.push_back(reactor);
}
