// The document event log, written into the editor log's displays under the
// document category, and the open/close reactor that keeps the tree
// follow-up on every open drawing.
#include <cstdio>
#include <memory>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "views/RixAcDbObjectViewEditorReactor.h"
#include "views/RixDocumentReactor.h"
#include "views/RixReactors.h"
#include "views/RixTreeFollowUp.h"
#include "ui/controls/RixUiCrtlHListBox.h"
#include "tests/views/ViewsTestSupport.h"

namespace {

// The expected form of a pointer in the log: at least eight hex digits, padded with zeros. A null
// database becomes 0x00000000, the text the opening test expects for a document that has no
// database yet.
std::string hex(const void* p) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(p)));
    return text;
}

// Reads the title and database at the moment of the call, so the text has to be built while the
// document is open and kept for lines that are checked after it is closed.
std::string docText(AcApDocument* doc) {
    return std::string("doc = '") + doc->docTitle() + "', database = " + hex(doc->database());
}

class DocumentReactorLogTest : public ReactorTest {};

}  // namespace

// Works in two halves: a lock and unlock through the document manager show what the host really
// sends, then every notification is sent straight to the reactor, including those that are hard to
// provoke.
TEST_F(DocumentReactorLogTest, TheDocumentManagerNotificationsWriteTheirLines) {
    RixUiCrtlHListBox* display = openDisplay();
    AcApDocManager* manager = acDocManagerPtr();
    // Taking the lock and giving it back each send a pair, one before and one after the change,
    // hence four lines. The lines of the unlock repeat the command name with a # in front.
    ASSERT_EQ(manager->lockDocument(m_docA, AcAp::kWrite, "LINE"), Acad::eOk);
    ASSERT_EQ(manager->unlockDocument(m_docA), Acad::eOk);
    const std::vector<std::string> locking = linesOf(display);
    ASSERT_EQ(locking.size(), 4u);
    const std::string A = docText(m_docA);
    EXPECT_EQ(locking[0], "documentLockModeWillChange (" + A + ", curMode = (kNotLocked), cmdName = 'LINE')");
    EXPECT_EQ(locking[1], "documentLockModeChanged (" + A + ", curMode = (kWrite), cmdName = 'LINE')");
    EXPECT_EQ(locking[2], "documentLockModeWillChange (" + A + ", curMode = (kWrite), cmdName = '#LINE')");
    EXPECT_EQ(locking[3], "documentLockModeChanged (" + A + ", curMode = (kNotLocked), cmdName = '#LINE')");

    // Each notification on its own, as the reactor gets it.
    RixDocumentReactor* reactor = RixReactors::document;
    // A notification to send and the single line it must produce.
    struct Case {
        std::function<void()> send;
        std::string line;
    };
    const std::string B = docText(m_docB);
    // The calls capture by reference and run further down in this same test, while the reactor
    // pointer and the documents are still there. Where a lock notification carries several modes,
    // the last one is what the line shows: kNone, kRead, kXWrite gives curMode = (kXWrite).
    const Case cases[] = {
        {[&] { reactor->documentCreateStarted(m_docB); }, "documentCreateStarted (" + B + ")"},
        {[&] { reactor->documentCreated(m_docB); }, "documentCreated (" + B + ")"},
        {[&] { reactor->documentToBeDestroyed(m_docB); }, "documentToBeDestroyed (" + B + ")"},
        {[&] { reactor->documentDestroyed("C:\\plan.dwg"); }, "documentDestroyed (name = 'C:\\plan.dwg')"},
        {[&] { reactor->documentCreateCanceled(m_docB); }, "documentCreateCanceled (" + B + ")"},
        {[&] { reactor->documentLockModeWillChange(m_docB, AcAp::kNone, AcAp::kRead, AcAp::kXWrite, "X"); },
         "documentLockModeWillChange (" + B + ", curMode = (kXWrite), cmdName = 'X')"},
        {[&] { reactor->documentLockModeChangeVetoed(m_docB, "ERASE"); },
         "documentLockModeChangeVetoed (" + B + ", cmdName = 'ERASE')"},
        {[&] {
             // The cast makes a mode the log has no name for, which must come out as *Unknown* and
             // not as one of the two valid modes passed before it.
             reactor->documentLockModeChanged(m_docB, AcAp::kRead, AcAp::kWrite, static_cast<AcAp::DocLockMode>(0x03),
                                              "Y");
         },
         "documentLockModeChanged (" + B + ", curMode = (*Unknown*), cmdName = 'Y')"},
        {[&] { reactor->documentBecameCurrent(m_docB); }, "documentBecameCurrent (" + B + ")"},
        {[&] { reactor->documentToBeActivated(m_docB); }, "documentToBeActivated (" + B + ")"},
        {[&] { reactor->documentToBeDeactivated(m_docB); }, "documentToBeDeactivated (" + B + ")"},
        {[&] { reactor->documentActivationModified(false); }, "documentActivationModified (activation = 0)"},
        {[&] { reactor->documentActivationModified(true); }, "documentActivationModified (activation = 1)"},
        {[&] { reactor->documentActivated(m_docB); }, "documentActivated (" + B + ")"},
    };
    RixUiCrtlHListBox* others = openDisplay();
    // 0x0FFF leaves out bit 0x1000, the document category, so this second display has to stay
    // empty through all the cases.
    m_view->filterOf(others)->flags = 0x0FFF;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Emptied before each send, so that the comparison with a one-line list also fails when a
        // notification writes more than its own line.
        display->ResetContent();
        c.send();
        EXPECT_EQ(linesOf(display), std::vector<std::string>{c.line});
    }
    EXPECT_EQ(others->GetCount(), 0);
}

