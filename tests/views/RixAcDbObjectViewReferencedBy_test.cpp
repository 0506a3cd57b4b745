// The incoming-reference view: its name, the lines it lists for an object
// as the drawing changes, and the double click that selects a referrer.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/RixDwgProbix.h"
#include "core/RixResourceString.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/entities/AcDbEntity.h"
#include "tests/views/ViewsTestSupport.h"
#include "tools/RixDatabaseTools.h"
#include "ui/controls/RixUiCrtlHListBox.h"
#include "views/RixAcDbObjectViewReferencedBy.h"
#include "views/RixAecDbObjectUiHandler.h"

namespace {

// Receives the ids the view passes to selectionChanged. It is shared by the tests of this fixture,
// hence the clear in SetUp.
std::vector<AcDbObjectId>& frameSelections() {
    static std::vector<AcDbObjectId> ids;
    return ids;
}
// Plays the part of the tree's current item. A test sets it before a double click, because notify
// is not given an object and the view has to ask for the current one through the curSelection
// hook.
AcDbObjectId& treeSelection() {
    static AcDbObjectId id;
    return id;
}

class ReferencedByViewTest : public ReactorTest {
protected:
    void SetUp() override {
        ReactorTest::SetUp();
        frameSelections().clear();
        RixDwgProbix::FrameHooks hooks;
        hooks.curSelection = [] { return treeSelection(); };
        hooks.selectionChanged = [](const AcRxObject* object, RixUiDwgProbixTreeView*) {
            frameSelections().push_back(static_cast<const AcDbObject*>(object)->objectId());
        };
        RixDwgProbix::setFrameHooks(hooks);
        m_line = appendLine(m_docA->database());
        AcDbObject* line = nullptr;
        EXPECT_EQ(acdbOpenAcDbObject(line, m_line, AcDb::kForRead), Acad::eOk);
        // The layer id is read while the line is open and kept as a plain id, so the line can be
        // closed again before the tests run.
        m_layer = static_cast<AcDbEntity*>(line)->layerId();
        line->close();
        m_list = static_cast<RixUiCrtlHListBox*>(m_view.createWndDisplay("", &m_parent, 123));
    }
    void TearDown() override {
        delete m_list;
        ReactorTest::TearDown();
    }
    // Opens the object for read, lets the view fill the list and closes it again before the lines
    // are read. Each call collects the references afresh, which is how the first test sees the
    // drawing change.
    std::vector<std::string> show(AcDbObjectId id) {
        AcDbObject* object = nullptr;
        EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
        EXPECT_TRUE(m_view.updateView(object, rixResourceString(RixString::kReferencedByView).GetString(), m_list));
        if (object) object->close();
        return linesOf(m_list);
    }
    // Formats an id with the same tool function for the expected lines, so the tests do not depend
    // on how a handle is written out.
    static std::string reference(AcDbObjectId id) {
        AecRmCString text;
        return RixDatabaseTools::formatObjectIdRef(id, text);
    }

    RixAcDbObjectViewReferencedBy m_view;
    RixUiCrtlHListBox* m_list = nullptr;
    AcDbObjectId m_line, m_layer;
};

TEST_F(ReferencedByViewTest, ListsTheReferrersOfTheObjectAsTheDrawingChanges) {
    RixDwgProbix::instance()->addUiHandler(AcDbObject::desc(), new RixAecDbObjectUiHandler);
    RixAcRxClassView* view = RixDwgProbix::instance()->viewAt(rixResourceString(RixString::kReferencedByView).GetString());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewType(), kRelationsView);

    // The line refers to its layer through a hard pointer; 8 is the DXF group code of the layer
    // name, and AcDbEntity is the class part that holds it.
    const std::string byLine = "LINE " + reference(m_line) + ": hard pointer, 8 (AcDbEntity)";
    // The layer table owns its records, so the owner is listed as a referrer too, with a text in
    // place of the group code.
    const std::string byTable = "TABLE " + reference(m_docA->database()->layerTableId()) + ": hard ownership, (no DXF field)";
    std::vector<std::string> lines = show(m_layer);
    EXPECT_NE(std::find(lines.begin(), lines.end(), byLine), lines.end()) << lines.size();
    EXPECT_NE(std::find(lines.begin(), lines.end(), byTable), lines.end());

    // An erased referrer must drop out of the next listing without the layer itself being touched,
    // and come back once it is unerased.
    setErased(m_line, true);
    lines = show(m_layer);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), byLine), lines.end()) << "erased";
    setErased(m_line, false);
    // Another line on the same layer, made after the first listing, shows that the view does not
    // reuse an earlier result.
    const AcDbObjectId second = appendLine(m_docA->database());
    lines = show(m_layer);
    EXPECT_NE(std::find(lines.begin(), lines.end(), byLine), lines.end()) << "unerased";
    EXPECT_NE(std::find(lines.begin(), lines.end(), "LINE " + reference(second) + ": hard pointer, 8 (AcDbEntity)"),
              lines.end())
        << "appended";

    // The database is no database object: an empty list and no error.
    EXPECT_TRUE(m_view.updateView(m_docA->database(), "", m_list));
    // The list still held the layer's lines, so a count of 0 proves that they were removed.
    EXPECT_EQ(m_list->GetCount(), 0);
}

TEST_F(ReferencedByViewTest, ADoubleClickSelectsTheReferrerOfTheTreesCurrentObject) {
    treeSelection() = m_layer;
    const std::vector<std::string> lines = show(m_layer);
    // rfind with position 0 matches only at the start of the text, so this finds the first line
    // whose referrer is a LINE and passes over the layer table's.
    const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("LINE ", 0) == 0; });
    ASSERT_NE(at, lines.end());
    // The view goes by the caret to find the referrer: the last argument of the notify calls stays
    // 0 wherever the line was found.
    m_list->SetCaretIndex(int(at - lines.begin()));
    EXPECT_TRUE(m_view.notify(RixAcRxClassView::kListSelChange, "", m_list, 0));
    // A mere change of selection is handled, as the true result says, but must not move the tree.
    EXPECT_TRUE(frameSelections().empty());
    EXPECT_TRUE(m_view.notify(RixAcRxClassView::kListDblClick, "", m_list, 0));
    ASSERT_EQ(frameSelections().size(), 1u);
    EXPECT_EQ(frameSelections()[0], m_line);

    // A line beyond the references found now: nothing.
    m_list->AddString("stale");
    // The caret is on the added text, whose index is one past the last reference. The notification
    // still counts as handled, but selects nothing.
    m_list->SetCaretIndex(m_list->GetCount() - 1);
    EXPECT_TRUE(m_view.notify(RixAcRxClassView::kListDblClick, "", m_list, 0));
    EXPECT_EQ(frameSelections().size(), 1u);
}

}  // namespace
