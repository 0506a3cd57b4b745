#pragma once
#include "host/db/types/AcDbObjectId.h"
#include "host/aec/AecRmCString.h"
#include "core/RixFrameViewType.h"
#include "host/mfc/windows/CFrameWnd.h"
#include "host/mfc/windows/CSplitterWnd.h"
#include "resources/RixMenu.h"

class AcDbDatabase;
class AcRxObject;
class RixUiCtrlDwgTree;
class RixUiDwgProbixTreeView;
class RixUiDwgProbixView;

// The inspector's main window, one per process: a 2 x 2 splitter with the
// drawing tree top left and three information panes. It keeps its
// placement, the splitter sizes and each pane's view in the settings
// (section "DwgProbixFrame"), and is the hub through which the registry and
// the reactors reach the panes.
class RixUiDwgProbixFrame : public CFrameWnd {
    DECLARE_DYNCREATE(RixUiDwgProbixFrame)
public:
    using FrameViewTypes = RixFrameViewType;
    // Commands of the frame menu (menu 133).
    enum Command : UINT {
        kCmdAbout = RixMenu::kFrameAbout,
        kCmdOptions = RixMenu::kFrameOptions,
        kCmdClose = RixMenu::kFrameClose,
        kCmdTrackObjectClearList = RixMenu::kFrameObjectActivityClear,
        kCmdTrackObjectSetFilter = RixMenu::kFrameObjectActivityFilter,
        kCmdTrackEditorClearList = RixMenu::kFrameEditorActivityClear,
        kCmdTrackEditorSetFilter = RixMenu::kFrameEditorActivityFilter,
        kCmdDumpTreeAsFile = RixMenu::kFrameWriteTree,
        kCmdFindObject = RixMenu::kFrameFindObject,
    };

    RixUiDwgProbixFrame();
    ~RixUiDwgProbixFrame() override;

    static RixUiDwgProbixFrame* instance();
    // The window, made when there is none; null when making it failed.
    static RixUiDwgProbixFrame* createInstance();
    static void destroyInstance();
    // Points the registry's and the reactors' frame hooks at this window
    // class (or, with false, at nothing).
    static void serveRegistryHooks(bool serve);

    using CFrameWnd::Create;
    // The parent is always the host's main window.
    BOOL Create(const char* title, long style, const RECT& rect, CWnd* parent);
    void preSelect(const AcDbObjectId& id) { m_preSelectedId = id; }

    RixUiDwgProbixTreeView* dwgProbixTreeView() const;
    RixUiCtrlDwgTree* dwgProbixTreeControl() const;
    RixUiDwgProbixView* dwgProbixView(int index) const;
    CSplitterWnd& splitter() { return m_splitter; }

    void selectionChanged(const AcRxObject* object, RixUiDwgProbixTreeView* source);
    AcDbObjectId curSelection() const;
    void updateAllViews();
    void pickfirstModified();
    void dwgFileOpened(AcDbDatabase* db);
    void dwgFileClosing(AcDbDatabase* db);
    void selectObject(const AcDbObjectId& id);

    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
    void OnClose() override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

private:
    // The pane of splitter cell `cell` (row-major), null when there is none.
    CWnd* cellPane(int cell) const;
    void applySplitterSizes();
    void trackActivity(UINT command);

    CSplitterWnd m_splitter;
    int m_leftColumnWidth = 180;
    int m_topRowHeight = 350;
    AecRmCString m_viewName1;
    AecRmCString m_viewName2;
    AecRmCString m_viewName3;
    AcDbObjectId m_preSelectedId;
};
