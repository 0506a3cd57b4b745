// The differences view: one line per object of the last compare, and a
// double click that selects the object in the drawing it is in, while that
// drawing is open.
#include <gtest/gtest.h>

#include "core/RixDwgProbix.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "tests/views/ViewsTestSupport.h"
#include "ui/controls/RixUiCrtlHListBox.h"
#include "views/RixAcDbObjectViewDifferences.h"

namespace {
// Collects the id of each object the selectionChanged hook reports, in order. The vector is a
// function-local static and outlives a single test, so SetUp has to clear it.
std::vector<AcDbObjectId>& selections() {
    static std::vector<AcDbObjectId> ids;
    return ids;
}

// An added object exists only in the second drawing, so its id goes into `after`; for other kinds
// `id` is stored in `before`. The side not filled stays as RixObjectChange constructs it.
RixObjectChange change(RixObjectChange::Kind kind, AcDbObjectId id) {
    RixObjectChange c;
    c.kind = kind;
    c.handle = id.handle().value();
    c.className = "AcDbLine";
    (kind == RixObjectChange::kAdded ? c.after : c.before) = id;
    return c;
}

class DifferencesViewTest : public ReactorTest {
protected:
    void SetUp() override {
        ReactorTest::SetUp();
        selections().clear();
        RixDwgProbix::FrameHooks hooks;
        // The cast to AcDbObject is unchecked, so this hook relies on the view reporting database
        // objects only.
        hooks.selectionChanged = [](const AcRxObject* object, RixUiDwgProbixTreeView*) {
            selections().push_back(static_cast<const AcDbObject*>(object)->objectId());
        };
        RixDwgProbix::setFrameHooks(hooks);
        m_list = static_cast<RixUiCrtlHListBox*>(m_view->createWndDisplay("", &m_parent, 7));
        m_view->addWndDisplay(m_list);
    }
    void TearDown() override {
        // The view lets go of the list before either is deleted, and the hooks are reset so that a
        // later test does not report into this one's recorder.
        m_view->removeWndDisplay(m_list);
        delete m_list;
        delete m_view;
        RixDwgProbix::setFrameHooks({});
        ReactorTest::TearDown();
    }
    // Sets the list's current line and passes the same number to notify, as a real double click
    // would; -1 stands for no line.
    void doubleClick(int line) {
        m_list->SetCurSel(line);
        m_view->notify(RixAcRxClassView::kListDblClick, "", m_list, line);
    }
    RixAcDbObjectViewDifferences* m_view = new RixAcDbObjectViewDifferences;
    RixUiCrtlHListBox* m_list = nullptr;
};
}  // namespace

TEST_F(DifferencesViewTest, ListsTheLastCompareAndSelectsWhereTheObjectIs) {
    m_view->updateView(nullptr, "", m_list);
    EXPECT_EQ(linesOf(m_list), std::vector<std::string>{"No drawings compared yet (rix_comparedrawings)"});

    const AcDbObjectId changed = appendLine(m_docA->database());
    const AcDbObjectId added = appendLine(m_docB->database());
    RixDrawingDifferences d;
    d.objects.push_back(change(RixObjectChange::kChanged, changed));
    // The list line shows only the field count, the index and the type, here "1 fields: #12
    // Point3d"; the two point values do not appear in it.
    d.objects.back().fields.push_back({RixFieldChange::kValue, 12, false, "Point3d", "(0, 0, 0)", "(1, 0, 0)"});
    d.objects.push_back(change(RixObjectChange::kAdded, added));
    RixAcDbObjectViewDifferences::setDifferences(d, m_docA->database(), m_docB->database());
    const std::vector<std::string> lines = linesOf(m_list);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Changed\t" + RixDrawingCompare::handleText(changed.handle().value()) +
                            "\tAcDbLine\t1 fields: #12 Point3d");
    // A new selection elsewhere leaves the list as it is.
    m_view->updateView(nullptr, "", m_list);
    EXPECT_EQ(linesOf(m_list), lines);

    doubleClick(0);
    doubleClick(1);
    EXPECT_EQ(selections(), (std::vector<AcDbObjectId>{changed, added}));
    // A second drawing read only for the compare cannot be looked in.
    RixAcDbObjectViewDifferences::setDifferences(d, m_docA->database(), nullptr);
    doubleClick(1);
    doubleClick(-1);
    EXPECT_EQ(selections().size(), 2u);
}
