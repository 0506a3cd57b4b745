/*
 * Builds the window's widgets once and then keeps them in step with the open documents, each shown
 * by one view in a tab. What the user does goes out through the handlers, and the front end
 * answers by calling back in, for instance with removeDocument() or showDocument(). Qt emits the
 * same signals for a click and for a change made by code, so m_switching is raised around changes
 * that merely follow the documents, to keep them from going out as requests. refreshTitles() ends
 * each such tab change and brings the status bar, selection count and layout tabs along.
 */
#include "host/app/window/HostMainWindow.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMainWindow>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "host/ap/AcApDocument.h"
#include "host/ap/AcApLayoutManager.h"
#include "host/app/window/HostCommandLineWidget.h"
#include "host/app/window/HostDrawingView.h"
#include "host/app/window/HostDropTarget.h"
#include "host/app/window/HostLayersDock.h"
#include "host/app/window/HostMenuBarWidget.h"
#include "host/app/window/HostPropertiesDock.h"
#include "host/app/window/HostTextWindow.h"
#include "host/mfc/qt/RixWindow.h"

// Only keeps the reference, so the menu model must outlive the window. The widgets don't exist
// until createWindow(), which is why many methods test their pointers first.
HostMainWindow::HostMainWindow(MenuBar& menus) : m_menus(menus) {}

HostMainWindow::~HostMainWindow() = default;

bool HostMainWindow::createWindow() {
    if (!Create(nullptr, "rixhost", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1100, 760))) return false;
    RixWindow* window = RixWindow::fromHandle(m_hWnd);
    // Null when the handle has no window here or its widget isn't a QMainWindow; everything below
    // needs one.
    m_main = window ? qobject_cast<QMainWindow*>(window->widget()) : nullptr;
    if (!m_main) {
        DestroyWindow();  // and this frame with it, as when creation fails
        return false;
    }
    m_main->setObjectName("rixhostMainWindow");

    m_tabs = new QTabWidget;
    m_tabs->setDocumentMode(true);
    m_tabs->setTabsClosable(true);
    // Qt only reports the click and leaves the tab in place; the tab goes when removeDocument() is
    // called for its document.
    QObject::connect(m_tabs, &QTabWidget::tabCloseRequested, m_tabs, [this](int index) {
        if (AcApDocument* doc = documentAt(index))
            if (m_onTabClose) m_onTabClose(doc);
    });
    auto* layout = new QVBoxLayout(window->clientWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    m_layoutTabs = new QTabBar;
    m_layoutTabs->setObjectName("layoutTabs");
    m_layoutTabs->setShape(QTabBar::RoundedSouth);
    m_layoutTabs->setDocumentMode(true);
    m_layoutTabs->setExpanding(false);
    layout->addWidget(m_layoutTabs);
    // Index -1 comes when the last tab is removed. The name is copied before the handler runs, and
    // the refresh afterwards puts the bar back on the layout that is really current, so a refused
    // change undoes itself.
    QObject::connect(m_layoutTabs, &QTabBar::currentChanged, m_layoutTabs, [this](int index) {
        if (m_switching || index < 0) return;
        const std::string name = m_layoutTabs->tabText(index).toStdString();
        if (m_onLayout) m_onLayout(name);
        refreshLayoutTabs();
    });
    QObject::connect(m_tabs, &QTabWidget::currentChanged, m_tabs, [this](int index) {
        if (m_switching || index < 0) return;
        AcApDocument* doc = documentAt(index);
        if (m_onTab && doc) m_onTab(doc);
        refreshTitles();
    });

    m_commandLine = new HostCommandLineWidget;
    auto* dock = new QDockWidget("Command Line", m_main);
    dock->setObjectName("commandLineDock");
    // Without DockWidgetClosable the user can move or float the command line but not close it.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(m_commandLine);
    m_main->addDockWidget(Qt::BottomDockWidgetArea, dock);
    m_main->resizeDocks({dock}, {170}, Qt::Vertical);

    m_layers = new HostLayersDock(m_main);
    m_main->addDockWidget(Qt::RightDockWidgetArea, m_layers);
    m_properties = new HostPropertiesDock(m_main);
    m_main->addDockWidget(Qt::RightDockWidgetArea, m_properties);
    m_main->resizeDocks({m_layers}, {400}, Qt::Horizontal);

    m_selection = new QLabel;
    m_main->statusBar()->addPermanentWidget(m_selection);
    m_position = new QLabel;
    m_position->setMinimumWidth(220);
    m_main->statusBar()->addPermanentWidget(m_position);
    m_main->statusBar()->showMessage("Ready");

    m_menuBar = new HostMenuBarWidget(m_menus);
    auto* extents = new QAction("Zoom &Extents", m_main);
    QObject::connect(extents, &QAction::triggered, extents, [this] {
        if (HostDrawingView* v = currentView()) v->zoomExtents();
    });
    m_panMode = new QAction("&Pan Mode", m_main);
    m_panMode->setCheckable(true);
    // Views already open follow the switch here; addDocument() gives its state to new ones.
    QObject::connect(m_panMode, &QAction::toggled, m_panMode, [this](bool on) {
        for (int i = 0; i < m_tabs->count(); ++i)
            static_cast<HostDrawingView*>(m_tabs->widget(i))->setPanMode(on);
    });
    // Registered before sync() below first builds the bar, so these actions are in it from the
    // start.
    m_menuBar->addWindowAction("VIEW", extents);
    m_menuBar->addWindowAction("VIEW", m_panMode);
    m_menuBar->addWindowAction("VIEW", m_layers->toggleViewAction());
    m_menuBar->addWindowAction("VIEW", m_properties->toggleViewAction());
    m_recent = new QMenu("&Recent Files", m_main);
    m_menuBar->addWindowAction("FILE", m_recent->menuAction());
    setRecentFiles({});
    auto* about = new QAction("&About rixhost", m_main);
    QObject::connect(about, &QAction::triggered, about, [this] {
        if (m_onAbout) m_onAbout();
    });
    m_menuBar->addWindowAction("HELP", about);
    new HostDropTarget(m_main, [this](const std::string& path) {
        if (m_onOpen) m_onOpen(path);
    });
    m_main->setMenuBar(m_menuBar);
    m_menuBar->sync();
    m_commandLine->setFocus();
    return true;
}

