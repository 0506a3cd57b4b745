/*
 * Runs the inspector's single main window: a 2 by 2 splitter with the drawing tree in the top left
 * cell and information panes in the other three. createInstance builds the frame and keeps it in
 * s_instance, which the hooks given to the registry look up on each call. Selection changes,
 * pickfirst changes and drawings opened or closing come in through these hooks and are passed on
 * to the panes cell by cell. Placement, splitter sizes and view names are read in OnCreate and
 * stored in OnClose. Menu commands arrive in OnCmdMsg, which answers the frame's own before the
 * base class routes the rest.
 */
#include "ui/RixUiDwgProbixFrame.h"

#include "host/db/core/AcDbObject.h"
#include "host/ap/AcEdPrompts.h"
#include "host/aec/AecResourceOverride.h"
#include "host/aec/AecSettingsStore.h"
#include "host/aec/AecWindowPlacement.h"
#include "core/RixAcRxClassView.h"
#include "core/RixDwgProbix.h"
#include "core/RixResourceString.h"
#include "resources/RixMenu.h"
#include "ui/controls/RixUiCtrlDwgTree.h"
#include "ui/RixUiDlgAbout.h"
#include "ui/RixUiDlgOptions.h"
#include "ui/RixUiDwgProbixTreeView.h"
#include "ui/RixUiDwgProbixView.h"
#include "host/mfc/modal/AfxMessageBox.h"
#include "host/mfc/core/AfxResourceHandle.h"
#include "host/mfc/modal/CFileDialog.h"
#include "host/win32/SystemMetrics.h"

IMPLEMENT_DYNCREATE(RixUiDwgProbixFrame, CFrameWnd)

