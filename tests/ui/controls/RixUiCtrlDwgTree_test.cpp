// The drawing tree: what a selection hands to the registry, erasing from the
// tree, nodes added and removed as the drawing changes, and the tree written
// to a text file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/RixAcRxClassUiHandler.h"
#include "core/RixDwgProbix.h"
#include "core/RixDwgTree.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/objects/AcDbXrecord.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/win32/MessageBoxFlags.h"
#include "host/mfc/windows/CMenu.h"
#include "tests/host/mfc/TestInput.h"
#include "tests/ui/InspectorWindowTest.h"
#include "ui/RixUiDwgProbixFrame.h"
#include "ui/controls/RixUiCtrlDwgTree.h"

namespace {

// Shared by every handler instance, and emptied in SetUp. The pointers are compared only, not
// dereferenced, as the objects may be closed again by then.
std::vector<const AcRxObject*>& selections() {
    static std::vector<const AcRxObject*> objects;
    return objects;
}

// Records what the registry hands to the user-interface handlers.
class RecordingUiHandler : public RixAcRxClassUiHandler {
public:
    bool selectionChanged(const AcRxObject* object) const override {
        selections().push_back(object);
        return true;
    }
};

// Opened in binary so that the "\r\n" line ends arrive unchanged for comparison. A file that
// cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isErased(AcDbObjectId id) { return id.isErased(); }

// Offers two ways to a tree: the one in the inspector window, filled from drawings, and a bare
// control that a test fills node by node when it needs an exact shape.
class DwgTreeTest : public InspectorWindowTest {
protected:
    void SetUp() override {
        InspectorWindowTest::SetUp();
        selections().clear();
    }
    // A tree of the test's own goes first, then its parent, and the base fixture last. A test that
    // has already destroyed its tree must set m_own to null, or it would be deleted twice.
    void TearDown() override {
        if (m_own) {
            m_own->DestroyWindow();
            delete m_own;
            m_parent.DestroyWindow();
        }
        InspectorWindowTest::TearDown();
    }
    // A tree control of the test's own, outside the inspector window.
    RixUiCtrlDwgTree* ownTree() {
        // Makes one tree at a time: m_parent and m_own are reused, so the previous pair has to be
        // destroyed before a second call.
        m_parent.CreateEx(0, "RixWnd", "tree", WS_OVERLAPPED, 0, 0, 300, 400, nullptr, nullptr);
        m_own = new RixUiCtrlDwgTree;
        m_own->Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, CRect(0, 0, 300, 400), &m_parent, 181);
        return m_own;
    }
    static HTREEITEM text(RixUiCtrlDwgTree* tree, const char* label, HTREEITEM parent) {
        RixTreeInfo info(RixTreeInfo::kText);
        void* item = nullptr;
        // The new node comes back through a void pointer, which holds the tree item's handle.
        // Passing that handle as the next parent is how the tests chain levels.
        tree->insertNode(label, info, parent, false, item);
        return static_cast<HTREEITEM>(item);
    }
    static HTREEITEM object(RixUiCtrlDwgTree* tree, AcDbObjectId id, HTREEITEM parent) {
        // Carries the object id, so the node can be found by itemOf and serve as the owner of
        // nodes added later.
        RixTreeInfo info(RixTreeInfo::kObjectId, id);
        void* item = nullptr;
        tree->insertNode("object", info, parent, false, item);
        return static_cast<HTREEITEM>(item);
    }
    CWnd m_parent;
    RixUiCtrlDwgTree* m_own = nullptr;
};

