// The module's reactors across load and unload: made and attached when the
// module starts, detached and deleted when it unloads, made again on the
// next load; in process and in rixhost.
#include <memory>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/ap/AcEditor.h"
#include "host/rx/AcRxClass.h"
#include "views/RixAcDbObjectViewEditorReactor.h"
#include "views/RixAcEditorReactor.h"
#include "views/RixAcEditorReactorCommandClosed.h"
#include "views/RixDatabaseReactorAppendDelete.h"
#include "views/RixDocumentReactor.h"
#include "views/RixDocumentReactorOpenClose.h"
#include "views/RixReactors.h"
#include "views/RixTreeFollowUp.h"
#include "ui/controls/RixUiCrtlHListBox.h"
#include "tests/shell/ShellInProcess.h"

namespace {

// Returns the id of a new line in model space, or a default id if model space cannot be opened.
// The append is what the reactors under test are meant to notice.
AcDbObjectId appendLine(AcDbDatabase* db) {
    AcDbBlockTableRecord* model = nullptr;
    if (acdbOpenObject(model, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return {};
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId id;
    // After a successful append the database owns the line, which is still open and has to be
    // closed. After a failed one it still belongs to this function and is deleted.
    if (model->appendAcDbEntity(id, line) == Acad::eOk)
        line->close();
    else
        delete line;
    // Model space was opened for write and must be closed again, or the next call could not open
    // it.
    model->close();
    return id;
}

class DwgProbixReactorsTest : public ShellInProcessTest {
protected:
    AcApDocument* openDrawing(const char* name) {
        // The document manager takes over the database with the unique_ptr. The fixture keeps just
        // the document pointer, so that TearDown can close what a test leaves open.
        AcApDocument* doc = acDocManagerPtr()->addDocument(std::make_unique<AcDbDatabase>(), name, false);
        m_docs.push_back(doc);
        return doc;
    }
    void TearDown() override {
        // Tests close some of their documents themselves, so each pointer is checked with isOpen
        // before it is used. The pending lists live outside the fixture and are emptied too, so
        // that no ids reach the next test, and the base class is torn down last.
        for (AcApDocument* doc : m_docs)
            if (acDocManagerPtr()->isOpen(doc)) acDocManagerPtr()->closeDocument(doc);
        clearPendingLists();
        ShellInProcessTest::TearDown();
    }
    std::vector<AcApDocument*> m_docs;
};

}  // namespace

TEST_F(DwgProbixReactorsTest, TheReactorClassesAreRegisteredWithTheirParents) {
    // The pairs and the names below run in parallel: entry i of one belongs to entry i of the
    // other, so a class has to be added to both at the same place.
    const std::pair<AcRxClass*, const char*> classes[] = {
        {RixAcEditorReactor::desc(), "AcEditorReactor"},
        {RixAcEditorReactorCommandClosed::desc(), "AcEditorReactor"},
        {RixDatabaseReactorAppendDelete::desc(), "AcDbDatabaseReactor"},
        {RixDocumentReactor::desc(), "AcApDocManagerReactor"},
        {RixDocumentReactorOpenClose::desc(), "AcApDocManagerReactor"},
    };
    const char* names[] = {"RixAcEditorReactor", "RixAcEditorReactorCommandClosed", "RixDatabaseReactorAppendDelete",
                           "RixDocumentReactor", "RixDocumentReactorOpenClose"};
    for (std::size_t i = 0; i < std::size(classes); ++i) {
        // A null class or parent must stop the test here, because the following line calls name()
        // on it.
        ASSERT_NE(classes[i].first, nullptr) << names[i];
        EXPECT_STREQ(classes[i].first->name(), names[i]);
        ASSERT_NE(classes[i].first->myParent(), nullptr) << names[i];
        EXPECT_STREQ(classes[i].first->myParent()->name(), classes[i].second);
    }
}

TEST_F(DwgProbixReactorsTest, LoadAttachesTheReactorsUnloadDetachesThemAndLoadMakesThemAgain) {
    // This drawing is opened before the first load and stays open through both rounds, so each
    // load meets a database that already exists.
    AcApDocument* open = openDrawing("open.dwg");
    CWnd pane;
    ASSERT_TRUE(pane.CreateEx(0, "RixWnd", "pane", WS_OVERLAPPED, 0, 0, 300, 200, nullptr, nullptr));
    // The second round repeats everything after an unload. It would fail if the first had left a
    // reactor attached or a pointer set that the next load trips over.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(load()) << m_output;
        // The two addresses are kept because unloading sets the RixReactors pointers to null. They
        // are needed after that to ask acedEditor whether those very reactors are gone.
        RixAcEditorReactor* editor = RixReactors::editor;
        RixAcEditorReactorCommandClosed* commandClosed = RixReactors::commandClosed;
        ASSERT_TRUE(editor && commandClosed && RixReactors::document && RixReactors::documentOpenClose);
        ASSERT_NE(appendDeleteReactor(), nullptr);
        EXPECT_EQ(appendDeleteReactor(), RixReactors::appendDelete);
        EXPECT_TRUE(acedEditor->hasReactor(editor));
        EXPECT_TRUE(acedEditor->hasReactor(commandClosed));

        // The drawing open before the load is followed, and so is one opened
        // after it.
        clearPendingLists();
        const AcDbObjectId first = appendLine(open->database());
        EXPECT_TRUE(pendingAppendedIds().contains(first));
        // This database does not exist when the module loads, so its line is noticed only if the
        // append reactor is also attached to drawings opened later.
        AcApDocument* later = openDrawing("later.dwg");
        const AcDbObjectId second = appendLine(later->database());
        EXPECT_TRUE(pendingAppendedIds().contains(second));

        // The editor and document reactors write into an editor log.
        {
            RixAcDbObjectViewEditorReactor view;
            auto* display = dynamic_cast<RixUiCrtlHListBox*>(view.createWndDisplay("", &pane, 123));
            ASSERT_NE(display, nullptr);
            // The display has to be added to the view before the events are sent, or there would
            // be no list for the reactors to write to.
            view.addWndDisplay(display);
            acedEditor->send([](AcEditorReactor* r) { r->lispEnded(); });
            acDocManagerPtr()->disableDocumentActivation();
            acDocManagerPtr()->enableDocumentActivation();
            // Three calls were made, lispEnded and then disabling and enabling document
            // activation, and the list is expected to hold three rows.
            EXPECT_EQ(display->GetCount(), 3);
            // The view is told of the closing and gives up the display before it is deleted, so it
            // is never left holding a pointer to a deleted list box.
            view.notify(RixAcRxClassView::kDisplayClosing, "", display, 0);
            view.removeWndDisplay(display);
            delete display;
        }
        // Closed before the unload, so that the module is unloaded with just the one drawing open
        // that was there from the start.
        acDocManagerPtr()->closeDocument(later);

        ASSERT_TRUE(unload());
        EXPECT_EQ(RixReactors::editor, nullptr);
        EXPECT_EQ(RixReactors::commandClosed, nullptr);
        EXPECT_EQ(RixReactors::document, nullptr);
        EXPECT_EQ(RixReactors::documentOpenClose, nullptr);
        EXPECT_EQ(appendDeleteReactor(), nullptr);
        // The old addresses only serve for looking up the list here and are not called through, as
        // the reactors themselves have been deleted.
        EXPECT_FALSE(acedEditor->hasReactor(editor));
        EXPECT_FALSE(acedEditor->hasReactor(commandClosed));
        // Nothing follows the drawings any more.
        clearPendingLists();
        // Each way a leftover reactor could act is tried: a line in a drawing that was followed
        // before, one in a drawing opened after the unload, and the end of a command. The pending
        // list must stay empty through all three.
        appendLine(open->database());
        AcApDocument* after = openDrawing("after.dwg");
        appendLine(after->database());
        acedEditor->send([](AcEditorReactor* r) { r->commandEnded("LINE"); });
        EXPECT_TRUE(pendingAppendedIds().isEmpty());
        acDocManagerPtr()->closeDocument(after);
        runQueuedExpressions();
    }
}

TEST_F(DwgProbixReactorsTest, WithoutOpenDrawingsTheAppendEraseReactorWaitsForTheFirst) {
    // A document left open by another test would get the reactor at load time, and the case meant
    // here would not be tested.
    ASSERT_EQ(acDocManagerPtr()->documentCount(), 0);
    ASSERT_TRUE(load()) << m_output;
    // The reactor must exist although there is no database to attach it to yet. The line appended
    // below then shows that opening the first drawing attaches it.
    ASSERT_NE(appendDeleteReactor(), nullptr);
    clearPendingLists();
    AcApDocument* doc = openDrawing("first.dwg");
    const AcDbObjectId line = appendLine(doc->database());
    EXPECT_TRUE(pendingAppendedIds().contains(line));
}

// In the host: a module unloaded with drawings open leaves nothing behind
// that the host could still call, and loading it again works as before.
TEST(DwgProbixReactorsInHost, DrawingAcrossUnloadAndLoad) {
    ShellTestDir dir;
    // The blank lines end the LINE and SELECT prompts, and ERASE then works on the selected line.
    // The same drawing steps run with the module loaded, after ARXUNLOAD and after ARXLOAD, which
    // takes the full path where unloading takes just the file name.
    HostRun run = shellRunHost(dir.file("settings.ini"), {},
                               "LINE 0,0 10,0\n\nSELECT L\n\nERASE\nUNDO 1\n"
                               "ARXUNLOAD\nRixProbix45.arx\n"
                               "LINE 0,0 5,5\n\nSELECT L\n\nERASE\n"
                               "ARXLOAD\n" + shellBinDir() + "/RixProbix45.arx\n"
                               "LINE 1,1 2,2\n\nSELECT L\n\nERASE\nUNDO 1\n"
                               "ARXUNLOAD\nRixProbix45.arx\nQUIT\nN\n");
    EXPECT_EQ(run.status, 0) << run.output;
    // One ERASE is expected from each of the three stages. Together with the QUIT counted below
    // and the zero status, this shows the host got through the whole script and did not stop
    // partway.
    EXPECT_EQ(run.count("Command: ERASE"), 3) << run.output;
    EXPECT_EQ(run.count("Command: QUIT"), 1) << run.output;
}