AcApDocument* HostMainWindow::documentAt(int tab) const {
    // The cast holds because addDocument() fills the tabs with HostDrawingViews and nothing else
    // may be put there. widget() gives null for an index out of range, such as -1 when no tab is
    // current, and so does this.
    auto* view = static_cast<HostDrawingView*>(m_tabs->widget(tab));
    return view ? view->document() : nullptr;
}

// Looks the view up through the tabs instead of keeping a map, so there is nothing to update when
// tabs come and go.
HostDrawingView* HostMainWindow::viewOf(const AcApDocument* doc) const {
    if (!m_tabs) return nullptr;
    for (int i = 0; i < m_tabs->count(); ++i)
        if (documentAt(i) == doc) return static_cast<HostDrawingView*>(m_tabs->widget(i));
    return nullptr;
}

HostDrawingView* HostMainWindow::currentView() const {
    return m_tabs ? static_cast<HostDrawingView*>(m_tabs->currentWidget()) : nullptr;
}

// A document that already has a view is left alone: viewOf() finds only the first, so a second
// would never be removed with it.
void HostMainWindow::addDocument(AcApDocument* doc) {
    if (!m_tabs || !doc || viewOf(doc)) return;
    auto* view = new HostDrawingView(doc->database());
    view->setDocument(doc);
    view->setPanMode(m_panMode && m_panMode->isChecked());
    view->setCursorHandler([this](double x, double y) { showCursorPosition(x, y); });
    // m_onPoint is looked up at each click, so the handler may be set after the view exists;
    // without one the answer is false.
    view->setPointHandler([this](double x, double y, AcDbObjectId hit) { return m_onPoint && m_onPoint(x, y, hit); });
    // The first tab added becomes current and makes Qt emit currentChanged, which must not reach
    // the tab handler as the user's choice.
    m_switching = true;
    m_tabs->addTab(view, QString::fromUtf8(doc->docTitle()));
    m_switching = false;
    refreshTitles();
}

