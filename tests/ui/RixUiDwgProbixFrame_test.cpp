// The inspector window with the module loaded in process: one window for
// every run of rix_rixprobix, its layout kept in the settings across close
// and reopen, the activity-tracking commands, the selection hub and the link
// with the drawing's pick-first set and highlighting.
#include <gtest/gtest.h>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/aec/AecSettingsStore.h"
#include "host/aec/AecUiResourceHandle.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbEntity.h"
#include "tests/ui/InspectorWindowTest.h"
#include "ui/RixUiDwgProbixFrame.h"
#include "ui/RixUiDwgProbixTreeView.h"
#include "ui/RixUiDwgProbixView.h"
#include "ui/controls/RixUiCrtlHListBox.h"
#include "ui/controls/RixUiCtrlDwgTree.h"

namespace {

// The window's layout is read and seeded here under the "DwgProbixFrame" section. The tests use
// this to plant values before a start and to see what a close wrote.
AecSettingsStore* store() { return AecSettingsStore::application("RixProbix45"); }

// Helpers that read the open window through RixUiDwgProbixFrame::instance() on each call and keep
// no pointer of their own, so they still work after a test has closed and reopened the window.
// They dereference the instance unchecked: call them only while the window is open.
class FrameTest : public InspectorWindowTest {
protected:
    // Packs the width of splitter column 0 into cx and the height of row 0 into cy, so one
    // comparison covers both. The minimum sizes are read because the calls demand them, and are
    // dropped.
    CSize columnAndRow() {
        int column = 0, row = 0, minimum = 0;
        RixUiDwgProbixFrame::instance()->splitter().GetColumnInfo(0, column, minimum);
        RixUiDwgProbixFrame::instance()->splitter().GetRowInfo(0, row, minimum);
        return CSize(column, row);
    }
    std::vector<std::string> viewNames() {
        std::vector<std::string> names;
        for (int i = 0; i < 3; ++i) names.push_back(pane(i)->currentViewName().GetString());
        return names;
    }
    // Chooses through the pane's combo box instead of calling the pane. An ASSERT inside a helper
    // returns from the helper alone, so after a wrong name the failure is recorded but the calling
    // test goes on.
    void choose(int index, const char* name) {
        CComboBox& selector = pane(index)->viewSelector();
        ASSERT_TRUE(CModalDriver::input(selector, name)) << name;
    }
    CRect windowRect() {
        CRect r;
        RixUiDwgProbixFrame::instance()->GetWindowRect(&r);
        return r;
    }
};

TEST_F(FrameTest, ASecondRunKeepsTheWindowAndOnlySelectsTheLastPickedObject) {
    AcApDocument* doc = openDrawing("lines.dwg", 3);
    const AcDbObjectIdArray lines = modelSpaceIds(doc->database());
    AcDbObjectIdArray picked(0, 8);
    picked.append(lines[2]);
    // The first line is appended last on purpose: the expected selection is the end of the pick
    // order, which here differs from the order of the lines in model space.
    picked.append(lines[0]);
    doc->setPickfirstSet(picked);
    RixUiDwgProbixFrame* frame = openInspector();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->curSelection(), lines[0]);

    // Position and column width are moved away from what a fresh start gives, so a second run that
    // rebuilt the window or laid it out anew would show in the last two checks.
    frame->MoveWindow(40, 30, 700, 500);
    frame->splitter().SetColumnInfo(0, 222, 0);
    frame->splitter().RecalcLayout();
    const CRect placed = windowRect();
    // Empties the array for reuse; without it the ids of the earlier pick would stay in front of
    // the new ones.
    picked.setLogicalLength(0);
    picked.append(lines[0]);
    picked.append(lines[1]);
    doc->setPickfirstSet(picked);
    EXPECT_EQ(frame->curSelection(), lines[1]) << "the tree follows the drawing's selection";

    picked.setLogicalLength(0);
    picked.append(lines[2]);
    doc->setPickfirstSet(picked);
    // The same pointer means that no second window was made. The tree already follows the new set
    // before this run, so the next check holds that running the command again leaves the right
    // node selected.
    EXPECT_EQ(openInspector(), frame);
    EXPECT_EQ(frame->curSelection(), lines[2]);
    EXPECT_EQ(windowRect(), placed);
    EXPECT_EQ(columnAndRow().cx, 222);
}