TEST_F(DocumentReactorLogTest, DatabasesFollowTheIntegerPreference) {
    RixUiCrtlHListBox* display = openDisplay();
    // Set after the display was opened: the preference is applied when a line is written, not when
    // the display is made.
    RixDwgProbix::instance()->setIntDisplay(RixDwgProbix::kDecimal);
    RixReactors::document->documentBecameCurrent(m_docA);
    char decimal[32];
    // The same address as a signed decimal of at least eight digits, without the 0x prefix.
    std::snprintf(decimal, sizeof decimal, "%08ld", reinterpret_cast<long>(m_docA->database()));
    EXPECT_EQ(linesOf(display), std::vector<std::string>{std::string("documentBecameCurrent (doc = '") +
                                                          m_docA->docTitle() + "', database = " + decimal + ")"});
}

TEST_F(DocumentReactorLogTest, WithoutADisplayNothingIsWritten) {
    RixUiCrtlHListBox* display = openDisplay();
    closeDisplay(display);
    // When its last display is gone the reactor has no view left to write to.
    EXPECT_EQ(RixReactors::document->view(), nullptr);
    // A list box the view made, no longer a display, gets nothing.
    RixUiCrtlHListBox* kept = dynamic_cast<RixUiCrtlHListBox*>(m_view->createWndDisplay("", &m_parent, 123));
    // The closing notice is sent by hand and the window left alive, so the list can still be asked
    // for its count afterwards.
    m_view->notify(RixAcRxClassView::kDisplayClosing, "", kept, 0);
    // Disabling and enabling activation sends two notifications, each of which would write a line
    // to a live display. The pair also leaves activation allowed for what follows.
    acDocManagerPtr()->disableDocumentActivation();
    acDocManagerPtr()->enableDocumentActivation();
    EXPECT_EQ(kept->GetCount(), 0);
    // This list did not go through closeDisplay, so the test deletes it itself.
    delete kept;
}

TEST_F(DocumentReactorLogTest, ANewDrawingIsFollowedWithoutAMainWindow) {
    const AcDbObjectId line = appendLine(m_docA->database());
    // Makes sure the line is pending before the drawing is opened; otherwise finding it later
    // would prove nothing.
    ASSERT_TRUE(pendingAppendedIds().contains(line));
    AcApDocument* doc = acDocManagerPtr()->addDocument(std::make_unique<AcDbDatabase>(), "third.dwg", false);
    ASSERT_NE(doc, nullptr);
    // The lists are only purged: what is pending stays.
    EXPECT_TRUE(pendingAppendedIds().contains(line));
    // Nothing in this test attaches anything to the new database, so its line turning up in the
    // pending list shows that the open/close reactor did.
    const AcDbObjectId added = appendLine(doc->database());
    EXPECT_TRUE(pendingAppendedIds().contains(added));
    acDocManagerPtr()->closeDocument(doc);
    // The drawing was still open while it was told to go; the next purge
    // drops what is left of it.
    purgePendingLists();
    // The purge tells the two apart by their drawing: the closed drawing's id goes, while the line
    // of the first drawing, still open, stays.
    EXPECT_FALSE(pendingAppendedIds().contains(added));
    EXPECT_TRUE(pendingAppendedIds().contains(line));
}

// The counterpart of the test before it. With a main window installed, the opening is passed on to
// the frame and the pending lists are emptied.
TEST_F(DocumentReactorLogTest, ANewDrawingIsShownToTheMainWindow) {
    installFrame(true);
    const AcDbObjectId line = appendLine(m_docA->database());
    ASSERT_TRUE(pendingAppendedIds().contains(line));
    AcApDocument* doc = acDocManagerPtr()->addDocument(std::make_unique<AcDbDatabase>(), "third.dwg", false);
    EXPECT_EQ(frame.opened, std::vector<AcDbDatabase*>{doc->database()});
    // Emptied, not purged: even the line of the first drawing is gone, though that drawing is
    // still open.
    EXPECT_TRUE(pendingAppendedIds().isEmpty());
    // Following goes on after the lists were emptied, so a line added to the new drawing is
    // pending again.
    const AcDbObjectId added = appendLine(doc->database());
    EXPECT_TRUE(pendingAppendedIds().contains(added));
    acDocManagerPtr()->closeDocument(doc);
    EXPECT_EQ(frame.closing.size(), 1u);
}