namespace {
// The one frame, or null. The frame is deleted along with its window and its destructor clears
// this pointer, so test it before each use rather than keep a copy of it.
RixUiDwgProbixFrame* s_instance = nullptr;

const char kSection[] = "DwgProbixFrame";
const char kWindowPos[] = "WindowPos";
const char kColumnWidth[] = "SplitterLeftWndColumnWidth";
const char kRowHeight[] = "SplitterTopWndRowHeight";
// Indexed like kDefaultViewNames, the m_viewName members and dwgProbixView: entry 0 is the top
// right pane, 1 the bottom left, 2 the bottom right.
const char* const kViewKeys[] = {"SplitterView1", "SplitterView2", "SplitterView3"};
constexpr RixString::Id kDefaultViewNames[] = {RixString::kSummaryView, RixString::kRelationsFirstView,
                                              RixString::kRelationsSecondView};
constexpr int kDefaultSize = 180;
constexpr unsigned kIcon = 135;
constexpr long kStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
constexpr int kCells = 4;

AecSettingsStore* settings() { return AecSettingsStore::application(resourceModuleName()); }

// The casts are needed because LONG to int counts as a narrowing conversion, which brace
// initialization refuses; the way back in fromSettings narrows nothing and needs none.
AecWindowPlacement toSettings(const WINDOWPLACEMENT& wp) {
    AecWindowPlacement kept;
    kept.flags = wp.flags;
    kept.showCmd = wp.showCmd;
    kept.ptMinPosition = {static_cast<int>(wp.ptMinPosition.x), static_cast<int>(wp.ptMinPosition.y)};
    kept.ptMaxPosition = {static_cast<int>(wp.ptMaxPosition.x), static_cast<int>(wp.ptMaxPosition.y)};
    kept.rcNormalPosition = {static_cast<int>(wp.rcNormalPosition.left), static_cast<int>(wp.rcNormalPosition.top),
                             static_cast<int>(wp.rcNormalPosition.right),
                             static_cast<int>(wp.rcNormalPosition.bottom)};
    return kept;
}

WINDOWPLACEMENT fromSettings(const AecWindowPlacement& kept) {
    WINDOWPLACEMENT wp;
    wp.flags = kept.flags;
    wp.showCmd = kept.showCmd;
    wp.ptMinPosition = {kept.ptMinPosition.x, kept.ptMinPosition.y};
    wp.ptMaxPosition = {kept.ptMaxPosition.x, kept.ptMaxPosition.y};
    const auto& r = kept.rcNormalPosition;
    wp.rcNormalPosition = {r.left, r.top, r.right, r.bottom};
    return wp;
}

// The activity-tracking commands: the view type they act on, the command
// they pass to its pane, and what they say when they cannot choose one.
struct TrackCommand {
    UINT command;
    RixFrameViewType type;
    int forwarded;
    const char* activity;
    const char* wayOut;
};
// A new tracking command needs a row here as well as a case in OnCmdMsg; without the row
// trackActivity returns and the user sees nothing.
const TrackCommand kTrackCommands[] = {
    {RixUiDwgProbixFrame::kCmdTrackObjectClearList, kObjectActivityView, RixMenu::kObjectActivityClear, "AcDBObject activity",
     "-> clear the list in the context sensitive menu of the view"},
    {RixUiDwgProbixFrame::kCmdTrackObjectSetFilter, kObjectActivityView, RixMenu::kObjectActivityFilter, "AcDBObject activity",
     "-> set the reactor filter in the context sensitive menu of the view"},
    {RixUiDwgProbixFrame::kCmdTrackEditorClearList, kEditorActivityView, RixMenu::kEditorActivityClear, "editor activity",
     "-> clear the list in the context sensitive menu of the view"},
    {RixUiDwgProbixFrame::kCmdTrackEditorSetFilter, kEditorActivityView, RixMenu::kEditorActivityFilter, "editor activity",
     "-> set the reactor filter in the context sensitive menu of the view"},
};

// What the registry and the reactors ask of the main window.
AcDbObjectId hookCurSelection() { return s_instance ? s_instance->curSelection() : AcDbObjectId::kNull; }

void hookSelectionChanged(const AcRxObject* object, RixUiDwgProbixTreeView* source) {
    if (s_instance) s_instance->selectionChanged(object, source);
}

void hookDumpTreeToFile() {
    CFileDialog dialog(TRUE, "txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, nullptr);
    if (dialog.DoModal() != IDOK) return;
    // Looked up after the modal dialog has ended, so a frame that went away in the meantime is not
    // used; without a tree no file is written.
    RixUiCtrlDwgTree* tree = s_instance ? s_instance->dwgProbixTreeControl() : nullptr;
    if (tree) tree->dumpToFile(dialog.GetPathName().c_str());
}

RixUiCtrlDwgTree* hookTree() { return s_instance ? s_instance->dwgProbixTreeControl() : nullptr; }
}  // namespace

RixUiDwgProbixFrame::RixUiDwgProbixFrame() = default;

RixUiDwgProbixFrame::~RixUiDwgProbixFrame() {
    // Compared first because destroyInstance has already reset the pointer by now, and a different
    // frame stored there must stay reachable.
    if (s_instance == this) s_instance = nullptr;
}

RixUiDwgProbixFrame* RixUiDwgProbixFrame::instance() { return s_instance; }

// Returns the existing frame or makes one; null when its window cannot be created. The resource
// override is set up first so that it is in force while Create loads the icon and the menu.
RixUiDwgProbixFrame* RixUiDwgProbixFrame::createInstance() {
    AecResourceOverride scope(resourceModuleName());
    if (s_instance) return s_instance;
    // Set before Create, so that hooks called while the panes are being made already find the
    // frame.
    s_instance = new RixUiDwgProbixFrame;
    if (!s_instance->Create(rixResourceString(RixString::kFrameTitle), kStyle, CRect(0, 0, 640, 480), nullptr)) {
        // A frame whose window failed has mostly deleted itself already,
        // which cleared the instance.
        delete s_instance;
        s_instance = nullptr;
        return nullptr;
    }
    RixUiDwgProbixFrame* frame = s_instance;
    frame->SetOwner(acedGetAcadFrame());
    // OnCreate has read these names during Create, after the panes were made, so they are handed
    // to the panes here, followed by the kept splitter sizes.
    const AecRmCString* names[] = {&frame->m_viewName1, &frame->m_viewName2, &frame->m_viewName3};
    for (int i = 0; i < 3; ++i)
        if (RixUiDwgProbixView* pane = frame->dwgProbixView(i)) pane->setCurrentViewName(*names[i]);
    frame->applySplitterSizes();
    return frame;
}

void RixUiDwgProbixFrame::destroyInstance() {
    RixUiDwgProbixFrame* frame = s_instance;
    if (!frame) return;
    // Cleared before the window goes, so hooks called during the teardown find no frame. This path
    // does not pass through OnClose, so placement, sizes and view names are not stored by it.
    s_instance = nullptr;
    // A frame with a window goes with it; deleting it under its live window
    // would have the window delete it a second time.
    if (frame->m_hWnd)
        frame->DestroyWindow();
    else
        delete frame;
}

// With `serve` false the registry is given a set in which none of these hooks is assigned. The
// hooks ask for the frame at each call, so they can be installed before it exists and stay in
// place when it closes.
void RixUiDwgProbixFrame::serveRegistryHooks(bool serve) {
    RixDwgProbix::FrameHooks hooks;
    if (serve) {
        hooks.curSelection = &hookCurSelection;
        hooks.selectionChanged = &hookSelectionChanged;
        hooks.dumpTreeToFile = &hookDumpTreeToFile;
        hooks.frameExists = [] { return s_instance != nullptr; };
        hooks.pickfirstModified = [] {
            if (s_instance) s_instance->pickfirstModified();
        };
        hooks.dwgFileOpened = [](AcDbDatabase* db) {
            if (s_instance) s_instance->dwgFileOpened(db);
        };
        hooks.dwgFileClosing = [](AcDbDatabase* db) {
            if (s_instance) s_instance->dwgFileClosing(db);
        };
        hooks.hasDrawingTree = [] { return hookTree() != nullptr; };
        hooks.treeInsertObject = [](AcDbObjectId id) {
            RixUiCtrlDwgTree* tree = hookTree();
            // Having no tree at all is answered with kOwnerNotShown, so the caller has one kind of
            // result to check.
            return tree ? tree->addObjectNode(id) : static_cast<int>(RixUiCtrlDwgTree::kOwnerNotShown);
        };
        hooks.treeRemoveObject = [](AcDbObjectId id) {
            if (RixUiCtrlDwgTree* tree = hookTree()) tree->removeObjectNodes(id);
        };
        hooks.treeExpandAll = [] {
            if (RixUiCtrlDwgTree* tree = hookTree()) tree->expandPendingNodes();
        };
        hooks.treeRetitleDocuments = [] {
            if (RixUiCtrlDwgTree* tree = hookTree()) tree->retitleDocumentNodes();
        };
    }
    RixDwgProbix::setFrameHooks(hooks);
}

// Ignores the parent passed in and puts the frame under the host's main window. COLOR_WINDOW + 1
// is the Win32 way to give a system colour as a class brush; the added one keeps colour index 0
// from reading as no brush.
BOOL RixUiDwgProbixFrame::Create(const char* title, long style, const RECT& rect, CWnd*) {
    const char* windowClass =
        AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW),
                            reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_WINDOW + 1)),
                            LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(kIcon)));
    return CFrameWnd::Create(windowClass, title, static_cast<DWORD>(style), rect, acedGetAcadFrame(),
                             MAKEINTRESOURCE(RixMenu::kFrame), 0, nullptr);
}

