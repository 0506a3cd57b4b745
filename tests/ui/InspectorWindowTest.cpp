/*
 * Runs the inspector window inside the test process for the tests that derive from this fixture.
 * Set-up installs a modal driver that answers message boxes and file dialogs from the fixture's
 * members, then loads the application. Drawings go through the document manager and the window is
 * opened by executing its command. The accessors look the frame up at each call, so they give null
 * or an empty text while there is no window. Tear-down unloads, closes what is still open and only
 * then puts the previous driver back.
 */
#include "tests/ui/InspectorWindowTest.h"

#include <memory>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "views/RixTreeFollowUp.h"
#include "ui/controls/RixUiCtrlDwgTree.h"
#include "ui/RixUiDwgProbixFrame.h"
#include "ui/RixUiDwgProbixView.h"
#include "host/mfc/modal/CFileDialog.h"
#include "shell/DwgProbixApp.h"
#include "shell/DwgProbixModule.h"

void InspectorWindowTest::SetUp() {
    ShellInProcessTest::SetUp();
    // Queued answers are used up one per box, in order; once the queue is empty each box gets its
    // own default button.
    m_driver.onMessageBox = [this](const CMessageBoxRequest& request) {
        m_messages.push_back(request.text);
        if (m_messageAnswers.empty()) return request.defaultButton();
        const int answer = m_messageAnswers.front();
        m_messageAnswers.pop_front();
        return answer;
    };
    m_driver.onFileDialog = [this](CFileDialog& dialog) {
        // An answer the dialog refuses counts as a cancel, just as an empty one does.
        if (m_fileAnswer.empty() || !dialog.SetResult({m_fileAnswer})) return IDCANCEL;
        return IDOK;
    };
    // The driver goes in before the load, so a box raised while loading is recorded and answered
    // here too.
    m_previousDriver = CModalDriver::install(&m_driver);
    ASSERT_TRUE(load());
}

void InspectorWindowTest::TearDown() {
    if (theApp() && theApp()->isLoaded()) unload();
    // A test may have closed a drawing itself, so the stored pointer is looked up before it is
    // used for closing.
    for (AcApDocument* doc : m_docs)
        if (acDocManagerPtr()->isOpen(doc)) acDocManagerPtr()->closeDocument(doc);
    clearPendingLists();
    CModalDriver::install(m_previousDriver);
    ShellInProcessTest::TearDown();
}

AcApDocument* InspectorWindowTest::openDrawing(const char* name, int lines) {
    AcApDocument* doc = acDocManagerPtr()->addDocument(std::make_unique<AcDbDatabase>(), name, false);
    m_docs.push_back(doc);
    acDocManagerPtr()->setCurDocument(doc);
    acdbHostApplicationServices()->setWorkingDatabase(doc->database());
    // The counter is the line's x: three lines start at x = 0, 1 and 2.
    for (int i = 0; i < lines; ++i) addLine(doc->database(), i);
    return doc;
}

AcDbObjectId InspectorWindowTest::addLine(AcDbDatabase* db, double x) {
    AcDbBlockTableRecord* model = nullptr;
    if (acdbOpenObject(model, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return {};
    auto* line = new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x + 1, 1, 0));
    AcDbObjectId id;
    // Once appended, the line belongs to the database and is only closed; if the append fails, it
    // is still ours to delete.
    if (model->appendAcDbEntity(id, line) == Acad::eOk)
        line->close();
    else
        delete line;
    model->close();
    return id;
}

AcDbObjectIdArray InspectorWindowTest::modelSpaceIds(AcDbDatabase* db) {
    AcDbObjectIdArray ids(0, 8);
    AcDbBlockTableRecord* model = nullptr;
    if (acdbOpenObject(model, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return ids;
    for (const AcDbObjectId& id : model->entityIds()) ids.append(id);
    model->close();
    return ids;
}

void InspectorWindowTest::command(const std::string& typed) {
    AcEdCommandProcessor::instance().executeCommand(typed);
}

RixUiDwgProbixFrame* InspectorWindowTest::openInspector() {
    command("rix_rixprobix");
    return RixUiDwgProbixFrame::instance();
}

RixUiCtrlDwgTree* InspectorWindowTest::tree() {
    RixUiDwgProbixFrame* frame = RixUiDwgProbixFrame::instance();
    return frame ? frame->dwgProbixTreeControl() : nullptr;
}

RixUiDwgProbixView* InspectorWindowTest::pane(int index) {
    RixUiDwgProbixFrame* frame = RixUiDwgProbixFrame::instance();
    return frame ? frame->dwgProbixView(index) : nullptr;
}

std::string InspectorWindowTest::summaryText() {
    for (int i = 0; i < 3; ++i)
        if (RixUiDwgProbixView* p = pane(i); p && p->getViewType() == kSummaryView && p->displayWindow())
            return p->displayWindow()->GetWindowText();
    return {};
}

// Searches level by level, so the match nearest the start wins. With a start node given, only what
// lies below it is searched, not the node itself.
HTREEITEM InspectorWindowTest::findItem(RixUiCtrlDwgTree* tree, const std::string& label, HTREEITEM below) {
    std::vector<HTREEITEM> pending;
    for (HTREEITEM item = below ? tree->GetChildItem(below) : tree->GetRootItem(); item;
         item = tree->GetNextSiblingItem(item))
        pending.push_back(item);
    // The vector grows while it is walked, which is why the loop uses an index: a push may move
    // the elements.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (tree->GetItemText(pending[i]) == label) return pending[i];
        for (HTREEITEM child = tree->GetChildItem(pending[i]); child; child = tree->GetNextSiblingItem(child))
            pending.push_back(child);
    }
    return nullptr;
}
