#pragma once
#include <cstdint>
#include <vector>

#include "host/mfc/collections/CMap.h"
#include "core/RixAcRxClassView.h"
#include "resources/RixMenu.h"

class RixDatabaseReactor;
class RixDatabaseReactorFilter;

// The object activity log: list-box displays of the database events of
// every open drawing, each display with its own filter. While a display is
// open the view keeps one RixDatabaseReactor on every open drawing's
// database.
class RixAcDbObjectViewReactor : public RixAcRxClassView {
public:
    enum Command : int { kClearLog = RixMenu::kObjectActivityClear, kEditFilter = RixMenu::kObjectActivityFilter };

    RixAcDbObjectViewReactor();
    ~RixAcDbObjectViewReactor() override;

    bool getViewNames(RixStringArray& names) const override;
    RixFrameViewType getViewType() const override;
    CWnd* createWndDisplay(const char* viewName, CWnd* parent, unsigned int id) override;
    bool updateView(const AcRxObject* object, const char* viewName, CWnd* display) const override;
    void dwgFileOpened(const char* viewName, CWnd* display, AcDbDatabase* db) override;
    void dwgFileClosing(const char* viewName, CWnd* display, AcDbDatabase* db) override;
    bool notify(EventType type, const char* viewName, CWnd* display, int value) override;
    CMenu* getContextMenu(const char* viewName, int& subMenuIndex) override;

    // The filter of a display this view created; null for any other window.
    RixDatabaseReactorFilter* filterOf(CWnd* display) const;
    // The reactor on `db`; null when the view is not attached to it.
    RixDatabaseReactor* reactorOf(const AcDbDatabase* db) const;
    int attachedCount() const { return static_cast<int>(m_reactors.GetCount()); }
    // The log word a new display starts with: the saved one, else 0x7FF.
    static std::uint32_t savedFlags();

    void attach(AcDbDatabase* db);
    void detach(AcDbDatabase* db);
    void detachAll();
    // The database is being destroyed: its reactor leaves the map at once
    // (another database may come at its address) and is deleted later, as
    // it is the one reporting.
    void databaseGone(const AcDbDatabase* db);

private:
    void editFilter(CWnd* display);

    CMap<AcDbDatabase*, AcDbDatabase*, RixDatabaseReactor*, RixDatabaseReactor*> m_reactors{10};
    CMap<CWnd*, CWnd*, RixDatabaseReactorFilter*, RixDatabaseReactorFilter*> m_filters{10};
    std::vector<RixDatabaseReactor*> m_retired;
};
