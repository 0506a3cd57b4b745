// The relations view: its names and queries, the lines it lists for an
// object, and the double click that selects a related object.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/RixDwgProbix.h"
#include "core/RixResourceString.h"
#include "host/aec/AecDbDwgData.h"
#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/entities/AcDbEntity.h"
#include "tests/views/ViewsTestSupport.h"
#include "tools/RixDatabaseTools.h"
#include "ui/controls/RixUiCrtlHListBox.h"
#include "views/RixAecDbObjectUiHandler.h"
#include "views/RixAecDbObjectViewRelations.h"
#include "views/RixRelationText.h"

namespace {

// Ids reported through selectionChanged, kept across calls in a static and cleared by SetUp before
// each test.
std::vector<AcDbObjectId>& frameSelections() {
    static std::vector<AcDbObjectId> ids;
    return ids;
}
// Stands in for the tree's current item, returned by the curSelection hook. The tests that send
// double clicks set it, since notify itself carries no object.
AcDbObjectId& treeSelection() {
    static AcDbObjectId id;
    return id;
}

std::string viewName(RixString::Id id) { return rixResourceString(id).GetString(); }

class RelationsViewTest : public ReactorTest {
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
        m_list = static_cast<RixUiCrtlHListBox*>(m_view.createWndDisplay("", &m_parent, 123));
    }
    void TearDown() override {
        delete m_list;
        ReactorTest::TearDown();
    }
    // What the view lists for `id` under the view name `name`.
    std::vector<std::string> show(AcDbObjectId id, const std::string& name, bool* result = nullptr) {
        AcDbObject* object = nullptr;
        EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
        // The view name decides which queries run, so one view object serves the four registered
        // names.
        const bool ok = m_view.updateView(object, name.c_str(), m_list);
        if (object) object->close();
        // `result` separates a refused name, which gives false, from a view that ran and found
        // nothing to list.
        if (result) *result = ok;
        return linesOf(m_list);
    }
    // The lines one service query gives, as the view writes them.
    static std::vector<std::string> expected(int mask, AcDbObjectId id) {
        AcDbObject* object = nullptr;
        EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
        // Both arrays start with length 0 and grow by 8. The service fills them in step: codes[i]
        // is the kind of relation that leads to ids[i].
        AcDbObjectIdArray ids(0, 8);
        AcArray<Adesk::Int32> codes(0, 8);
        AecDbRelationService* service = AecDbDwgData::forDatabase(object->database())->relationService();
        // The mask picks one query: 1 for references, 2 for referenced-by, 4 for ownership. Asking
        // the service directly gives an expectation that does not come from the view.
        if (mask == 1) service->getReferences(object, ids, codes);
        if (mask == 2) service->getReferencedBy(object, ids, codes);
        if (mask == 4) service->getOwnership(object, ids, codes);
        // Only ids and codes are needed from here on, so the object is closed before the text is
        // built.
        object->close();
        std::vector<std::string> lines;
        for (int i = 0; i < ids.length(); ++i) lines.push_back(RixRelationText::line(ids[i], codes[i]).GetString());
        return lines;
    }

    RixAecDbObjectViewRelations m_view;
    RixUiCrtlHListBox* m_list = nullptr;
    AcDbObjectId m_line;
};

TEST_F(RelationsViewTest, RegistersFourNamesAndEachNameRunsItsQueries) {
    RixDwgProbix::instance()->addUiHandler(AcDbObject::desc(), new RixAecDbObjectUiHandler);
    // The order matters: indices 0 to 2 match the masks 1, 2 and 4, and index 3 is the view that
    // runs all of them.
    const std::string names[] = {viewName(RixString::kRelationsFirstView), viewName(RixString::kRelationsSecondView),
                                 viewName(RixString::kRelationsThirdView), viewName(RixString::kRelationsAllView)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        RixAcRxClassView* view = RixDwgProbix::instance()->viewAt(name.c_str());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getViewType(), kRelationsView);
    }
    // Only the low 16 bits are compared, where Win32 keeps the styles particular to a control
    // class; the general window styles lie above them.
    EXPECT_EQ(m_list->GetStyle() & 0xFFFF, 0x0901u);

    // A layer: referred to by the line, owned by the layer table.
    AcDbObjectId layer;
    {
        AcDbObject* line = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(line, m_line, AcDb::kForRead), Acad::eOk);
        layer = static_cast<AcDbEntity*>(line)->layerId();
        line->close();
    }
    // The two objects complement each other: the line mainly points to others, while the layer is
    // pointed to, so each query has something to find.
    const AcDbObjectId ids[] = {m_line, layer};
    for (AcDbObjectId id : ids) {
        std::vector<std::string> all;
        for (int mask : {1, 2, 4}) {
            const std::vector<std::string> lines = expected(mask, id);
            // Turns a mask into an index in names: 1 gives 0, 2 gives 1, and 4 is handled apart
            // because 4 - 1 would give 3, the combined view.
            EXPECT_EQ(show(id, names[mask == 4 ? 2 : mask - 1]), lines) << mask;
            all.insert(all.end(), lines.begin(), lines.end());
        }
        // The combined view must list the three results one after the other, in the order
        // references, referenced-by, ownership, with nothing merged or sorted.
        EXPECT_EQ(show(id, names[3]), all);
        // Without this check the comparisons would also pass if neither the service nor the view
        // returned a single relation.
        EXPECT_FALSE(all.empty());
    }
    // The line's owner is model space, the last line of the ownership query.
    const AcDbObjectId modelSpace = m_docA->database()->modelSpaceId();
    AecRmCString reference;
    EXPECT_EQ(show(m_line, names[2]).front(), std::string("Relation: owner, ") +
                                                  RixDatabaseTools::formatObjectIdRef(modelSpace, reference));
    // The reverse direction: the layer's second view has to name the line as the object holding a
    // hard pointer to it.
    const std::vector<std::string> referencedBy = show(layer, names[1]);
    EXPECT_NE(std::find(referencedBy.begin(), referencedBy.end(),
                        std::string("Relation: hard pointer, ") + RixDatabaseTools::formatObjectIdRef(m_line, reference)),
              referencedBy.end());
}