TEST_F(DwgTreeTest, ADocumentNodePassesItsDatabaseAndAGroupingNodeNothing) {
    AcApDocument* doc = openDrawing("lines.dwg");
    // A line with a persistent reactor gets a grouping node for it.
    const AcDbObjectId line = addLine(doc->database());
    {
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(object, line, AcDb::kForWrite), Acad::eOk);
        object->addPersistentReactor(doc->database()->namedObjectsDictionaryId());
        object->close();
    }
    // Registered for the base class of all runtime classes, so it hears of the database object as
    // well as of entities.
    RixDwgProbix::instance()->addUiHandler(AcRxObject::desc(), new RecordingUiHandler);
    ASSERT_NE(openInspector(), nullptr);
    RixUiCtrlDwgTree* control = tree();
    control->SelectItem(control->GetRootItem());
    ASSERT_FALSE(selections().empty());
    EXPECT_EQ(selections().back(), doc->database());
    EXPECT_NE(summaryText().find("AcDbDatabase"), std::string::npos);

    // The first grouping node of the tree, whatever the handlers made.
    HTREEITEM grouping = nullptr;
    // Walks the tree depth first without recursion: to the first child, else to the next sibling,
    // else up until an ancestor has one. Climbing past the last root leaves item null and ends
    // both loops.
    for (HTREEITEM item = control->GetRootItem(); item && !grouping;) {
        if (control->nodeInfo(item).type() == RixTreeInfo::kText) grouping = item;
        HTREEITEM next = control->GetChildItem(item);
        while (!next && item) {
            next = control->GetNextSiblingItem(item);
            if (!next) item = control->GetParentItem(item);
        }
        item = next;
    }
    ASSERT_NE(grouping, nullptr);
    // The count and the text are taken before the grouping node is selected. That selection must
    // call no handler and leave the pane as it is, while the tree's current object becomes null.
    const std::size_t before = selections().size();
    const std::string summary = summaryText();
    control->SelectItem(grouping);
    EXPECT_EQ(selections().size(), before);
    EXPECT_EQ(summaryText(), summary);
    EXPECT_TRUE(control->currentObjectId().isNull());
}

TEST_F(DwgTreeTest, ErasingAnObjectOthersReferToAsksFirst) {
    AcApDocument* doc = openDrawing("layers.dwg");
    AcDbDatabase* db = doc->database();
    AcDbObjectId layer;
    {
        AcDbLayerTable* table = nullptr;
        ASSERT_EQ(db->getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
        auto* record = new AcDbLayerTableRecord;
        record->setName("Walls");
        ASSERT_EQ(table->add(layer, record), Acad::eOk);
        // A record stays open after it was added to its table, and so must be closed here, before
        // the table. Left open, it could not be opened for erasing.
        record->close();
        table->close();
    }
    const AcDbObjectId line = addLine(db);
    {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(entity, line, AcDb::kForWrite), Acad::eOk);
        entity->setLayer(layer);
        entity->close();
    }
    // A second line that stays off the new layer and that nothing refers to, the counterpart to
    // the layer used by the first line.
    const AcDbObjectId loose = addLine(db, 5);
    ASSERT_NE(openInspector(), nullptr);
    RixUiCtrlDwgTree* control = tree();
    // The command works on the selected node, hence the selection first. A failed ASSERT leaves
    // only the lambda, and the test carries on with its checks.
    auto erase = [&](AcDbObjectId id) {
        ASSERT_TRUE(control->selectObject(id));
        control->SendMessage(WM_COMMAND, RixUiCtrlDwgTree::kCmdErase);
    };

    // The answers are used up in order: No to the question, then OK to the notice that follows the
    // refusal. The object and its node must both survive.
    m_messageAnswers = {IDNO, IDOK};
    erase(layer);
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[0], "Other objects refer to this object. Erase it anyway?");
    EXPECT_EQ(m_messages[1], "There is nothing to erase.");
    EXPECT_FALSE(isErased(layer));
    EXPECT_NE(control->itemOf(layer), nullptr);

    m_messages.clear();
    erase(loose);
    EXPECT_TRUE(m_messages.empty()) << "nothing refers to it";
    EXPECT_TRUE(isErased(loose));
    EXPECT_EQ(control->itemOf(loose), nullptr);

    // With Yes there is one message only, as the notice about nothing to erase is left out. The
    // object is erased although the line still refers to it.
    m_messageAnswers = {IDYES};
    erase(layer);
    EXPECT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(isErased(layer));
    EXPECT_EQ(control->itemOf(layer), nullptr);
    // An erased object has no node left, so selecting it reports failure.
    EXPECT_FALSE(control->selectObject(layer));
}