int RixUiDwgProbixFrame::OnCreate(LPCREATESTRUCT cs) {
    // The base call runs OnCreateClient, so the panes are made before the kept values below are
    // read; createInstance therefore applies sizes and names after Create has returned. A result
    // of -1 makes the window creation fail.
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    if (AecSettingsStore* store = settings()) {
        AecWindowPlacement kept;
        if (store->getWindowPlacement(kSection, kWindowPos, kept)) {
            const WINDOWPLACEMENT wp = fromSettings(kept);
            SetWindowPlacement(&wp);
        }
        // Defaults go in first and stand where the store has no value; the view names below follow
        // the same pattern.
        m_leftColumnWidth = kDefaultSize;
        m_topRowHeight = kDefaultSize;
        store->getInt(kSection, kColumnWidth, m_leftColumnWidth);
        store->getInt(kSection, kRowHeight, m_topRowHeight);
        AecRmCString* names[] = {&m_viewName1, &m_viewName2, &m_viewName3};
        for (int i = 0; i < 3; ++i) {
            *names[i] = rixResourceString(kDefaultViewNames[i]);
            store->getString(kSection, kViewKeys[i], *names[i]);
        }
    }
    return 0;
}

BOOL RixUiDwgProbixFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
    if (!m_splitter.CreateStatic(this, 2, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
    // A static splitter needs a view in each of its cells, so a single failure gives up the whole
    // window. The zero sizes belong to the last column and row, which take whatever space the
    // first ones leave.
    if (!m_splitter.CreateView(0, 0, RUNTIME_CLASS(RixUiDwgProbixTreeView),
                               CSize(m_leftColumnWidth, m_topRowHeight), context) ||
        !m_splitter.CreateView(0, 1, RUNTIME_CLASS(RixUiDwgProbixView), CSize(0, m_topRowHeight), context) ||
        !m_splitter.CreateView(1, 0, RUNTIME_CLASS(RixUiDwgProbixView), CSize(m_leftColumnWidth, 0), context) ||
        !m_splitter.CreateView(1, 1, RUNTIME_CLASS(RixUiDwgProbixView), CSize(0, 0), context))
        return FALSE;
    if (RixUiDwgProbixTreeView* tree = dwgProbixTreeView()) tree->setPreSelected(m_preSelectedId);
    return TRUE;
}

// Brings the kept sizes into the splitter, replacing one larger than the frame by half the frame:
// at a width of 640 a kept column of 900 becomes 320, while 500 stays 500.
void RixUiDwgProbixFrame::applySplitterSizes() {
    CRect rect;
    GetWindowRect(&rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    int current = 0, minimum = 0;
    const int column = m_leftColumnWidth > width ? width / 2 : m_leftColumnWidth;
    // Asked for the minimum, which SetColumnInfo takes together with the width; the current width
    // is not used.
    m_splitter.GetColumnInfo(0, current, minimum);
    m_splitter.SetColumnInfo(0, column, minimum);
    m_splitter.SetColumnInfo(1, 0, 0);
    const int row = m_topRowHeight > height ? height / 2 : m_topRowHeight;
    m_splitter.GetRowInfo(0, current, minimum);
    m_splitter.SetRowInfo(0, row, minimum);
    m_splitter.SetRowInfo(1, 0, 0);
    // SetColumnInfo and SetRowInfo just record the sizes; the panes move when the layout is
    // recalculated.
    m_splitter.RecalcLayout();
}

// The order matters: the panes are told first, then sizes and names are read while splitter and
// panes still exist, then they are stored. The base call must stay last because it ends the frame.
void RixUiDwgProbixFrame::OnClose() {
    for (int cell = 0; cell < kCells; ++cell) {
        CWnd* pane = cellPane(cell);
        if (auto* info = DYNAMIC_DOWNCAST(RixUiDwgProbixView, pane))
            info->closeView();
        else if (auto* tree = DYNAMIC_DOWNCAST(RixUiDwgProbixTreeView, pane))
            tree->closeView();
    }
    int minimum = 0;
    m_splitter.GetColumnInfo(0, m_leftColumnWidth, minimum);
    m_splitter.GetRowInfo(0, m_topRowHeight, minimum);
    AecRmCString* names[] = {&m_viewName1, &m_viewName2, &m_viewName3};
    // A cell without an information pane leaves the name read at creation in place, and that name
    // is stored again.
    for (int i = 0; i < 3; ++i)
        if (RixUiDwgProbixView* pane = dwgProbixView(i)) *names[i] = pane->currentViewName();
    if (AecSettingsStore* store = settings()) {
        WINDOWPLACEMENT wp;
        if (GetWindowPlacement(&wp)) store->setWindowPlacement(kSection, kWindowPos, toSettings(wp));
        store->setInt(kSection, kColumnWidth, m_leftColumnWidth);
        store->setInt(kSection, kRowHeight, m_topRowHeight);
        for (int i = 0; i < 3; ++i) store->setString(kSection, kViewKeys[i], *names[i]);
    }
    // Destroys the window, which deletes this frame and clears the instance.
    CFrameWnd::OnClose();
}

// Counts the cells row by row: cell 1 is row 0, column 1 and cell 2 is row 1, column 0. Null while
// the splitter has no window; DYNAMIC_DOWNCAST passes a null on, so the callers need no test of
// their own.
CWnd* RixUiDwgProbixFrame::cellPane(int cell) const {
    if (!m_splitter.m_hWnd) return nullptr;
    return m_splitter.GetPane(cell / 2, cell % 2);
}

RixUiDwgProbixTreeView* RixUiDwgProbixFrame::dwgProbixTreeView() const {
    if (!m_hWnd) return nullptr;
    return DYNAMIC_DOWNCAST(RixUiDwgProbixTreeView, cellPane(0));
}

RixUiCtrlDwgTree* RixUiDwgProbixFrame::dwgProbixTreeControl() const {
    RixUiDwgProbixTreeView* tree = dwgProbixTreeView();
    return tree ? &tree->treeControl() : nullptr;
}

RixUiDwgProbixView* RixUiDwgProbixFrame::dwgProbixView(int index) const {
    if (index < 0 || index > 2) return nullptr;
    // Adding one skips the tree in cell 0.
    return DYNAMIC_DOWNCAST(RixUiDwgProbixView, cellPane(index + 1));
}

// The tree named as `source` is left out, so a tree that reports its own selection is not told to
// update for it again; a null source leaves out none.
void RixUiDwgProbixFrame::selectionChanged(const AcRxObject* object, RixUiDwgProbixTreeView* source) {
    for (int cell = 0; cell < kCells; ++cell) {
        CWnd* pane = cellPane(cell);
        if (auto* info = DYNAMIC_DOWNCAST(RixUiDwgProbixView, pane))
            info->updateView(object);
        else if (auto* tree = DYNAMIC_DOWNCAST(RixUiDwgProbixTreeView, pane); tree && tree != source)
            tree->updateView(object);
    }
}

// The selection is the one held by the tree pane; without a tree pane the answer is the null id.
AcDbObjectId RixUiDwgProbixFrame::curSelection() const {
    for (int cell = 0; cell < kCells; ++cell)
        if (auto* tree = DYNAMIC_DOWNCAST(RixUiDwgProbixTreeView, cellPane(cell))) return tree->curSelection();
    return AcDbObjectId::kNull;
}

void RixUiDwgProbixFrame::updateAllViews() {
    AcDbObject* object = nullptr;
    // When the selected object cannot be opened, the panes keep what they show. Otherwise it stays
    // open for read until they have been updated, and the close below must follow on that.
    if (acdbOpenAcDbObject(object, curSelection(), AcDb::kForRead, false) != Acad::eOk) return;
    selectionChanged(object, nullptr);
    object->close();
}

// The downcasts choose the call by the pane's run-time class, and a cell holding neither type is
// passed over. dwgFileOpened and dwgFileClosing walk the cells in the same way.
void RixUiDwgProbixFrame::pickfirstModified() {
    for (int cell = 0; cell < kCells; ++cell) {
        CWnd* pane = cellPane(cell);
        if (auto* info = DYNAMIC_DOWNCAST(RixUiDwgProbixView, pane))
            info->pickfirstModified();
        else if (auto* tree = DYNAMIC_DOWNCAST(RixUiDwgProbixTreeView, pane))
            tree->pickfirstModified();
    }
}

void RixUiDwgProbixFrame::dwgFileOpened(AcDbDatabase* db) {
    for (int cell = 0; cell < kCells; ++cell) {
        CWnd* pane = cellPane(cell);
        if (auto* info = DYNAMIC_DOWNCAST(RixUiDwgProbixView, pane))
            info->dwgFileOpened(db);
        else if (auto* tree = DYNAMIC_DOWNCAST(RixUiDwgProbixTreeView, pane))
            tree->dwgFileOpened(db);
    }
}

void RixUiDwgProbixFrame::dwgFileClosing(AcDbDatabase* db) {
    for (int cell = 0; cell < kCells; ++cell) {
        CWnd* pane = cellPane(cell);
        if (auto* info = DYNAMIC_DOWNCAST(RixUiDwgProbixView, pane))
            info->dwgFileClosing(db);
        else if (auto* tree = DYNAMIC_DOWNCAST(RixUiDwgProbixTreeView, pane))
            tree->dwgFileClosing(db);
    }
}

void RixUiDwgProbixFrame::selectObject(const AcDbObjectId& id) {
    if (RixUiCtrlDwgTree* tree = dwgProbixTreeControl()) tree->selectObject(id);
}

BOOL RixUiDwgProbixFrame::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
    // A non-null handlerInfo means the framework is just asking who would handle the command, so
    // nothing may be carried out then; such queries and other notification codes go to the base
    // class.
    if (code == CN_COMMAND && !handlerInfo) {
        switch (id) {
        case kCmdClose:
            // The frame is deleted by the time OnClose returns, so no member may be used after it.
            OnClose();
            return TRUE;
        case kCmdFindObject:
            // The tree pane finds and selects, as from the tree's own menu.
            if (RixUiDwgProbixTreeView* tree = dwgProbixTreeView()) tree->OnCmdMsg(id, code, extra, handlerInfo);
            // Counts as handled even without a tree pane, so the command is not routed any
            // further.
            return TRUE;
        case kCmdOptions: {
            // The dialog keeps its settings with the module's.
            AecResourceOverride scope(resourceModuleName());
            RixUiDlgOptions dialog;
            dialog.DoModal();
            return TRUE;
        }
        case kCmdAbout: {
            AecResourceOverride scope(resourceModuleName());
            RixUiDlgAbout dialog;
            dialog.DoModal();
            return TRUE;
        }
        case kCmdTrackObjectClearList:
        case kCmdTrackObjectSetFilter:
        case kCmdTrackEditorClearList:
        case kCmdTrackEditorSetFilter:
            trackActivity(id);
            return TRUE;
        case kCmdDumpTreeAsFile:
            RixDwgProbix::instance()->DumpDwgTreeToFile();
            return TRUE;
        default:
            break;
        }
    }
    return CFrameWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

// Forwards the command when exactly one pane shows the wanted view type; otherwise the user gets a
// message. `match` holds the last pane found, which is the right one just for a count of 1: with
// two object activity panes the count is 2 and the text names the context menu as the way out.
void RixUiDwgProbixFrame::trackActivity(UINT command) {
    const TrackCommand* track = nullptr;
    for (const TrackCommand& t : kTrackCommands)
        if (t.command == command) track = &t;
    if (!track) return;
    int matches = 0;
    RixUiDwgProbixView* match = nullptr;
    for (int i = 0; i < 3; ++i) {
        RixUiDwgProbixView* pane = dwgProbixView(i);
        if (pane && pane->getViewType() == track->type) {
            ++matches;
            match = pane;
        }
    }
    AecRmCString text;
    if (matches == 1) {
        match->notify(RixAcRxClassView::kMenuCommand, track->forwarded);
        return;
    }
    if (matches == 0)
        text.Format("There is no window to track the \"%s\"", track->activity);
    else
        text.Format("There is more than one window to track the \"%s\"\n%s", track->activity, track->wayOut);
    AfxMessageBox(text, MB_OK);
}