TEST_F(RelationsViewTest, OtherNamesObjectsAndKindsGiveNoRelationLines) {
    bool result = true;
    // Fills the list first, so that the empty result below shows that an unknown name clears old
    // lines and does not just add none.
    show(m_line, viewName(RixString::kRelationsAllView));
    ASSERT_GT(m_list->GetCount(), 0);
    EXPECT_TRUE(show(m_line, "Summary", &result).empty());
    EXPECT_FALSE(result);
    // The database is no database object: an empty list and no error.
    EXPECT_TRUE(m_view.updateView(m_docA->database(), viewName(RixString::kRelationsAllView).c_str(), m_list));
    EXPECT_EQ(m_list->GetCount(), 0);
    // The same name gave false for a line but gives true here, so a host object that is no
    // database object is settled before the name is looked at. It also shows that the null list is
    // not used in this case.
    EXPECT_TRUE(m_view.updateView(m_docA->database(), "Summary", nullptr));
    // Kinds past the service's: the format with the number, no comma.
    EXPECT_STREQ(RixRelationText::kindText(3).GetString(), "soft pointer,");
    // Values above the known range and below zero take the same fallback, so 6 reads "kind 6" and
    // -1 reads "kind -1".
    EXPECT_STREQ(RixRelationText::kindText(6).GetString(), "kind 6");
    EXPECT_STREQ(RixRelationText::kindText(-1).GetString(), "kind -1");
}

TEST_F(RelationsViewTest, ADoubleClickSelectsTheRelatedObjectOfTheTreesCurrentObject) {
    const std::string ownership = viewName(RixString::kRelationsThirdView);
    // The double click looks up the relations of this object again, so it has to be the one whose
    // lines are on show, or the caret index would point into another list.
    treeSelection() = m_line;
    show(m_line, ownership);
    m_list->SetCaretIndex(0);
    EXPECT_TRUE(m_view.notify(RixAcRxClassView::kListSelChange, ownership.c_str(), m_list, 0));
    // Moving the selection inside the list is accepted, but only a double click may select an
    // object.
    EXPECT_TRUE(frameSelections().empty());
    EXPECT_TRUE(m_view.notify(RixAcRxClassView::kListDblClick, ownership.c_str(), m_list, 0));
    ASSERT_EQ(frameSelections().size(), 1u);
    EXPECT_EQ(frameSelections()[0], m_docA->database()->modelSpaceId());
    // The view reports its choice through the hook only; what the tree then makes current is left
    // to the frame.
    EXPECT_EQ(treeSelection(), m_line);

    // A line beyond the relations collected now, another name, an erased
    // tree object: nothing.
    m_list->AddString("stale");
    // The caret is on the text just added, one past the relations collected, so the call is
    // handled but selects nothing.
    m_list->SetCaretIndex(m_list->GetCount() - 1);
    EXPECT_TRUE(m_view.notify(RixAcRxClassView::kListDblClick, ownership.c_str(), m_list, 0));
    m_list->SetCaretIndex(0);
    // The caret is back on a valid line, so the false result comes from the name alone.
    EXPECT_FALSE(m_view.notify(RixAcRxClassView::kListDblClick, "Summary", m_list, 0));
    // With a valid name and caret, only the erased state of the tree's object is left to make the
    // notification fail.
    setErased(m_line, true);
    EXPECT_FALSE(m_view.notify(RixAcRxClassView::kListDblClick, ownership.c_str(), m_list, 0));
    // Still the one selection from the first double click: none of the three calls above added
    // another.
    EXPECT_EQ(frameSelections().size(), 1u);
}

}  // namespace