// Each pass opens a new window on prepared settings. The order of the cases matters: no pass
// removes the two splitter values, so the case that needs them absent has to come before those
// that write them.
TEST_F(FrameTest, AFirstStartTakesTheDefaultSizesClampedToHalfTheWindow) {
    openDrawing("empty.dwg");
    struct Case {
        const char* what;
        int storedColumn, storedRow;  // 0: nothing stored
        // When set, the expected size is worked out from the real window, since the frame's extra
        // pixels are not known beforehand, and the expected field is ignored.
        bool clamped;
        CSize expected;
    } const cases[] = {
        {"nothing stored: 180 and 180", 0, 0, false, CSize(180, 180)},
        {"larger than the window: half of it", 2000, 2000, true, CSize()},
        {"stored sizes that fit", 250, 120, false, CSize(250, 120)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A stored placement would replace the default 640 by 480 that the size checks below rely
        // on.
        store()->removeValue("DwgProbixFrame", "WindowPos");
        if (c.storedColumn) {
            store()->setInt("DwgProbixFrame", "SplitterLeftWndColumnWidth", c.storedColumn);
            store()->setInt("DwgProbixFrame", "SplitterTopWndRowHeight", c.storedRow);
        }
        ASSERT_NE(openInspector(), nullptr);
        EXPECT_EQ(RixUiDwgProbixFrame::instance()->GetIcon(TRUE),
                  LoadIcon(aecResourceHandle("RixProbix45"), MAKEINTRESOURCE(135)));
        // Needed beside the comparison above, which would also hold if both icons were null.
        EXPECT_NE(RixUiDwgProbixFrame::instance()->GetIcon(TRUE), nullptr);
        // 640 by 480; the window layer learns a new window's frame only once
        // it is shown, so the frame comes on top of that.
        const CSize size = windowRect().Size();
        EXPECT_GE(size.cx, 640);
        EXPECT_LE(size.cx, 650);
        EXPECT_GE(size.cy, 480);
        EXPECT_LE(size.cy, 490);
        // Halving is integer division: in a window 645 wide a stored column of 2000 comes back as
        // 322, while a stored 250 is below that limit and stays 250.
        EXPECT_EQ(columnAndRow(), c.clamped ? CSize(size.cx / 2, size.cy / 2) : c.expected);
        // The default views are checked in the first case alone, where the settings hold no
        // earlier choice of the test.
        if (!c.storedColumn) {
            // Pane 0 shows the summary, panes 1 and 2 the first two
            // relations views.
            EXPECT_STREQ(pane(0)->currentViewName(), "Summary");
            EXPECT_STREQ(pane(1)->currentViewName(), "Relations: references");
            EXPECT_STREQ(pane(2)->currentViewName(), "Relations: referenced by");
            EXPECT_NE(pane(1)->currentView(), nullptr);
        }
        // Without this the next pass would get the window that is already open, and the values it
        // stores would not be read.
        RixUiDwgProbixFrame::destroyInstance();
    }
}

TEST_F(FrameTest, PlacementSizesAndViewsComeBackAfterCloseAndReopen) {
    openDrawing("lines.dwg", 1);
    RixUiDwgProbixFrame* frame = openInspector();
    ASSERT_NE(frame, nullptr);
    frame->MoveWindow(60, 50, 800, 600);
    frame->splitter().SetColumnInfo(0, 260, 0);
    // 260 and 210 are below half of 800 by 600, so the clamp to half the window does not alter
    // them when they are read back.
    frame->splitter().SetRowInfo(0, 210, 0);
    frame->splitter().RecalcLayout();
    // Each pane gets a view other than its default, so a reopened window that fell back to the
    // defaults would fail in all three places.
    choose(0, "Pick set");
    choose(1, "Summary");
    choose(2, "Editor activity");
    const CRect placed = windowRect();
    // The close is carried out within SendMessage. From here on the old frame pointer is dangling,
    // which is why it is assigned anew before its next use.
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(RixUiDwgProbixFrame::instance(), nullptr);
    EXPECT_EQ(m_host.dialogs.size(), 0u);

    frame = openInspector();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(windowRect(), placed);
    EXPECT_EQ(columnAndRow(), CSize(260, 210));
    EXPECT_EQ(viewNames(), (std::vector<std::string>{"Pick set", "Summary", "Editor activity"}));
    AecRmCString stored;
    // The stored keys count from 1 while pane() counts from 0: "SplitterView3" belongs to pane(2).
    store()->getString("DwgProbixFrame", "SplitterView3", stored);
    EXPECT_STREQ(stored, "Editor activity");
    // The frame menu's close command closes it the same way.
    frame->SendMessage(WM_COMMAND, RixUiDwgProbixFrame::kCmdClose);
    EXPECT_EQ(RixUiDwgProbixFrame::instance(), nullptr);
}

// The commands need exactly one pane with the matching view. The test goes from none to two to
// one; in the first two states the outcome is a message, in the last the list is cleared without
// one.
TEST_F(FrameTest, TrackingCommandsActOnTheOnePaneThatTracks) {
    openDrawing("empty.dwg");
    RixUiDwgProbixFrame* frame = openInspector();
    ASSERT_NE(frame, nullptr);
    // All three panes are set, so that no activity view is left over from the defaults or from
    // stored settings.
    choose(0, "Summary");
    choose(1, "Summary");
    choose(2, "Summary");
    struct Step {
        const char* what;
        UINT command;
        const char* message;  // null: none expected
    };
    const Step none[] = {
        {"no object activity pane", RixUiDwgProbixFrame::kCmdTrackObjectClearList,
         "There is no window to track the \"AcDBObject activity\""},
        {"no editor activity pane", RixUiDwgProbixFrame::kCmdTrackEditorSetFilter,
         "There is no window to track the \"editor activity\""},
    };
    for (const Step& s : none) {
        SCOPED_TRACE(s.what);
        // Messages pile up over the whole test; clearing them lets the comparison demand exactly
        // one for this command.
        m_messages.clear();
        frame->SendMessage(WM_COMMAND, s.command);
        EXPECT_EQ(m_messages, (std::vector<std::string>{s.message}));
    }

    // With two matching panes the command has no single target. The message then names the pane's
    // own context menu, with a hint that differs between clearing and filtering.
    choose(1, "Editor activity");
    choose(2, "Editor activity");
    const Step several[] = {
        {"two panes, clearing", RixUiDwgProbixFrame::kCmdTrackEditorClearList,
         "There is more than one window to track the \"editor activity\"\n"
         "-> clear the list in the context sensitive menu of the view"},
        {"two panes, the filter", RixUiDwgProbixFrame::kCmdTrackEditorSetFilter,
         "There is more than one window to track the \"editor activity\"\n"
         "-> set the reactor filter in the context sensitive menu of the view"},
    };
    for (const Step& s : several) {
        SCOPED_TRACE(s.what);
        m_messages.clear();
        frame->SendMessage(WM_COMMAND, s.command);
        EXPECT_EQ(m_messages, (std::vector<std::string>{s.message}));
    }

    // Leaves pane 1 as the one pane that tracks. Its display window is not remade by a change in
    // pane 2, so the list fetched next stays valid to the end.
    choose(2, "Summary");
    auto* log = dynamic_cast<RixUiCrtlHListBox*>(pane(1)->displayWindow());
    ASSERT_NE(log, nullptr);
    // Puts at least one line into the log. Without it the count of 0 at the end would prove
    // nothing.
    command("rix_rixprobix");
    ASSERT_GT(log->GetCount(), 0) << "the editor activity shows the command";
    m_messages.clear();
    frame->SendMessage(WM_COMMAND, RixUiDwgProbixFrame::kCmdTrackEditorClearList);
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(log->GetCount(), 0);
}

TEST_F(FrameTest, ATreeSelectionUpdatesTheThreePanesButNotTheTree) {
    AcApDocument* doc = openDrawing("lines.dwg", 2);
    const AcDbObjectIdArray lines = modelSpaceIds(doc->database());
    {
        AcDbObject* line = nullptr;
        // The reactor is added and the line closed before the window opens, so the tree finds it
        // when it is built. Left open for write, the line could not be opened for reading later.
        ASSERT_EQ(acdbOpenAcDbObject(line, lines[0], AcDb::kForWrite), Acad::eOk);
        line->addPersistentReactor(doc->database()->namedObjectsDictionaryId());
        line->close();
    }
    RixUiDwgProbixFrame* frame = openInspector();
    ASSERT_NE(frame, nullptr);
    choose(0, "Summary");
    choose(1, "Pick set");
    choose(2, "Summary");
    AcDbObjectIdArray picked(0, 8);
    // The pick order fixes the rows of the pick-set pane: the second line is row 0, the first line
    // row 1. It also leaves the first line selected in the tree, so selecting the second one below
    // is a real change.
    picked.append(lines[1]);
    picked.append(lines[0]);
    doc->setPickfirstSet(picked);

    RixUiCtrlDwgTree* control = tree();
    HTREEITEM node = control->itemOf(lines[1]);
    ASSERT_NE(node, nullptr);
    control->SelectItem(node);
    EXPECT_EQ(control->GetSelectedItem(), node);
    const std::string summary0 = pane(0)->displayWindow()->GetWindowText();
    const std::string summary2 = pane(2)->displayWindow()->GetWindowText();
    EXPECT_NE(summary0.find("AcDbLine"), std::string::npos) << summary0;
    // Panes 0 and 2 show the same view, so equal texts mean that the selection reached both and
    // not just the first.
    EXPECT_EQ(summary0, summary2);
    auto* picks = dynamic_cast<RixUiCrtlHListBox*>(pane(1)->displayWindow());
    ASSERT_NE(picks, nullptr);
    EXPECT_EQ(picks->GetCount(), 2);
    EXPECT_EQ(picks->GetCurSel(), 0) << "the pick-set pane marks the selected line";

    // The named object dictionary is also the first line's persistent
    // reactor: its second node, below the line, stays selected, as the tree
    // is not told of its own selection again.
    HTREEITEM reactors = findItem(control, "Persistent reactors", control->itemOf(lines[0]));
    ASSERT_NE(reactors, nullptr);
    HTREEITEM again = control->GetChildItem(reactors);
    ASSERT_NE(again, nullptr);
    // Guards the test itself: if itemOf returned this very node, a tree that wrongly selected the
    // object a second time would end up on the same node and go unnoticed.
    ASSERT_NE(again, control->itemOf(doc->database()->namedObjectsDictionaryId()));
    control->SelectItem(again);
    EXPECT_EQ(control->GetSelectedItem(), again);
    EXPECT_NE(summaryText().find("AcDbDictionary"), std::string::npos);

    // A selection from another pane reaches the tree too.
    picks->SetCurSel(1);
    pane(1)->SendMessage(WM_COMMAND, MAKEWPARAM(123, LBN_SELCHANGE), reinterpret_cast<LPARAM>(picks->m_hWnd));
    EXPECT_EQ(control->currentObjectId(), lines[0]);
    EXPECT_EQ(frame->curSelection(), lines[0]);
}

TEST_F(FrameTest, SelectingAnEntityHighlightsItAndTheDrawingsSelectionSelectsItsNode) {
    AcApDocument* first = openDrawing("first.dwg", 2);
    AcApDocument* second = openDrawing("second.dwg", 1);
    const AcDbObjectIdArray lines = modelSpaceIds(first->database());
    const AcDbObjectIdArray other = modelSpaceIds(second->database());
    // The drawing opened last is not the one under test. Both the current document and the working
    // database are set to the first, since highlighting depends on the working one.
    acDocManagerPtr()->setCurDocument(first);
    acdbHostApplicationServices()->setWorkingDatabase(first->database());
    ASSERT_NE(openInspector(), nullptr);
    // An entity that cannot be opened for read counts as not highlighted. It is closed again at
    // once, because an entity left open for read would block a later open for write.
    auto highlighted = [](AcDbObjectId id) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return false;
        const bool on = entity->isHighlighted();
        entity->close();
        return on;
    };
    RixUiCtrlDwgTree* control = tree();
    ASSERT_TRUE(control->selectObject(lines[0]));
    EXPECT_TRUE(highlighted(lines[0]));
    ASSERT_TRUE(control->selectObject(lines[1]));
    // Highlighting moves with the selection: the entity left behind is switched off, not just the
    // new one switched on.
    EXPECT_FALSE(highlighted(lines[0]));
    EXPECT_TRUE(highlighted(lines[1]));

    // An entity of a drawing that is not the working one is shown, not
    // highlighted, and is not the tree's current object.
    ASSERT_TRUE(control->selectObject(other[0]));
    EXPECT_FALSE(highlighted(other[0]));
    EXPECT_FALSE(highlighted(lines[1]));
    EXPECT_TRUE(control->currentObjectId().isNull());
    EXPECT_NE(summaryText().find("AcDbLine"), std::string::npos);

    // A click in the drawing view sets the pick-first set.
    AcDbObjectIdArray picked(0, 8);
    picked.append(lines[0]);
    first->setPickfirstSet(picked);
    EXPECT_EQ(control->GetSelectedItem(), control->itemOf(lines[0]));
    EXPECT_TRUE(highlighted(lines[0]));
}

