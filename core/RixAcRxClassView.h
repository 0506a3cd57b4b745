#pragma once
#include <vector>

#include "host/db/core/AcArray.h"
#include "host/aec/AecRmCString.h"
#include "core/RixFrameViewType.h"

class AcDbDatabase;
class AcRxObject;
class CMenu;
class CWnd;

using RixStringArray = std::vector<AecRmCString>;

// An information view: registered by name in the registry, it creates
// display windows inside the panes that show it and fills them for the
// selected object. One view serves every pane that shows it; the windows
// belong to the panes.
class RixAcRxClassView {
public:
    // Events a pane sends through notify().
    enum EventType {
        kListDblClick = 1,    // value: selection index, -1 for none
        kListSelChange = 2,   // value: selection index, -1 for none
        kDisplayClosing = 3,
        kDisplayAdded = 4,
        kDisplayRemoved = 5,
        kMenuCommand = 6,     // value: command id
        kMenuCommandUi = 7    // value: command id
    };

    RixAcRxClassView();
    virtual ~RixAcRxClassView();
    RixAcRxClassView(const RixAcRxClassView&) = delete;
    RixAcRxClassView& operator=(const RixAcRxClassView&) = delete;

    // Appends the names this view is registered under.
    virtual bool getViewNames(RixStringArray& names) const;
    virtual RixFrameViewType getViewType() const = 0;
    virtual CWnd* createWndDisplay(const char* viewName, CWnd* parent, unsigned int id) = 0;
    virtual bool updateView(const AcRxObject* object, const char* viewName, CWnd* display) const;
    virtual void pickfirstModified(const char* viewName, CWnd* display);
    virtual void dwgFileOpened(const char* viewName, CWnd* display, AcDbDatabase* db);
    virtual void dwgFileClosing(const char* viewName, CWnd* display, AcDbDatabase* db);
    virtual bool notify(EventType type, const char* viewName, CWnd* display, int value);
    virtual CMenu* getContextMenu(const char* viewName, int& subMenuIndex);

    // The display windows, each at most once, in the order added.
    bool addWndDisplay(CWnd* wnd);
    bool removeWndDisplay(CWnd* wnd);
    CWnd* wndDisplay(int index) const { return m_displays[index]; }
    int wndDisplayCount() const { return m_displays.length(); }

private:
    AcArray<CWnd*> m_displays{0, 8};
};
