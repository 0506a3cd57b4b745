/*
 * Runs the tests on one offscreen Qt application with scratch settings, and gives each test two
 * new drawings watched by the module's reactors. The environment is set up once for the program,
 * while ReactorTest resets the shared module state before and after each test. The main window is
 * replaced by hooks that write into a static record, which the tests read afterwards. Teardown
 * order matters: displays go before their view, and the databases let go of the append/erase
 * reactor before it is deleted.
 */
#include "tests/views/ViewsTestSupport.h"

#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"
#include "host/aec/AecResourceManager.h"
#include "host/aec/AecSettingsStore.h"
#include "views/RixAcDbObjectViewEditorReactor.h"
#include "views/RixAcEditorReactor.h"
#include "views/RixAcEditorReactorCommandClosed.h"
#include "views/RixDatabaseReactorAppendDelete.h"
#include "views/RixDocumentReactor.h"
#include "views/RixDocumentReactorOpenClose.h"
#include "views/RixReactors.h"
#include "core/RixResourceString.h"
#include "views/RixTreeFollowUp.h"
#include "ui/controls/RixUiCrtlHListBox.h"

namespace {

// One offscreen application, the settings in a scratch file and the
// module's English resource module, for the whole program.
class ViewsEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // Must come before the application is made, as Qt picks its platform then. A platform
        // already set in the environment is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static because QApplication keeps a reference to argc and uses argv for as long as it
        // lives.
        static int argc = 1;
        static char name[] = "test_views";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
        // mkdtemp replaces the six X in place, so the pattern has to be a writable string that
        // ends in them.
        std::string pattern = (std::filesystem::temp_directory_path() / "rix-views-XXXXXX").string();
        m_dir = mkdtemp(pattern.data());
        AecSettingsStore::setFilePath((m_dir / "settings.ini").c_str());
        AecResourceManager::instance().registerModule(resourceModuleName(), "RixProbix45Enu.dll",
                                                      RIX_BINARY_DIR "/bin");
    }
    void TearDown() override {
        // The module is shut down while its settings file and the application still exist.
        RixDwgProbix::deInit();
        AecSettingsStore::setFilePath(nullptr);
        // With an error code the removal cannot throw for a failed delete, so the application is
        // still released below.
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
        m_app.reset();
    }

private:
    std::unique_ptr<QApplication> m_app;
    std::filesystem::path m_dir;
};

// Registered during static initialisation, before the tests run. The test framework takes
// ownership, so nothing here deletes the environment.
[[maybe_unused]] testing::Environment* const s_environment =
    testing::AddGlobalTestEnvironment(new ViewsEnvironment);

}  // namespace

// Static so that the hooks can reach it without capturing a test object.
FrameRecord ReactorTest::frame;

std::vector<std::string> linesOf(const RixUiCrtlHListBox* list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list->GetCount(); ++i) lines.push_back(list->GetText(i));
    return lines;
}

void ReactorTest::SetUp() {
    RixDwgProbix::deInit();
    AecSettingsStore* store = AecSettingsStore::application(resourceModuleName());
    // The settings file is shared by the whole program; a value stored by one test would otherwise
    // reach the next.
    store->removeValue("Preferences", "IntegerDisplay");
    store->removeValue("EditorReactorFilter", "Flags");
    frame = FrameRecord();
    // Without hooks there is no main window, which is where a test starts until it calls
    // installFrame.
    RixDwgProbix::setFrameHooks({});
    clearPendingLists();

    m_docA = acDocManagerPtr()->addDocument(std::make_unique<AcDbDatabase>(), "first.dwg", false);
    m_docB = acDocManagerPtr()->addDocument(std::make_unique<AcDbDatabase>(), "second.dwg", false);
    RixReactors::editor = new RixAcEditorReactor;
    RixReactors::commandClosed = new RixAcEditorReactorCommandClosed;
    RixReactors::document = new RixDocumentReactor;
    RixReactors::documentOpenClose = new RixDocumentReactorOpenClose;
    RixReactors::appendDelete = new RixDatabaseReactorAppendDelete;
    // The drawings were added before this reactor existed, so it is attached to both here.
    m_docA->database()->addReactor(RixReactors::appendDelete);
    m_docB->database()->addReactor(RixReactors::appendDelete);

    // If this fails, the test body is skipped but TearDown still runs, with m_view null and no
    // displays, which it can handle.
    ASSERT_TRUE(m_parent.CreateEx(0, "RixWnd", "pane", WS_OVERLAPPED, 0, 0, 400, 300, nullptr, nullptr));
    m_view = new RixAcDbObjectViewEditorReactor;
}

