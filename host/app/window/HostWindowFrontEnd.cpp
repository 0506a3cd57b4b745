/*
 * Puts a Qt main window in front of the command loop by turning what the user does there into
 * command-line text. Keys, menu macros, tabs, panels, dropped drawings and clicks end in type(),
 * which feeds the window's input source and stops the event loop that waitForInput() runs while
 * the command line wants more. Control then returns to the command processor, which reads the text
 * as if typed. Reactors carry news the other way, from documents and the editor to the frame and
 * the recent-files list. Nothing typed is taken until interactiveInput() has made the source and
 * the command line holds it. The constructor may end without a frame, and run() then returns 1.
 */
#include "host/app/window/HostWindowFrontEnd.h"

#include "host/app/window/HostFontCatalog.h"
#include "host/gi/AcGiFontCatalog.h"

#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QStringList>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocManagerReactor.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcApDocumentIterator.h"
#include "host/db/types/AcDbHandle.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"
#include "host/ap/AcEdPrompts.h"
#include "host/ap/AcEdSystemVariables.h"
#include "host/aec/AecSettingsStore.h"
#include "host/aec/AecUiWindowPlacement.h"
#include "host/app/frontend/HostQtMessageFilter.h"
#include "host/app/window/HostCommandLineWidget.h"
#include "host/app/window/HostDrawingView.h"
#include "host/app/window/HostKeyRouter.h"
#include "host/app/window/HostLayersDock.h"
#include "host/app/window/HostPropertiesDock.h"
#include "host/app/window/HostRecentFiles.h"
#include "host/app/window/HostScreenshotModalDriver.h"
#include "host/app/window/HostMainWindow.h"
#include "host/app/window/HostMenuBarWidget.h"
#include "host/app/window/HostScreenshot.h"
#include "host/app/window/HostWindowInput.h"
#include "host/app/menu/MenuMacro.h"
#include "host/mfc/modal/CFileDialog.h"
#include "host/mfc/windows/CWnd.h"
#include "host/win32/MessageBoxFlags.h"

namespace {
const char* const kSettingsApp = "rixhost";
const char* const kPlacementSection = "MainWindow";
// What the command line reads as Escape.
const char* const kCancelInput = "\x1b\n";

// Ten significant digits per coordinate, with the newline as Enter: 12.5 and 3 give "12.5,3\n",
// and 1234567.89123 is sent as 1234567.891.
std::string pointAnswer(double x, double y) {
    char text[80];
    std::snprintf(text, sizeof text, "%.10g,%.10g\n", x, y);
    return text;
}

// Answers a selection prompt with the entity's handle as text, followed by Enter. The size passed
// is one less than the buffer's.
std::string handleAnswer(AcDbObjectId id) {
    char text[20];
    id.handle().getIntoAsciiBuffer(text, sizeof text - 1);
    return std::string(text) + "\n";
}

// With position 0, rfind can match only at the very start, so these are prefix tests. A prompt
// with anything ahead of these words counts as a point prompt in the click handler.
bool isSelectionPrompt(const std::string& prompt) {
    // "Select object" takes in entsel's "Select object: " too.
    return prompt.rfind("Select object", 0) == 0 || prompt.rfind("Remove objects", 0) == 0;
}

// What the file dialog offers for an extension.
std::string kindOf(const std::string& ext) {
    // The comparison is exact, so "DXF" in capitals gets the general "Files".
    if (ext == "dxf") return "DXF drawings";
    if (ext == "arx") return "Application modules";
    if (ext == "mnu") return "Menu files";
    if (ext == "scr") return "Scripts";
    return "Files";
}

// "DXF drawings (*.dxf)|*.dxf|All files (*.*)|*.*||" for "dxf"; "dxf;dwg" offers both.
std::string filterFor(const std::string& extensions) {
    // For "dxf;dwg" the loop leaves patterns as "*.dxf;*.dwg" and first as "dxf", so the entry
    // reads "DXF drawings (*.dxf;*.dwg)": the first extension names the whole group.
    std::string patterns, first;
    std::size_t start = 0;
    // The last piece has no semicolon, so end becomes size() and start size() + 1, which stops the
    // loop. An empty string passes once with an empty piece, which is skipped.
    while (start <= extensions.size()) {
        std::size_t end = extensions.find(';', start);
        if (end == std::string::npos) end = extensions.size();
        std::string ext = extensions.substr(start, end - start);
        // "*" is left out because the "All files" entry added at the end covers it. For "*" or an
        // empty list that entry is all there is.
        if (!ext.empty() && ext != "*") {
            if (first.empty()) first = ext;
            patterns += (patterns.empty() ? "*." : ";*.") + ext;
        }
        start = end + 1;
    }
    std::string filter;
    if (!patterns.empty()) filter = kindOf(first) + " (" + patterns + ")|" + patterns + "|";
    return filter + "All files (*.*)|*.*||";
}
}  // namespace

