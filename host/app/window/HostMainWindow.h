#pragma once
#include <functional>
#include <string>
#include <vector>

#include "host/db/types/AcDbObjectId.h"
#include "host/mfc/windows/CFrameWnd.h"

class AcApDocument;
class HostCommandLineWidget;
class HostDrawingView;
class HostLayersDock;
class HostMenuBarWidget;
class HostPropertiesDock;
class HostTextWindow;
class MenuBar;
class QAction;
class QLabel;
class QMenu;
class QMainWindow;
class QTabBar;
class QTabWidget;

// rixhost's main window, a frame window of the window layer (so the host's
// main window is a CWnd for the modules): the menu bar of the host's menu
// model, a tab with a drawing view per open document, the command line
// docked below and a status bar with the cursor's drawing coordinates and
// how many objects the current drawing has selected.
// Closing it asks the front end to quit; the window goes with the front end.
class HostMainWindow : public CFrameWnd {
public:
    explicit HostMainWindow(MenuBar& menus);
    ~HostMainWindow() override;

    // Creates the window, hidden. False when the window layer could not;
    // the frame object is gone then.
    bool createWindow();
    QMainWindow* qtWindow() const { return m_main; }
    HostCommandLineWidget* commandLine() const { return m_commandLine; }
    HostMenuBarWidget* menuBarWidget() const { return m_menuBar; }
    QTabWidget* tabs() const { return m_tabs; }
    // The current drawing's layouts, model first, the current one chosen.
    QTabBar* layoutTabs() const { return m_layoutTabs; }
    HostLayersDock* layersDock() const { return m_layers; }
    HostPropertiesDock* propertiesDock() const { return m_properties; }

    void addDocument(AcApDocument* doc);
    void removeDocument(AcApDocument* doc);
    void showDocument(AcApDocument* doc);
    HostDrawingView* viewOf(const AcApDocument* doc) const;
    HostDrawingView* currentView() const;
    // Tab and window titles after documents were renamed or changed.
    void refreshTitles();
    void updateViews();
    void showCursorPosition(double x, double y);
    // The next (+1) or previous (-1) drawing's tab, round the end.
    void cycleDrawing(int step);
    // The text window (F2): shown with the history, or hidden again.
    void toggleTextWindow();
    // The text window, if shown, brought up to date.
    void refreshTextWindow();
    HostTextWindow* textWindow() const { return m_textWindow; }
    // File > Recent Files.
    void setRecentFiles(const std::vector<std::string>& paths);
    QMenu* recentMenu() const { return m_recent; }
    // "3 selected", or empty when the current drawing has nothing selected.
    std::string selectionStatus() const;

    // What the window asks of the front end.
    void setCloseHandler(std::function<void()> handler) { m_onClose = std::move(handler); }
    // A tab the user chose; the handler makes its document current, or
    // shows the current document's tab again.
    void setTabHandler(std::function<void(AcApDocument*)> handler) { m_onTab = std::move(handler); }
    // A drawing to open: picked from the recent files or dropped on the window.
    void setOpenHandler(std::function<void(const std::string&)> handler) { m_onOpen = std::move(handler); }
    // A layout tab the user chose, by its layout's name; the handler makes
    // it current, or the tabs show the current layout again.
    void setLayoutHandler(std::function<void(const std::string&)> handler) { m_onLayout = std::move(handler); }
    // Help > About.
    void setAboutHandler(std::function<void()> handler) { m_onAbout = std::move(handler); }
    // A tab's close button: the handler closes its document (or not).
    void setTabCloseHandler(std::function<void(AcApDocument*)> handler) { m_onTabClose = std::move(handler); }
    // Each view's clicks go here first (see HostDrawingView::setPointHandler).
    void setPointHandler(std::function<bool(double, double, AcDbObjectId)> handler) { m_onPoint = std::move(handler); }

    void OnClose() override;

private:
    AcApDocument* documentAt(int tab) const;
    void showSelectionCount();
    void refreshLayoutTabs();

    MenuBar& m_menus;
    QMainWindow* m_main = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTabBar* m_layoutTabs = nullptr;
    HostCommandLineWidget* m_commandLine = nullptr;
    HostMenuBarWidget* m_menuBar = nullptr;
    QLabel* m_position = nullptr;
    QLabel* m_selection = nullptr;
    QAction* m_panMode = nullptr;
    bool m_switching = false;
    std::function<void()> m_onClose;
    std::function<void(AcApDocument*)> m_onTab;
    std::function<void(AcApDocument*)> m_onTabClose;
    std::function<void(const std::string&)> m_onLayout;
    std::function<void(const std::string&)> m_onOpen;
    std::function<void()> m_onAbout;
    QMenu* m_recent = nullptr;
    std::vector<std::string> m_recentShown;
    HostLayersDock* m_layers = nullptr;
    HostPropertiesDock* m_properties = nullptr;
    HostTextWindow* m_textWindow = nullptr;  // a child window of the main window
    const AcApDocument* m_statusDocument = nullptr;
    std::function<bool(double, double, AcDbObjectId)> m_onPoint;
};