void ReactorTest::TearDown() {
    // Walks a copy, because closeDisplay erases from m_displays and would invalidate the loop's
    // iterators.
    for (RixUiCrtlHListBox* display : std::vector<RixUiCrtlHListBox*>(m_displays)) closeDisplay(display);
    delete m_view;
    for (AcApDocument* doc : {m_docA, m_docB})
        if (acDocManagerPtr()->isOpen(doc)) {
            // Detached before the document closes, since closing may destroy the database, and
            // before the reactor is deleted below. A drawing the test has closed itself is
            // skipped.
            doc->database()->removeReactor(RixReactors::appendDelete);
            acDocManagerPtr()->closeDocument(doc);
        }
    delete RixReactors::appendDelete;
    delete RixReactors::documentOpenClose;
    delete RixReactors::document;
    delete RixReactors::commandClosed;
    delete RixReactors::editor;
    // The pointers are global, so they are cleared to keep later code from finding a deleted
    // reactor.
    RixReactors::appendDelete = nullptr;
    RixReactors::documentOpenClose = nullptr;
    RixReactors::document = nullptr;
    RixReactors::commandClosed = nullptr;
    RixReactors::editor = nullptr;
    RixDwgProbix::setFrameHooks({});
    clearPendingLists();
    m_parent.DestroyWindow();
    RixDwgProbix::deInit();
}

void ReactorTest::installFrame(bool withTree) {
    frame.exists = true;
    frame.hasTree = withTree;
    RixDwgProbix::FrameHooks hooks;
    // The flag is read at each call, not copied, so a test can change frame after the hooks are
    // installed.
    hooks.frameExists = [] { return frame.exists; };
    hooks.pickfirstModified = [] { ++frame.pickfirstModified; };
    hooks.dwgFileOpened = [](AcDbDatabase* db) { frame.opened.push_back(db); };
    hooks.dwgFileClosing = [](AcDbDatabase* db) { frame.closing.push_back(db); };
    hooks.hasDrawingTree = [] { return frame.hasTree; };
    hooks.treeInsertObject = [](AcDbObjectId id) {
        AcDbObject* object = nullptr;
        // An id that cannot be opened, an erased one for instance, answers 0 without being
        // recorded, so it is not waited for.
        if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) return 0;
        const AcDbObjectId owner = object->ownerId();
        object->close();
        const auto& in = frame.inserted;
        // The drawing's own containers stand for nodes the tree has.
        const bool ownerKnown = std::find(in.begin(), in.end(), owner) != in.end() ||
                                owner == id.database()->blockTableId() ||
                                owner == id.database()->modelSpaceId();
        // Answering 1 asks for another try once the owner is in. A line in model space is taken at
        // once; one in a new block has to wait for the id of that block.
        if (!ownerKnown) return 1;
        frame.inserted.push_back(id);
        return 0;
    };
    hooks.treeRemoveObject = [](AcDbObjectId id) { frame.removed.push_back(id); };
    hooks.treeExpandAll = [] { ++frame.expansions; };
    RixDwgProbix::setFrameHooks(hooks);
}

RixUiCrtlHListBox* ReactorTest::openDisplay() {
    CWnd* wnd = m_view->createWndDisplay("Editor activity", &m_parent, 123);
    auto* display = dynamic_cast<RixUiCrtlHListBox*>(wnd);
    EXPECT_NE(display, nullptr);
    // The view announces a display only if it accepted it, hence the notice after the add.
    if (m_view->addWndDisplay(wnd)) m_view->notify(RixAcRxClassView::kDisplayAdded, "Editor activity", wnd, 0);
    m_displays.push_back(display);
    return display;
}

void ReactorTest::closeDisplay(RixUiCrtlHListBox* display) {
    // The closing notice goes out while the view still lists the display, the removed notice after
    // it has left, and the window is deleted last.
    m_view->notify(RixAcRxClassView::kDisplayClosing, "Editor activity", display, 0);
    if (m_view->removeWndDisplay(display))
        m_view->notify(RixAcRxClassView::kDisplayRemoved, "Editor activity", display, 0);
    m_displays.erase(std::remove(m_displays.begin(), m_displays.end(), display), m_displays.end());
    delete display;
}

AcDbObjectId ReactorTest::appendLine(AcDbDatabase* db) {
    AcDbBlockTableRecord* model = nullptr;
    // A failed open gives the null id, which the caller has to expect.
    if (acdbOpenObject(model, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return {};
    // The filer tests compare these two end points as text, so other coordinates would break them.
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    AcDbObjectId id;
    // After a successful append the database owns the line and it is closed; otherwise it is still
    // ours to delete.
    if (model->appendAcDbEntity(id, line) == Acad::eOk)
        line->close();
    else
        delete line;
    model->close();
    return id;
}

void ReactorTest::setErased(AcDbObjectId id, bool erased) {
    AcDbObject* object = nullptr;
    // Opens erased objects too, without which an erased line could not be unerased.
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite, true), Acad::eOk);
    EXPECT_EQ(object->erase(erased), Acad::eOk);
    object->close();
}

void ReactorTest::endCommand(const char* name) {
    // No command runs; the reactors are just told that one has ended.
    acedEditor->send([name](AcEditorReactor* r) { r->commandEnded(name); });
}