void HostMainWindow::removeDocument(AcApDocument* doc) {
    HostDrawingView* view = viewOf(doc);
    if (!view) return;
    // Removing the current tab selects another and emits currentChanged. removeTab() takes the
    // page out without deleting it, hence the delete below.
    m_switching = true;
    m_tabs->removeTab(m_tabs->indexOf(view));
    m_switching = false;
    // The view's cache leaves the database now, before the database goes.
    delete view;
    refreshTitles();
}

// Brings the document's tab to the front without calling the tab handler, so that handler can
// itself use this to return to another tab.
void HostMainWindow::showDocument(AcApDocument* doc) {
    HostDrawingView* view = viewOf(doc);
    if (!view || m_tabs->currentWidget() == view) return;
    m_switching = true;
    m_tabs->setCurrentWidget(view);
    m_switching = false;
    refreshTitles();
}

// Reads the titles anew from the documents, so it can follow any change to them. A modified
// plan.dwg gets the tab "plan.dwg *", while the window's title carries no star.
void HostMainWindow::refreshTitles() {
    if (!m_tabs) return;
    for (int i = 0; i < m_tabs->count(); ++i)
        if (AcApDocument* doc = documentAt(i)) {
            QString title = QString::fromUtf8(doc->docTitle());
            if (doc->isModified()) title += " *";
            if (m_tabs->tabText(i) != title) m_tabs->setTabText(i, title);
            m_tabs->setTabToolTip(i, QString::fromUtf8(doc->fileName()));
        }
    AcApDocument* current = m_tabs->count() ? documentAt(m_tabs->currentIndex()) : nullptr;
    std::string title = current ? std::string("rixhost - ") + current->docTitle() : std::string("rixhost");
    SetWindowText(title.c_str());
    if (current != m_statusDocument) {
        // The status bar speaks of the drawing shown: its file, and no
        // cursor position from another drawing's view.
        m_statusDocument = current;
        m_position->clear();
        m_main->statusBar()->showMessage(current ? QString::fromUtf8(current->fileName()) : QString("Ready"));
    }
    showSelectionCount();
    refreshLayoutTabs();
}

// Matches the bar to the current drawing's layouts: with Model and A, and A shown, current is 1.
// Tabs are rebuilt only when the names or their order differ; with no document the bar is emptied
// and hidden.
void HostMainWindow::refreshLayoutTabs() {
    if (!m_layoutTabs) return;
    AcApDocument* doc = m_tabs->count() ? documentAt(m_tabs->currentIndex()) : nullptr;
    QStringList names;
    int current = -1;
    if (doc) {
        const std::string shown = AcApLayoutManager::currentLayout(doc->database());
        for (const AcApLayoutManager::Layout& l : AcApLayoutManager::layouts(doc->database())) {
            if (l.name == shown) current = static_cast<int>(names.size());
            names << QString::fromStdString(l.name);
        }
    }
    // Removing, adding and choosing tabs can each emit currentChanged, which would call the layout
    // handler. The flag is not a count: it is cleared on the way out, so callers must be done with
    // their own use of it before coming here.
    m_switching = true;
    bool same = m_layoutTabs->count() == names.size();
    for (int i = 0; same && i < names.size(); ++i) same = m_layoutTabs->tabText(i) == names[i];
    if (!same) {
        while (m_layoutTabs->count()) m_layoutTabs->removeTab(0);
        for (const QString& n : names) m_layoutTabs->addTab(n);
    }
    if (current >= 0 && m_layoutTabs->currentIndex() != current) m_layoutTabs->setCurrentIndex(current);
    m_switching = false;
    m_layoutTabs->setVisible(doc != nullptr);
}