TEST_F(FrameTest, DrawingsOpenedAndClosedAddAndRemoveTheirNodes) {
    openDrawing("first.dwg", 1);
    ASSERT_NE(openInspector(), nullptr);
    // Opened while the window is up, so its nodes can come only from the notification of the
    // opening, not from the first build of the tree.
    AcApDocument* later = openDrawing("later.dwg", 2);
    RixUiCtrlDwgTree* control = tree();
    // Every drawing is a root node, and the later one follows as the sibling of the first.
    HTREEITEM second = control->GetNextSiblingItem(control->GetRootItem());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(control->GetItemText(second), "later.dwg");
    EXPECT_NE(findItem(control, "*Model_Space", second), nullptr) << "its tree is built at once";
    // Its lines were added after it opened: the end of the next command brings them.
    const AcDbObjectIdArray lines = modelSpaceIds(later->database());
    EXPECT_EQ(control->itemOf(lines[1]), nullptr);
    command("rix_rixprobix");
    ASSERT_NE(control->itemOf(lines[1]), nullptr) << m_output;
    // Closing takes away the whole root with all below it, and the look-up by id must forget those
    // nodes too instead of returning a removed one.
    acDocManagerPtr()->closeDocument(later);
    EXPECT_EQ(control->GetNextSiblingItem(control->GetRootItem()), nullptr);
    EXPECT_EQ(control->itemOf(lines[1]), nullptr);
}