// realpath also resolves symbolic links, so a drawing reached by two names is kept under one in
// the recent files. It fails for a file that does not exist, and the path then comes back
// unchanged.
std::string absolute(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// A string of the expression language, quotes and backslashes escaped.
std::string quoted(const std::string& text) {
    // Without the escapes a quote in a layout or file name would end the string early in the
    // expression typed. The name A"B becomes "A\"B".
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The front end hears of documents, saves and pick-first changes.
class HostWindowFrontEnd::Reactors {
public:
    // Registration lasts as long as this object, so resetting m_reactors is what stops the
    // callbacks. Documents opened earlier are not announced here; the front end's constructor adds
    // them itself.
    explicit Reactors(HostWindowFrontEnd& owner) : m_docs(owner), m_editor(owner) {
        acDocManagerPtr()->addReactor(&m_docs);
        acedEditor->addReactor(&m_editor);
    }
    ~Reactors() {
        acDocManagerPtr()->removeReactor(&m_docs);
        acedEditor->removeReactor(&m_editor);
    }

private:
    struct Documents : AcApDocManagerReactor {
        explicit Documents(HostWindowFrontEnd& o) : owner(o) {}
        void documentCreated(AcApDocument* doc) override {
            if (owner.m_frame) owner.m_frame->addDocument(doc);
            // A drawing without a name yet has no path to keep; it enters the list through
            // saveComplete.
            if (doc->isNamed()) owner.m_recent->add(absolute(doc->fileName()));
        }
        void documentToBeDestroyed(AcApDocument* doc) override {
            if (owner.m_frame) owner.m_frame->removeDocument(doc);
        }
        void documentBecameCurrent(AcApDocument* doc) override {
            if (owner.m_frame) owner.m_frame->showDocument(doc);
        }
        void documentActivated(AcApDocument* doc) override { documentBecameCurrent(doc); }
        HostWindowFrontEnd& owner;
    };
    struct Editor : AcEditorReactor {
        explicit Editor(HostWindowFrontEnd& o) : owner(o) {}
        void pickfirstModified() override {
            if (owner.m_frame) owner.m_frame->updateViews();
        }
        void layoutSwitched(const char*) override {
            if (owner.m_frame) owner.m_frame->updateViews();
        }
        void saveComplete(AcDbDatabase*, const char* path) override {
            if (path) owner.m_recent->add(absolute(path));
        }
        HostWindowFrontEnd& owner;
    };
    Documents m_docs;
    Editor m_editor;
};

// Returns null when an application exists, so the front end never owns, or later destroys, one
// made elsewhere.
std::unique_ptr<QApplication> HostWindowFrontEnd::makeApplication() {
    if (QCoreApplication::instance()) return nullptr;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // An empty variable counts as no display. The final 0 keeps a QT_QPA_PLATFORM that the user
    // has already set.
    if ((!display || !*display) && (!wayland || !*wayland)) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    HostQtMessageFilter::install();
    // QApplication keeps references to argc and argv for its whole life, so they are static rather
    // than local.
    static int argc = 1;
    static char name[] = "rixhost";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QApplication>(argc, argv);
    // The session ends when the command loop does, so closing the last window must not make Qt
    // quit by itself.
    app->setQuitOnLastWindowClosed(false);
    // The window draws text in the system's fonts where styles name them.
    AcGiFontCatalog::setCurrent(&HostFontCatalog::instance());
    return app;
}

// m_ownApplication is the first member declared, so the QApplication exists before any widget is
// made.
HostWindowFrontEnd::HostWindowFrontEnd(MenuBar& menus, std::string screenshotPath)
    : m_ownApplication(makeApplication()),
      m_recent(std::make_unique<HostRecentFiles>(AecSettingsStore::application(kSettingsApp))),
      m_screenshot(std::move(screenshotPath)) {
    auto* frame = new HostMainWindow(menus);
    if (!frame->createWindow()) {
        // A frame whose window failed is gone with it.
        std::fprintf(stderr, "rixhost: cannot create the main window\n");
        return;
    }
    m_frame = frame;
    if (!m_screenshot.empty()) {
        // The first dialog a command shows is taken with the windows, and the run ends there.
        m_screenshotDriver = std::make_unique<HostScreenshotModalDriver>([this] {
            // One set of pictures per run: a second dialog finds m_ended set and does not write
            // over the first set. The flag also makes the next waitForInput() report the end of
            // input.
            if (m_ended) return;
            m_ended = true;
            takeScreenshots();
        });
        // The driver replaced is remembered so that the destructor can put it back before this one
        // is deleted.
        m_previousDriver = CModalDriver::install(m_screenshotDriver.get());
    }
    HostCommandLineWidget* line = m_frame->commandLine();
    line->setLineHandler([this](const std::string& text) { type(text); });
    line->setCancelHandler([this] { escape(); });
    m_frame->menuBarWidget()->setMacroHandler([this](const std::string& macro) { runMacro(macro); });
    // The Escape goes in ahead of _QUIT; otherwise a running command would read _QUIT as the
    // answer to its own prompt.
    m_frame->setCloseHandler([this] {
        cancel();
        type("_QUIT\n");
    });
    m_frame->setTabHandler([this](AcApDocument* doc) {
        AcApDocManager* docs = acDocManagerPtr();
        // While a command runs no switch is tried. There, or when activation is refused, the
        // window is set back to the drawing that is still current. After a successful switch the
        // document reactor shows the new one.
        if (AcEdCommandProcessor::instance().isCommandActive() || docs->activateDocument(doc) != Acad::eOk)
            m_frame->showDocument(docs->curDocument());
    });
    m_frame->setTabCloseHandler([this](AcApDocument* doc) {
        // Closing is the CLOSE command on that drawing, with its question.
        AcApDocManager* docs = acDocManagerPtr();
        if (AcEdCommandProcessor::instance().isCommandActive()) return;
        // _CLOSE is typed without naming a drawing, so the one whose tab was closed has to be made
        // current first. If that is refused, nothing is closed.
        if (doc != docs->curDocument() && docs->activateDocument(doc) != Acad::eOk) return;
        type("_CLOSE\n");
    });
    m_frame->layersDock()->setCommandHandler([this](const std::string& expression) {
        // The panel's changes are commands, typed at the command prompt only.
        if (!inputAlive() || !m_input->isWaiting() || AcEdCommandProcessor::instance().isCommandActive()) return;
        type(expression + "\n");
    });
    m_frame->setLayoutHandler([this](const std::string& name) {
        // A layout tab is LAYOUT's Set, typed at the command prompt only.
        if (!inputAlive() || !m_input->isWaiting() || AcEdCommandProcessor::instance().isCommandActive()) return;
        type("(command \"_.LAYOUT\" \"_Set\" " + quoted(name) + ")\n");
    });
    m_frame->setOpenHandler([this](const std::string& path) { openDrawing(path); });
    m_frame->setAboutHandler([this] { runMacro("^C^C_ABOUT"); });
    HostKeyRouter::Actions keys;
    keys.runMacro = [this](const std::string& macro) { runMacro(macro); };
    keys.nextDrawing = [this](int step) { m_frame->cycleDrawing(step); };
    keys.escape = [this] { escape(); };
    keys.toggleTextWindow = [this] { m_frame->toggleTextWindow(); };
    new HostKeyRouter(m_frame->qtWindow(), line, std::move(keys));
    // True means the click was used as an answer, false leaves it to the view.
    m_frame->setPointHandler([this](double x, double y, AcDbObjectId hit) {
        // A click answers a command's prompt: the entity's handle where
        // objects are selected, else the point. At the command prompt it picks.
        if (!inputAlive() || !m_input->isWaiting() || !AcEdCommandProcessor::instance().isCommandActive()) return false;
        if (isSelectionPrompt(m_frame->commandLine()->prompt().toStdString())) {
            // A click on empty space while objects are selected is used up without an answer, so
            // the prompt goes on waiting and no point is sent to it.
            if (hit.isNull()) return true;
            // Where the object was picked, for those who ask (entsel).
            AcEdSystemVariables::Value at;
            at.type = RT3DPOINT;
            at.point[0] = x;
            at.point[1] = y;
            AcEdSystemVariables::instance().set("LASTPOINT", at);
            type(handleAnswer(hit));
        } else {
            type(pointAnswer(x, y));
        }
        return true;
    });
    // Command output goes to the window and to stdout, flushed at once so that a program reading
    // the pipe keeps pace with the session.
    AcEdCommandLine::instance().setOutput([this](const std::string& text) {
        if (m_frame) m_frame->commandLine()->appendOutput(text);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    });
    // The frame must be complete by now, since the callbacks use it. Documents that are already
    // open are then added by hand, and the current one is shown last.
    m_reactors = std::make_unique<Reactors>(*this);
    AcApDocumentIterator* it = acDocManagerPtr()->newAcApDocumentIterator();
    for (; !it->done(); it->step()) m_frame->addDocument(it->document());
    delete it;
    if (AcApDocument* current = acDocManagerPtr()->curDocument()) m_frame->showDocument(current);
}

// The order matters: the driver, the reactors and the output function can call back into this
// object, so they are detached before the frame goes. The QApplication goes after the window,
// because widgets must not outlive it.
HostWindowFrontEnd::~HostWindowFrontEnd() {
    if (m_screenshotDriver) CModalDriver::install(m_previousDriver);
    m_reactors.reset();
    AcEdCommandLine::instance().setOutput(nullptr);
    if (m_frame) {
        HostMainWindow* frame = m_frame;
        // Cleared before DestroyWindow, so that a callback during the teardown finds no frame. The
        // frame deletes itself, so there is no delete here.
        m_frame = nullptr;
        frame->DestroyWindow();
    }
    m_ownApplication.reset();
}

CWnd* HostWindowFrontEnd::mainFrame() { return m_frame; }

std::unique_ptr<AcEdInputSource> HostWindowFrontEnd::interactiveInput() {
    auto input = std::make_unique<HostWindowInput>([this](AcEdInputSource::Mode mode) {
        return waitForInput(static_cast<int>(mode));
    });
    // The caller gets the ownership and this is just a borrowed pointer, which is why inputAlive()
    // is asked before it is used.
    m_input = input.get();
    return input;
}

bool HostWindowFrontEnd::inputAlive() const {
    return m_input && AcEdCommandLine::instance().hasSource(m_input);
}

// With no loop running, as while a command is working, the text stays in the reader until the
// command line asks again. Texts fed in a row are therefore read in order.
void HostWindowFrontEnd::type(const std::string& text) {
    if (!inputAlive()) return;
    m_input->feed(text);
    if (m_loop) m_loop->quit();
}

void HostWindowFrontEnd::cancel() {
    if (AcEdCommandProcessor::instance().isCommandActive()) type(kCancelInput);
}

void HostWindowFrontEnd::openDrawing(const std::string& path) {
    // OPEN as a command, at the command prompt only, named so that no file
    // dialog asks again.
    if (!inputAlive() || !m_input->isWaiting() || AcEdCommandProcessor::instance().isCommandActive()) return;
    type("(command \"_.OPEN\" " + quoted(path) + ")\n");
}

void HostWindowFrontEnd::escape() {
    cancel();
    // Escape also drops the selection, as in CAD programs.
    if (AcApDocument* doc = acDocManagerPtr()->curDocument())
        if (!doc->pickfirstSet().isEmpty()) doc->setPickfirstSet(AcDbObjectIdArray());
}

// Fed text is not read until control is back in the command loop, so a command still counts as
// active after the first cancel. The flag keeps "^C^C_ABOUT" from feeding a second Escape that
// would be left over for the next prompt.
void HostWindowFrontEnd::runMacro(const std::string& macro) {
    bool cancelled = false;
    for (const MenuMacro::Step& step : MenuMacro::steps(macro)) {
        if (step.kind == MenuMacro::Step::kPause) break;  // the user types the rest
        if (step.kind == MenuMacro::Step::kCancel) {
            if (!cancelled) cancel();
            cancelled = true;
            continue;
        }
        type(step.text);
    }
}

// Runs before the window waits, with m_frame already checked by waitForInput(). Inside a command
// the completion list is empty, because answers to its prompts are not command names.
void HostWindowFrontEnd::refreshWindow(bool atCommandPrompt) {
    m_frame->menuBarWidget()->sync();
    m_frame->refreshTitles();
    QStringList names;
    if (atCommandPrompt) {
        for (const std::string& n : AcEdCommandProcessor::instance().hostCommandNames())
            names << QString::fromStdString(n);
        AcEdCommandStack* stack = acedRegCmds();
        for (const std::string& group : stack->groupNames())
            for (const AcEdCommand* c : stack->commandsOfGroup(group.c_str()))
                names << QString::fromStdString(c->globalName);
        // A name can come from the host's list and from a command group, or from several groups.
        names.removeDuplicates();
    }
    m_frame->commandLine()->setCompletions(names);
    m_frame->refreshTextWindow();
    m_frame->setRecentFiles(m_recent->files());
    AcApDocument* doc = acDocManagerPtr()->curDocument();
    m_frame->layersDock()->refresh(doc ? doc->database() : nullptr, atCommandPrompt);
    m_frame->propertiesDock()->show(doc ? doc->pickfirstSet() : AcDbObjectIdArray());
}

// The result is false even on success, so waitForInput() can return it directly as "no more
// input". A failed write shows in m_status, which becomes the result of run().
bool HostWindowFrontEnd::takeScreenshots() {
    std::string error;
    std::vector<std::string> files = HostScreenshot::write(m_frame->qtWindow(), m_screenshot, error);
    for (const std::string& f : files) std::printf("Screenshot written to %s\n", f.c_str());
    std::fflush(stdout);
    if (!error.empty()) {
        std::fprintf(stderr, "rixhost: %s\n", error.c_str());
        m_status = 1;
    }
    return false;
}

bool HostWindowFrontEnd::waitForInput(int mode) {
    if (m_ended || !m_frame) return false;
    // The mode alone does not decide it: a command that is still running may ask in the same mode,
    // and its prompt is not the command prompt.
    bool commandPrompt = mode == static_cast<int>(AcEdInputSource::Mode::kCommand) &&
                         !AcEdCommandProcessor::instance().isCommandActive();
    refreshWindow(commandPrompt);
    // Space acts as Enter except for text answers, where it may belong to the text.
    m_frame->commandLine()->setSpaceEnters(mode != static_cast<int>(AcEdInputSource::Mode::kText));
    if (!m_screenshot.empty()) {
        m_ended = true;
        return takeScreenshots();
    }
    QEventLoop loop;
    // The loop lives on this stack frame. type() reaches it through m_loop, which is cleared
    // before the loop goes out of scope.
    m_loop = &loop;
    loop.exec();
    m_loop = nullptr;
    return !m_ended;
}

// Returns RTNORM with a path, RTCAN when the user backs out, and RTERROR when no dialog may be
// shown. The result is left alone if the dialog is cancelled.
int HostWindowFrontEnd::fileDialog(const char* title, const char* defaultName, const char* extensions, int flags,
                                   std::string& result) {
    // Scripts and --command texts answer on the command line, as they would
    // have to answer a dialog nobody sees.
    if (!m_frame || !inputAlive() || AcEdCommandLine::instance().topSource() != m_input) return RTERROR;
    bool saving = (flags & kGetFileDNew) != 0;
    std::string exts = extensions ? extensions : "";
    // Becomes the dialog's default extension: "dxf;dwg" gives "dxf", and without a semicolon the
    // whole string is taken. Empty or "*" means no default.
    std::string first = exts.substr(0, exts.find(';'));
    DWORD ofn = OFN_HIDEREADONLY | (saving ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    // Kept in a named string because the dialog is handed a bare pointer to its text.
    std::string filter = filterFor(exts);
    CFileDialog dialog(saving ? FALSE : TRUE, first.empty() || first == "*" ? nullptr : first.c_str(),
                       defaultName && *defaultName ? defaultName : nullptr, ofn, filter.c_str(), m_frame);
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK) return RTCAN;
    result = dialog.GetPathName();
    return result.empty() ? RTCAN : RTNORM;
}

int HostWindowFrontEnd::run() {
    if (!m_frame) return 1;
    AecSettingsStore* settings = AecSettingsStore::application(kSettingsApp);
    // A screenshot has the window's standard size, whatever was kept.
    bool placed = m_screenshot.empty() && aecRestorePlacement(*m_frame, settings, kPlacementSection);
    if (!placed) m_frame->ShowWindow(SW_SHOWNORMAL);
    // Blocks until the session is over; the waits for the user happen inside it, through
    // waitForInput().
    AcEdCommandProcessor::instance().run();
    AcEdCommandLine::instance().newLine();
    // Not saved after a screenshot run, whose standard size would replace the placement the user
    // left.
    if (m_screenshot.empty() && m_frame) aecSavePlacement(*m_frame, settings, kPlacementSection);
    return m_status;
}