void HostMainWindow::setRecentFiles(const std::vector<std::string>& paths) {
    // The emptiness test lets the first call through, when both lists are empty but the menu still
    // lacks its "(none)" entry.
    if (!m_recent || (paths == m_recentShown && !m_recent->isEmpty())) return;
    m_recentShown = paths;
    m_recent->clear();
    int number = 0;
    for (const std::string& path : paths) {
        // A first path /home/a/plan.dwg shows as "1 plan.dwg" with 1 as its access key; a path
        // without a slash is shown whole.
        std::size_t cut = path.find_last_of('/');
        QString name = QString::fromStdString(cut == std::string::npos ? path : path.substr(cut + 1));
        QAction* action = m_recent->addAction(QString("&%1 %2").arg(++number).arg(name));
        action->setToolTip(QString::fromStdString(path));
        action->setStatusTip(QString::fromStdString(path));
        // Captures the path by copy, as the caller's list may be gone when the entry is picked.
        QObject::connect(action, &QAction::triggered, action, [this, path] {
            if (m_onOpen) m_onOpen(path);
        });
    }
    if (paths.empty()) m_recent->addAction("(none)")->setEnabled(false);
}

void HostMainWindow::cycleDrawing(int step) {
    int count = m_tabs ? m_tabs->count() : 0;
    if (count < 2) return;
    // In C++ (0 - 1) % 3 is -1, so adding count makes a step back from the first of 3 tabs land on
    // 2. m_switching stays off, so the tab handler runs as for a click.
    m_tabs->setCurrentIndex(((m_tabs->currentIndex() + step) % count + count) % count);
}

void HostMainWindow::toggleTextWindow() {
    if (!m_textWindow) m_textWindow = new HostTextWindow(m_main);
    if (m_textWindow->isVisible()) {
        m_textWindow->hide();
        return;
    }
    // Set at each showing, because refreshTextWindow() passes over a hidden window and its text
    // may have fallen behind.
    m_textWindow->setHistory(m_commandLine->history());
    m_textWindow->show();
    m_textWindow->raise();
}

void HostMainWindow::refreshTextWindow() {
    if (m_textWindow && m_textWindow->isVisible()) m_textWindow->setHistory(m_commandLine->history());
}

// Schedules a repaint of each view, but takes the count and the properties from the current one's
// selection; with no view the properties get an empty list.
void HostMainWindow::updateViews() {
    if (!m_tabs) return;
    for (int i = 0; i < m_tabs->count(); ++i) m_tabs->widget(i)->update();
    showSelectionCount();
    HostDrawingView* view = currentView();
    m_properties->show(view ? view->selection() : AcDbObjectIdArray());
}

std::string HostMainWindow::selectionStatus() const { return m_selection ? m_selection->text().toStdString() : ""; }

void HostMainWindow::showSelectionCount() {
    if (!m_selection) return;
    HostDrawingView* view = currentView();
    int count = view ? view->selection().length() : 0;
    m_selection->setText(count > 0 ? QString("%1 selected").arg(count) : QString());
}

void HostMainWindow::showCursorPosition(double x, double y) {
    if (!m_position) return;
    char text[96];
    // snprintf cuts off what doesn't fit, so a huge coordinate gives shortened text instead of
    // writing past the buffer.
    std::snprintf(text, sizeof text, "%.4f, %.4f", x, y);
    m_position->setText(text);
}

// The base class is not called, so without a handler closing does nothing.
void HostMainWindow::OnClose() {
    // The window goes when the session ends: QUIT may still ask to save or
    // be vetoed.
    if (m_onClose) m_onClose();
}