TEST_F(FrameTest, TheTreePanesSelectionIsThePreSelectedIdUntilItHasAControl) {
    AcApDocument* doc = openDrawing("lines.dwg", 1);
    const AcDbObjectId line = modelSpaceIds(doc->database())[0];
    // Made through its runtime class but given no window, so the pane has no tree control to ask
    // and curSelection falls back to the id set beforehand.
    auto* pane = static_cast<RixUiDwgProbixTreeView*>(RUNTIME_CLASS(RixUiDwgProbixTreeView)->CreateObject());
    pane->setPreSelected(line);
    EXPECT_EQ(pane->curSelection(), line);
    // No window was created, so there is none to destroy first and a plain delete is enough.
    delete pane;
}

TEST_F(FrameTest, UnloadingTheModuleClosesTheWindowAndKeepsItsLayout) {
    openDrawing("lines.dwg", 1);
    RixUiDwgProbixFrame* frame = openInspector();
    ASSERT_NE(frame, nullptr);
    // The third pane's default is another view, so finding this name later shows that it was
    // stored at unloading.
    choose(2, "Pick set");
    ASSERT_TRUE(unload());
    EXPECT_EQ(RixUiDwgProbixFrame::instance(), nullptr);
    AecRmCString stored;
    store()->getString("DwgProbixFrame", "SplitterView3", stored);
    EXPECT_STREQ(stored, "Pick set");
    // And it comes back as it was when the module is loaded again.
    ASSERT_TRUE(load());
    // The frame pointer from before the unload is dead; the window is a new one, and its pane is
    // fetched again through pane().
    ASSERT_NE(openInspector(), nullptr);
    EXPECT_STREQ(pane(2)->currentViewName(), "Pick set");
}

}  // namespace
