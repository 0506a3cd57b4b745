#pragma once
#include <cstdint>

#include "host/mfc/collections/CMap.h"
#include "core/RixAcRxClassView.h"
#include "resources/RixMenu.h"
#include "views/RixEditorReactorFilter.h"

// The editor event log: list-box displays that show the lines of the editor
// and document reactors, each display with its own category filter. While
// one of its displays is open the two reactors deliver to it.
class RixAcDbObjectViewEditorReactor : public RixAcRxClassView {
public:
    // Menu commands of the log's context menu.
    enum Command : int { kClearLog = RixMenu::kEditorActivityClear, kEditFilter = RixMenu::kEditorActivityFilter };

    RixAcDbObjectViewEditorReactor();
    ~RixAcDbObjectViewEditorReactor() override;

    bool getViewNames(RixStringArray& names) const override;
    RixFrameViewType getViewType() const override;
    CWnd* createWndDisplay(const char* viewName, CWnd* parent, unsigned int id) override;
    bool updateView(const AcRxObject* object, const char* viewName, CWnd* display) const override;
    bool notify(EventType type, const char* viewName, CWnd* display, int value) override;
    CMenu* getContextMenu(const char* viewName, int& subMenuIndex) override;

    // The filter of a display this view created; null for any other window.
    RixEditorReactorFilter* filterOf(CWnd* display) const;
    // The flags a new display starts with: the saved ones, else all.
    static std::uint32_t savedFlags();

private:
    // Points the editor and document reactors at this view, or at nothing.
    void setReactorView(RixAcDbObjectViewEditorReactor* view) const;
    // Runs the filter dialog on a copy of the display's filter; OK adopts
    // it and makes it the default of new displays.
    void editFilter(CWnd* display);

    CMap<CWnd*, CWnd*, RixEditorReactorFilter*, RixEditorReactorFilter*> m_filters{10};
};
