#pragma once
#include <vector>

#include "host/aec/AecRmCString.h"
#include "core/RixAcRxClassView.h"
#include "host/mfc/controls/CComboBox.h"
#include "host/mfc/windows/CFormView.h"
#include "resources/RixDialog.h"

class AcDbDatabase;
class AcRxObject;
class CMenu;

// An information pane of the main window: a form (template 116) with a
// view selector above the display window of the view it shows. The pane
// knows nothing of what the view shows; it forwards the tree's selection,
// the drawing events, list-box clicks and context-menu commands to it.
class RixUiDwgProbixView : public CFormView {
    DECLARE_DYNCREATE(RixUiDwgProbixView)
public:
    enum { IDD = RixDialog::kInformationPane, kViewSelector = RixDialog::kViewSelector, kDisplayWindow = 123 };

    RixUiDwgProbixView();
    ~RixUiDwgProbixView() override;

    // Shows the view of that name when the selector lists it (letter case ignored).
    void setCurrentViewName(const char* name);
    AecRmCString currentViewName() const { return m_viewName; }
    // Lets the view release the display window and deletes it; the name stays.
    void closeView();
    bool notify(RixAcRxClassView::EventType type, int value);
    void updateView(const AcRxObject* object);
    void pickfirstModified();
    void dwgFileOpened(AcDbDatabase* db);
    void dwgFileClosing(AcDbDatabase* db);
    // The shown view's type; 0, which no view has, when none is shown.
    RixFrameViewType getViewType() const;

    RixAcRxClassView* currentView() const { return m_currentView; }
    CWnd* displayWindow() const { return m_displayWnd; }
    CComboBox& viewSelector() { return m_viewSelector; }
    const std::vector<UINT>& commandIds() const { return m_commandIds; }

    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void OnDestroy() override;

    // Lays the selector and the display window out for a client size.
    void layoutControls(int cx, int cy);
    // The command ids of a menu, sub-menus at any depth, separators left out.
    void collectMenuCommands(CMenu* menu);

private:
    void showView(const char* name);
    void updateFromTreeSelection();
    void onSelectDisplay();
    void onListBoxEvent(RixAcRxClassView::EventType type);
    bool isContextCommand(UINT id) const;

    CComboBox m_viewSelector;
    RixAcRxClassView* m_currentView = nullptr;
    CWnd* m_displayWnd = nullptr;
    AecRmCString m_viewName;
    std::vector<UINT> m_commandIds;
};
