// The view framework's display list and the summary and pick-set views:
// what they show for an object and for the current drawing's pick-first
// set, and what a click in the pick-set list selects.
#include <gtest/gtest.h>

#include "core/RixDwgProbix.h"
#include "handlers/RixClassHandlers.h"
#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "host/mfc/controls/CEdit.h"
#include "tests/views/ViewsTestSupport.h"
#include "tools/RixDatabaseTools.h"
#include "ui/controls/RixUiCrtlHListBox.h"
#include "views/RixAcDbObjectViewPickSet.h"
#include "views/RixAcDbObjectViewSummary.h"

namespace {

// Collects the objects that the views hand to the frame's selection hook, so that a test can see
// what a click selected. It is shared by all tests of the fixture and therefore cleared in SetUp.
std::vector<const AcRxObject*>& frameSelections() {
    static std::vector<const AcRxObject*> objects;
    return objects;
}

// Fixture with three lines in the first drawing and one pick-set display. pick() sets the
// drawing's pick-first set, show() fills the list from it, and notify() on the view leads back to
// the hook that fills frameSelections().
class ObjectViewsTest : public ReactorTest {
protected:
    void SetUp() override {
        ReactorTest::SetUp();
        rixRegisterClassHandlers(*RixDwgProbix::instance());
        frameSelections().clear();
        RixDwgProbix::FrameHooks hooks;
        hooks.selectionChanged = [](const AcRxObject* object, RixUiDwgProbixTreeView*) {
            frameSelections().push_back(object);
        };
        RixDwgProbix::setFrameHooks(hooks);
        // The view reads the set of the current drawing, while pick() writes that of m_docA, so
        // the two have to be the same document.
        acDocManagerPtr()->setCurDocument(m_docA);
        m_a = appendLine(m_docA->database());
        m_b = appendLine(m_docA->database());
        m_c = appendLine(m_docA->database());
        m_list = static_cast<RixUiCrtlHListBox*>(m_pickSet.createWndDisplay("Pick set", &m_parent, 123));
    }
    void TearDown() override {
        // The fixture owns the list window and deletes it before the base fixture is torn down.
        delete m_list;
        ReactorTest::TearDown();
    }
    void pick(std::initializer_list<AcDbObjectId> ids) {
        AcDbObjectIdArray set(0, 8);
        for (AcDbObjectId id : ids) set.append(id);
        m_docA->setPickfirstSet(set);
    }
    // Shows the pick set with `marked` (null for none) as the selection.
    void show(AcDbObjectId marked) {
        // Stays null for a null id, which is how updateView is told that nothing is selected.
        // Otherwise the object is open only for the duration of the update.
        AcDbObject* object = nullptr;
        if (!marked.isNull()) {
            ASSERT_EQ(acdbOpenAcDbObject(object, marked, AcDb::kForRead), Acad::eOk);
        }
        m_pickSet.updateView(object, "Pick set", m_list);
        if (object) object->close();
    }
    RixAcDbObjectViewPickSet m_pickSet;
    RixUiCrtlHListBox* m_list = nullptr;
    AcDbObjectId m_a, m_b, m_c;
};

TEST_F(ObjectViewsTest, ADisplayIsListedOnceAndRemovingKeepsTheOthersInOrder) {
    RixAcDbObjectViewSummary view;
    // The windows are never created on screen; the display list is only asked about their
    // addresses.
    CWnd first, second, third, never;
    EXPECT_TRUE(view.addWndDisplay(&first));
    EXPECT_FALSE(view.addWndDisplay(&first));
    EXPECT_EQ(view.wndDisplayCount(), 1);
    // Removing a window that was never added is reported with false and leaves the list as it is.
    EXPECT_FALSE(view.removeWndDisplay(&never));
    view.addWndDisplay(&second);
    view.addWndDisplay(&third);
    EXPECT_TRUE(view.removeWndDisplay(&second));
    ASSERT_EQ(view.wndDisplayCount(), 2);
    EXPECT_EQ(view.wndDisplay(0), &first);
    EXPECT_EQ(view.wndDisplay(1), &third);
}

TEST_F(ObjectViewsTest, TheSummaryShowsOnlyTheLastObjectsDescription) {
    RixAcDbObjectViewSummary view;
    CWnd* display = view.createWndDisplay("Summary", &m_parent, 123);
    ASSERT_NE(dynamic_cast<CEdit*>(display), nullptr);
    EXPECT_EQ(display->GetStyle() & ES_READONLY, static_cast<DWORD>(ES_READONLY));
    AcDbObject* line = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(line, m_a, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(view.updateView(line, "Summary", display));
    line->close();
    EXPECT_NE(display->GetWindowText().find("AcDbLine"), std::string::npos);
    // A database is no AcDbObject, but the summary takes any AcRxObject. The new text replaces the
    // old one, so the line's class name must be gone.
    EXPECT_TRUE(view.updateView(m_docB->database(), "Summary", display));
    const std::string text = display->GetWindowText();
    EXPECT_NE(text.find("AcDbDatabase"), std::string::npos) << text;
    EXPECT_EQ(text.find("AcDbLine"), std::string::npos) << text;
    // A missing display is no error: the call still returns true.
    EXPECT_TRUE(view.updateView(m_docB->database(), "Summary", nullptr));
    delete display;
}

TEST_F(ObjectViewsTest, ThePickSetListsEveryPickedObjectAndMarksTheSelectedOne) {
    struct Case {
        const char* what;
        std::vector<AcDbObjectId> picked;
        AcDbObjectId marked;
        // The expected number of lines and the index of the marked one, where -1 means that no
        // line is marked.
        int lines, selected;
    } const cases[] = {
        {"nothing picked", {}, m_a, 0, -1},
        {"the selection not picked", {m_b, m_c}, m_a, 2, -1},
        {"no selection", {m_b, m_c}, AcDbObjectId(), 2, -1},
        {"the selection picked", {m_a, m_b, m_c}, m_b, 3, 1},
        {"picked twice: the later line", {m_b, m_a, m_b}, m_b, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbObjectIdArray set(0, 8);
        for (AcDbObjectId id : c.picked) set.append(id);
        m_docA->setPickfirstSet(set);
        show(c.marked);
        EXPECT_EQ(m_list->GetCount(), c.lines);
        EXPECT_EQ(m_list->GetCurSel(), c.selected);
    }
    AecRmCString reference;
    // The list still shows the last case, whose first picked object is m_b.
    EXPECT_EQ(m_list->GetText(0), RixDatabaseTools::formatObjectIdRef(m_b, reference));
}

TEST_F(ObjectViewsTest, ChoosingALineSelectsItsObjectAndADoubleClickDoesNothing) {
    pick({m_a, m_b});
    show(AcDbObjectId());
    m_list->SetCurSel(1);
    // The double click counts as handled, hence true, but does not reach the hook.
    EXPECT_TRUE(m_pickSet.notify(RixAcRxClassView::kListDblClick, "Pick set", m_list, 1));
    EXPECT_TRUE(frameSelections().empty());
    // The index passed is -1 and m_b is selected all the same: the line comes from the list's
    // current selection, set to 1 above, not from the argument.
    EXPECT_TRUE(m_pickSet.notify(RixAcRxClassView::kListSelChange, "Pick set", m_list, -1));
    ASSERT_EQ(frameSelections().size(), 1u);
    EXPECT_EQ(static_cast<const AcDbObject*>(frameSelections()[0])->objectId(), m_b);

    // The set changed since the list was filled: the line is out of it.
    pick({m_a});
    EXPECT_TRUE(m_pickSet.notify(RixAcRxClassView::kListSelChange, "Pick set", m_list, 1));
    EXPECT_EQ(frameSelections().size(), 1u);

    // A change of the set rebuilds the list.
    pick({m_c, m_b, m_a});
    m_pickSet.pickfirstModified("Pick set", m_list);
    EXPECT_EQ(m_list->GetCount(), 3);
    // The rebuilt list has no marked line, although one was selected before the change.
    EXPECT_EQ(m_list->GetCurSel(), -1);
}

}  // namespace