TEST_F(DwgTreeTest, ARightClickSelectsTheNodeAndItsMenuErasesTheObject) {
    AcApDocument* doc = openDrawing("lines.dwg", 2);
    const AcDbObjectIdArray lines = modelSpaceIds(doc->database());
    ASSERT_NE(openInspector(), nullptr);
    RixUiCtrlDwgTree* control = tree();
    // The other line is selected first, so the menu's erase hits the right object only if the
    // right click has moved the selection.
    ASSERT_TRUE(control->selectObject(lines[1]));
    HTREEITEM item = control->itemOf(lines[0]);
    CRect rect;
    // TRUE asks for the rectangle of the label alone, so its centre is sure to lie on the text and
    // not on the empty part of the row.
    ASSERT_TRUE(control->GetItemRect(item, &rect, TRUE));
    CPoint point = rect.CenterPoint();
    control->ClientToScreen(&point);
    QWidget* target = widgetAtScreen(point);
    ASSERT_NE(target, nullptr);
    std::vector<std::string> shown;
    m_driver.onPopupMenu = [&](CMenu& popup, UINT, CPoint, CWnd*) -> UINT {
        // Runs while the popup is up. Entries with id 0 are separators and are skipped; a disabled
        // entry would get a suffix and so fail the comparison, which expects all five to be
        // enabled.
        for (int i = 0; i < popup.GetMenuItemCount(); ++i)
            if (popup.GetMenuItemID(i) != 0)
                shown.push_back(popup.GetMenuString(i, MF_BYPOSITION) +
                                ((popup.GetMenuState(i, MF_BYPOSITION) & MF_GRAYED) ? " (grayed)" : ""));
        return RixUiCtrlDwgTree::kCmdErase;
    };
    // The widget wants the position in its own coordinates, so the screen point is mapped back.
    // The popup handler's return value then acts as the user's choice.
    clickMouse(target, Qt::RightButton, target->mapFromGlobal(QPoint(point.x, point.y)));
    EXPECT_EQ(shown, (std::vector<std::string>{"Erase", "Relations (first query)...",
                                               "Relations (second query)...",
                                               "Relations (third query)...", "Find object..."}));
    EXPECT_TRUE(isErased(lines[0]));
    EXPECT_FALSE(isErased(lines[1]));
    EXPECT_EQ(control->itemOf(lines[0]), nullptr);
}

TEST_F(DwgTreeTest, NodesFollowObjectsAddedAndRemoved) {
    AcApDocument* doc = openDrawing("dictionaries.dwg");
    AcDbDatabase* db = doc->database();
    // A dictionary whose own xrecord is added later.
    AcDbObjectId dictionary, xrecord, orphan;
    {
        AcDbDictionary* named = nullptr;
        ASSERT_EQ(acdbOpenObject(named, db->namedObjectsDictionaryId(), AcDb::kForWrite), Acad::eOk);
        auto* owner = new AcDbDictionary;
        // setAt stores the new id in its last argument and leaves the object open. Each is closed
        // once its own entries are made, and the named object dictionary last.
        ASSERT_EQ(named->setAt("RIX_OWNER", owner, dictionary), Acad::eOk);
        auto* record = new AcDbXrecord;
        ASSERT_EQ(owner->setAt("RIX_RECORD", record, xrecord), Acad::eOk);
        record->close();
        owner->close();
        auto* lonely = new AcDbDictionary;
        ASSERT_EQ(named->setAt("RIX_LONELY", lonely, orphan), Acad::eOk);
        lonely->close();
        named->close();
    }
    // The dictionary shown twice, at depths 4 and 2 (in that order); the
    // xrecord goes below the shallower one.
    RixUiCtrlDwgTree* control = ownTree();
    HTREEITEM root = text(control, "root", nullptr);
    // The innermost call runs first, giving root, a, b, c and then the object at depth 4. This
    // deep node is made before the shallow one, so taking the first node found would choose the
    // wrong parent.
    HTREEITEM deep = object(control, dictionary, text(control, "c", text(control, "b", text(control, "a", root))));
    HTREEITEM shallow = object(control, dictionary, text(control, "d", root));
    const UINT count = control->GetCount();
    EXPECT_EQ(control->addObjectNode(xrecord), RixUiCtrlDwgTree::kAdded);
    control->expandPendingNodes();
    HTREEITEM added = control->itemOf(xrecord);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(control->GetParentItem(added), shallow);
    // The object gets a single node: the deeper copy of its owner stays without children.
    EXPECT_EQ(control->GetChildItem(deep), nullptr);

    // No node of its owner: nothing changes.
    const UINT withRecord = control->GetCount();
    // More nodes, not exactly one more, since expanding may add some below the record as well.
    // This count is then the baseline for the addition that must change nothing.
    EXPECT_GT(withRecord, count);
    AcDbObjectId inOrphan;
    {
        // This dictionary is in the drawing but has no node in the tree, so its new record has no
        // parent to go under.
        AcDbDictionary* lonely = nullptr;
        ASSERT_EQ(acdbOpenObject(lonely, orphan, AcDb::kForWrite), Acad::eOk);
        auto* record = new AcDbXrecord;
        ASSERT_EQ(lonely->setAt("RIX_NOBODY", record, inOrphan), Acad::eOk);
        record->close();
        lonely->close();
    }
    EXPECT_EQ(control->addObjectNode(inOrphan), RixUiCtrlDwgTree::kOwnerNotShown);
    EXPECT_EQ(control->GetCount(), withRecord);

    // Removed nodes are not found again; the other node of the object goes too.
    control->removeObjectNodes(dictionary);
    EXPECT_EQ(control->itemOf(dictionary), nullptr);
    EXPECT_EQ(control->itemOf(xrecord), nullptr);
    EXPECT_FALSE(control->selectObject(dictionary));
    // Both dictionary nodes and everything below them are gone, while the five text nodes that led
    // to them remain.
    EXPECT_EQ(control->GetCount(), 5u) << "root, a, b, c, d";
}