TEST_F(DocumentReactorLogTest, OpeningActivatingLockingAndClosingADrawingAreLoggedInTheHostsOrder) {
    installFrame(true);
    RixUiCrtlHListBox* display = openDisplay();
    // Bit 0x1000 alone is the document category, so this display lists document events and nothing
    // else, and the whole list can be compared below.
    m_view->filterOf(display)->flags = 0x1000;
    // A pane without the document category gets none of it, yet the frame
    // still learns of the new drawing.
    RixUiCrtlHListBox* others = openDisplay();
    m_view->filterOf(others)->flags = 0x0FFF;
    AcApDocManager* manager = acDocManagerPtr();

    AcApDocument* third = manager->addDocument(std::make_unique<AcDbDatabase>(), "third.dwg", false);
    ASSERT_NE(third, nullptr);
    // Taken now, because third is closed before the lines are compared and its title and database
    // can't be read after that.
    const std::string T = docText(third), A = docText(m_docA), B = docText(m_docB);
    EXPECT_EQ(frame.opened, std::vector<AcDbDatabase*>{third->database()});
    ASSERT_EQ(manager->lockDocument(third, AcAp::kWrite, "ERASE"), Acad::eOk);
    ASSERT_EQ(manager->unlockDocument(third), Acad::eOk);
    // While activation is disabled the switch is refused and writes no line. Only the two
    // activationModified lines appear before the switch that succeeds.
    ASSERT_EQ(manager->disableDocumentActivation(), Acad::eOk);
    EXPECT_EQ(manager->activateDocument(m_docA), Acad::eDocumentSwitchDisabled);
    ASSERT_EQ(manager->enableDocumentActivation(), Acad::eOk);
    // Goes to the first drawing and back, so that closing third has two candidates. The second
    // drawing becomes current, although the first was the one active just before.
    ASSERT_EQ(manager->activateDocument(m_docA), Acad::eOk);
    ASSERT_EQ(manager->activateDocument(third), Acad::eOk);
    // Closing the current drawing makes the last other one current.
    ASSERT_EQ(manager->closeDocument(third), Acad::eOk);

    // The whole list is compared, so a missing, extra or misplaced line fails. Closing the current
    // drawing writes no documentToBeDeactivated for it, and the next drawing is activated only
    // after documentDestroyed, which has just the name left to show.
    EXPECT_EQ(linesOf(display),
              (std::vector<std::string>{
                  // The document exists before its database joins it.
                  "documentCreateStarted (doc = 'third.dwg', database = 0x00000000)",
                  "documentCreated (" + T + ")",
                  "documentToBeDeactivated (" + B + ")",
                  "documentToBeActivated (" + T + ")",
                  "documentBecameCurrent (" + T + ")",
                  "documentActivated (" + T + ")",
                  "documentLockModeWillChange (" + T + ", curMode = (kNotLocked), cmdName = 'ERASE')",
                  "documentLockModeChanged (" + T + ", curMode = (kWrite), cmdName = 'ERASE')",
                  "documentLockModeWillChange (" + T + ", curMode = (kWrite), cmdName = '#ERASE')",
                  "documentLockModeChanged (" + T + ", curMode = (kNotLocked), cmdName = '#ERASE')",
                  "documentActivationModified (activation = 0)",
                  "documentActivationModified (activation = 1)",
                  "documentToBeDeactivated (" + T + ")",
                  "documentToBeActivated (" + A + ")",
                  "documentBecameCurrent (" + A + ")",
                  "documentActivated (" + A + ")",
                  "documentToBeDeactivated (" + A + ")",
                  "documentToBeActivated (" + T + ")",
                  "documentBecameCurrent (" + T + ")",
                  "documentActivated (" + T + ")",
                  "documentToBeDestroyed (" + T + ")",
                  "documentDestroyed (name = 'third.dwg')",
                  "documentToBeActivated (" + B + ")",
                  "documentBecameCurrent (" + B + ")",
                  "documentActivated (" + B + ")",
              }));
    // This pane may list events of other categories, so the check is on the start of each line and
    // not on an empty list.
    for (const std::string& line : linesOf(others)) EXPECT_NE(line.rfind("document", 0), 0u) << line;
    EXPECT_EQ(frame.closing.size(), 1u);
}