TEST_F(DwgTreeTest, TheDumpWritesTheFirstTreeSortedWithItsPrefixes) {
    struct Case {
        const char* what;
        bool secondRoot;
        const char* expected;
    } const cases[] = {
        {"one document: a level-2 node under a parent with a following sibling",
         false, "+---R\r\n    +---A\r\n    |   +---A1\r\n    |       +---X\r\n    +---B\r\n"},
        {"two documents: only the first, whose sibling draws the first column",
         true, "+---R\r\n|   +---A\r\n|   |   +---A1\r\n|   |       +---X\r\n|   +---B\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RixUiCtrlDwgTree* control = ownTree();
        HTREEITEM root = text(control, "R", nullptr);
        // B is inserted before A, so the expected order in the file can come only from sorting.
        text(control, "B", root);
        HTREEITEM a = text(control, "A", root);
        text(control, "X", text(control, "A1", a));
        // S becomes a second root with Q below it. Neither is written, but S gives R a following
        // sibling, which turns the blank first column into "|". The column for A has a bar in both
        // cases because B follows, and the one for A1 stays blank.
        if (c.secondRoot) text(control, "Q", text(control, "S", nullptr));
        const std::string path = m_dir.file("tree.txt");
        // Both passes use the same path, so the second dump must replace the file's contents and
        // not append to them.
        ASSERT_TRUE(control->dumpToFile(path.c_str()));
        EXPECT_EQ(readFile(path), c.expected);
        // The sorting stays in the control.
        EXPECT_EQ(control->GetItemText(control->GetChildItem(root)), "A");
        // Same order as in TearDown, with the pointer set to null so that TearDown does not delete
        // the tree again. If the ASSERT above ends the test early, TearDown does this work.
        m_own->DestroyWindow();
        delete m_own;
        m_own = nullptr;
        m_parent.DestroyWindow();
    }
}

TEST_F(DwgTreeTest, TheWindowsMenuWritesTheFirstDrawingsTreeIntoTheChosenFile) {
    openDrawing("first.dwg", 2);
    openDrawing("second.dwg", 1);
    RixUiDwgProbixFrame* frame = openInspector();
    ASSERT_NE(frame, nullptr);
    // Stands for the user's choice in the file dialog that the menu command opens.
    m_fileAnswer = m_dir.file("dump.txt");
    frame->SendMessage(WM_COMMAND, RixUiDwgProbixFrame::kCmdDumpTreeAsFile);
    const std::string dump = readFile(m_fileAnswer);
    // rfind with position 0 matches at the very start or not at all, so this checks how the dump
    // begins.
    EXPECT_EQ(dump.rfind("+---first.dwg\r\n", 0), 0u) << dump.substr(0, 200);
    EXPECT_EQ(dump.find("second.dwg"), std::string::npos);
    EXPECT_NE(dump.find("+---Layer table"), std::string::npos) << dump;

    // A file that cannot be written is reported; nothing is left behind.
    m_fileAnswer = m_dir.file("no-such-folder/dump.txt");
    m_messages.clear();
    frame->SendMessage(WM_COMMAND, RixUiDwgProbixFrame::kCmdDumpTreeAsFile);
    // The test's folder exists but the sub-folder does not, so opening fails. Exactly one message
    // must come of it.
    EXPECT_EQ(m_messages, (std::vector<std::string>{"Error! Can't open file"}));
}

}  // namespace
