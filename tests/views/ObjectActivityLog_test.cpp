// The object activity log: what the database reactors of its displays list
// for the notifications of the host's databases, under each display's
// filter, and the message boxes a display asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/entities/AcDbLine.h"
#include "host/aec/AecSettingsStore.h"
#include "host/mfc/modal/CCallbackModalDriver.h"
#include "host/mfc/windows/CMenu.h"
#include "host/win32/MessageBoxFlags.h"
#include "tools/RixDatabaseTools.h"
#include "core/RixResourceString.h"
#include "tests/views/ViewsTestSupport.h"
#include "ui/controls/RixUiCrtlHListBox.h"
#include "views/RixAcDbObjectViewReactor.h"
#include "views/RixDatabaseReactor.h"
#include "views/RixDatabaseReactorFilter.h"
#include "views/RixFilterDialogs.h"

namespace {

// Gives each test its own log view, opens and closes displays on it as a host window would, and
// records the text of every message box, answering OK.
class ObjectActivityLogTest : public ReactorTest {
protected:
    void SetUp() override {
        ReactorTest::SetUp();
        // New displays take their log word from this setting, and the filter dialog test saves
        // one. Without the removal, a test could start with flags left behind by another.
        AecSettingsStore::application(resourceModuleName())->removeValue("DatabaseReactorFilter", "Flags");
        m_driver.onMessageBox = [this](const CMessageBoxRequest& request) {
            m_boxes.push_back(request.text);
            return IDOK;
        };
        m_previous = CModalDriver::install(&m_driver);
    }
    void TearDown() override {
        // Walks a copy, because close erases the list from m_lists and would invalidate the
        // iteration.
        for (RixUiCrtlHListBox* list : std::vector<RixUiCrtlHListBox*>(m_lists)) close(list);
        // The driver is a member of the fixture, so it must not stay installed once the fixture is
        // gone. It is taken out after the displays are closed, so a box shown by closing them
        // would still be answered.
        CModalDriver::install(m_previous);
        // The hook is shared by all tests; cleared, so that a lambda set by one doesn't answer for
        // the next.
        RixFilterDialogs::editDatabaseFilter = nullptr;
        ReactorTest::TearDown();
    }
    // Making the window and registering it as a display are two steps. Only after addWndDisplay is
    // the list counted as a display that keeps the reactors attached.
    RixUiCrtlHListBox* open() {
        auto* list = dynamic_cast<RixUiCrtlHListBox*>(m_log.createWndDisplay("Object activity", &m_parent, 123));
        EXPECT_NE(list, nullptr);
        m_log.addWndDisplay(list);
        m_lists.push_back(list);
        return list;
    }
    // The view is told first, while the list is still registered and alive; then the list is
    // unregistered and deleted. The list must come from open and not have been closed yet, since
    // its place in m_lists is erased without a check.
    void close(RixUiCrtlHListBox* list) {
        m_log.notify(RixAcRxClassView::kDisplayClosing, "Object activity", list, 0);
        m_log.removeWndDisplay(list);
        m_lists.erase(std::find(m_lists.begin(), m_lists.end(), list));
        delete list;
    }
    static std::string refOf(AcDbObjectId id) {
        AecRmCString text;
        return RixDatabaseTools::formatObjectIdRef(id, text);
    }
    // One call gives two lines in the log, objectOpenedForModify and objectModified. A failed open
    // ends only this helper, not the test that called it.
    static void modify(AcDbObjectId id) {
        AcDbLine* line = nullptr;
        ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForWrite), Acad::eOk);
        line->setEndPoint(AcGePoint3d(4, 4, 0));
        line->close();
    }

    RixAcDbObjectViewReactor m_log;
    // The displays still open, in the order they were opened. The fixture owns them and close
    // deletes them.
    std::vector<RixUiCrtlHListBox*> m_lists;
    CCallbackModalDriver m_driver;
    CModalDriver* m_previous = nullptr;
    std::vector<std::string> m_boxes;
};

}  // namespace

// Checks the text of each kind of line under the default flags, then switches the categories off
// one at a time.
TEST_F(ObjectActivityLogTest, EachNotificationHasItsLineAndCategory) {
    RixUiCrtlHListBox* list = open();
    AcDbDatabase* db = m_docA->database();
    const AcDbObjectId line = appendLine(db);
    const std::string ref = refOf(line);
    modify(line);
    setErased(line, true);
    setErased(line, false);
    // LTSCALE starts at 1, so the line before the change shows 1 and the one after it shows 2.
    db->setLtscale(2.0);
    AcDbObjectIdArray none;
    // Sent directly to the reactor attached to this database, with an empty id array, since
    // nothing here resurrects a proxy.
    m_log.reactorOf(db)->proxyResurrectionCompleted(db, "RIXAPP", none);
    const std::vector<std::string> lines = linesOf(list);

    const struct {
        std::string line;
    } expected[] = {
        {"objectAppended (doc = 'first.dwg', object = " + ref + ")"},
        {"objectOpenedForModify (doc = 'first.dwg', object = " + ref + ")"},
        {"objectModified (doc = 'first.dwg', object = " + ref + ")"},
        {"objectErased (doc = 'first.dwg', object = " + ref + ", erased = true)"},
        {"objectErased (doc = 'first.dwg', object = " + ref + ", erased = false)"},
        {"headerSysVarWillChange (doc = 'first.dwg', name = LTSCALE, value =            1)"},
        {"headerSysVarChanged (doc = 'first.dwg', name = LTSCALE, value =            2)"},
        {"proxyResurrectionCompleted (doc = 'first.dwg', application = RIXAPP)"},
    };
    // Each line is searched for on its own, so other lines and their order don't matter.
    for (const auto& e : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), e.line), lines.end()) << e.line;

    // Each category off leaves out exactly its lines.
    const struct {
        std::uint32_t bit;
        const char* event;
    } categories[] = {
        {RixDatabaseReactor::kObjectAppended, "objectAppended"},
        {RixDatabaseReactor::kObjectOpenedForModify, "objectOpenedForModify"},
        {RixDatabaseReactor::kObjectModified, "objectModified"},
        {RixDatabaseReactor::kObjectErased, "objectErased"},
        {RixDatabaseReactor::kHeaderSysVarWillChange, "headerSysVarWillChange"},
        {RixDatabaseReactor::kHeaderSysVarChanged, "headerSysVarChanged"},
    };
    for (const auto& c : categories) {
        list->ResetContent();
        // All default categories but one. For kObjectErased, the same edits must still list the
        // append and the modification but no line starting with objectErased.
        m_log.filterOf(list)->setFlags(RixDatabaseReactorFilter::kDefaultFlags & ~c.bit);
        const AcDbObjectId other = appendLine(db);
        modify(other);
        setErased(other, true);
        db->setLtscale(3.0);
        const std::vector<std::string> shown = linesOf(list);
        for (const std::string& l : shown) EXPECT_NE(l.rfind(c.event, 0), 0u) << c.event << " listed: " << l;
        // Guards the loop above: an empty list would pass it without showing that the other
        // categories still come through.
        EXPECT_FALSE(shown.empty()) << c.event;
    }
}

// Three displays watch the same events: one unfiltered, one limited to the second drawing, one
// limited to a single object.
TEST_F(ObjectActivityLogTest, DisplaysFilterByDrawingAndByObject) {
    RixUiCrtlHListBox* all = open();
    RixUiCrtlHListBox* onlyB = open();
    RixUiCrtlHListBox* onlyOne = open();
    RixDatabaseReactorFilter* byDoc = m_log.filterOf(onlyB);
    // A filter has an active switch of its own beside its entries, so both have to be set before
    // it narrows anything.
    byDoc->documentFilter().setActive(true);
    ASSERT_EQ(byDoc->documentFilter().add("SECOND.DWG"), Acad::eOk);  // letter case ignored
    EXPECT_EQ(byDoc->documentFilter().add("missing.dwg"), Acad::eInvalidInput);

    const AcDbObjectId a = appendLine(m_docA->database());
    const AcDbObjectId b = appendLine(m_docB->database());
    // The object filter needs an existing id, so it can only be set after b is appended. The
    // display was unfiltered until then, and emptying it drops those lines before the count below.
    RixDatabaseReactorFilter* byObject = m_log.filterOf(onlyOne);
    byObject->objectFilter().setActive(true);
    ASSERT_EQ(byObject->objectFilter().add(b), Acad::eOk);
    onlyOne->ResetContent();
    modify(a);
    modify(b);
    m_docA->database()->setLtscale(5.0);

    auto has = [](RixUiCrtlHListBox* list, const std::string& part) {
        for (const std::string& l : linesOf(list))
            if (l.find(part) != std::string::npos) return true;
        return false;
    };
    const std::string refA = refOf(a), refB = refOf(b);
    EXPECT_TRUE(has(all, "objectModified (doc = 'first.dwg', object = " + refA));
    EXPECT_TRUE(has(all, "objectModified (doc = 'second.dwg', object = " + refB));
    EXPECT_FALSE(has(onlyB, "first.dwg"));
    EXPECT_TRUE(has(onlyB, "objectAppended (doc = 'second.dwg'"));
    // b opened for modify and modified, and the header variable's two.
    EXPECT_EQ(linesOf(onlyOne).size(), 4u);
    EXPECT_TRUE(has(onlyOne, refB));
    // Database events pass the object filter, not the document filter.
    EXPECT_TRUE(has(onlyOne, "headerSysVarChanged (doc = 'first.dwg'"));
    // The LTSCALE change was made in the first drawing, so the display limited to the second must
    // show neither of its two lines.
    EXPECT_FALSE(has(onlyB, "headerSysVar"));
}

// Each filter has two words: one chooses what is listed, the other which of the listed events also
// raise a box.
TEST_F(ObjectActivityLogTest, TheMessageWordShowsABoxPerDisplayAndCategory) {
    RixUiCrtlHListBox* first = open();
    RixUiCrtlHListBox* second = open();
    m_log.filterOf(first)->setMessageFlags(RixDatabaseReactor::kObjectErased);
    m_log.filterOf(second)->setMessageFlags(RixDatabaseReactor::kObjectErased | RixDatabaseReactor::kObjectAppended);
    // A box only for what the display lists.
    m_log.filterOf(second)->setFlags(RixDatabaseReactorFilter::kDefaultFlags & ~RixDatabaseReactor::kObjectAppended);
    // The second display asks for a box on appends but doesn't list them, so the append raises
    // none.
    const AcDbObjectId line = appendLine(m_docA->database());
    EXPECT_TRUE(m_boxes.empty());
    setErased(line, true);
    const std::string expected = "objectErased (doc = 'first.dwg', object = " + refOf(line) + ", erased = true)";
    // Both displays ask for a box on erasing, so the same text comes twice, once for each display.
    EXPECT_EQ(m_boxes, (std::vector<std::string>{expected, expected}));
    const std::vector<std::string> lines = linesOf(first);
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end());
}

// The count is of attached drawings, not of displays: two displays over two open drawings give 2,
// not 4.
TEST_F(ObjectActivityLogTest, ReactorsFollowTheDisplaysAndTheDrawings) {
    EXPECT_EQ(m_log.attachedCount(), 0);
    RixUiCrtlHListBox* first = open();
    RixUiCrtlHListBox* second = open();
    EXPECT_EQ(m_log.attachedCount(), 2);
    EXPECT_NE(m_log.reactorOf(m_docA->database()), nullptr);

    AcApDocument* later = acDocManagerPtr()->addDocument(std::make_unique<AcDbDatabase>(), "later.dwg", false);
    // The view is told of the new drawing by hand, and that is what attaches a third reactor.
    // Although only the first display is named, the next append shows up in the second as well.
    m_log.dwgFileOpened("Object activity", first, later->database());
    EXPECT_EQ(m_log.attachedCount(), 3);
    appendLine(later->database());
    EXPECT_NE(linesOf(second).back().find("'later.dwg'"), std::string::npos);
    // Told before the drawing is closed, so the reactor is detached while the database still
    // exists.
    m_log.dwgFileClosing("Object activity", first, later->database());
    EXPECT_EQ(m_log.reactorOf(later->database()), nullptr);
    acDocManagerPtr()->closeDocument(later);

    // A drawing destroyed while attached takes its reactor out of the map.
    auto loose = std::make_unique<AcDbDatabase>();
    // A database without a document, attached directly. Its destruction sends goodbye, which is
    // listed and lowers the count from 3 back to 2 with no call to detach.
    m_log.attach(loose.get());
    loose.reset();
    EXPECT_EQ(m_log.attachedCount(), 2);
    EXPECT_NE(linesOf(first).back().rfind("goodbye (doc = '", 0), std::string::npos);

    // Reactors stay as long as one display is left: the first close keeps both, the second takes
    // the count to 0.
    close(first);
    EXPECT_EQ(m_log.attachedCount(), 2);
    close(second);
    EXPECT_EQ(m_log.attachedCount(), 0);
    const std::size_t before = m_boxes.size();
    appendLine(m_docA->database());
    EXPECT_EQ(m_boxes.size(), before);
    // A display opened after all were closed attaches to the drawings open at that time, again
    // two, since the later one is closed.
    open();
    EXPECT_EQ(m_log.attachedCount(), 2);
}

// The dialog is replaced by a function that edits the filter it is given and returns whether OK
// was pressed. The edits reach the display's filter only if it returns true.
TEST_F(ObjectActivityLogTest, TheFilterDialogsOkAdoptsTheCopyAndSavesTheLogWord) {
    RixUiCrtlHListBox* list = open();
    RixFilterDialogs::editDatabaseFilter = [](RixDatabaseReactorFilter& filter) {
        filter.setFlags(0x011);
        filter.objectFilter().setActive(true);
        return false;
    };
    m_log.notify(RixAcRxClassView::kMenuCommand, "Object activity", list, RixAcDbObjectViewReactor::kEditFilter);
    // The function changed the flags and switched the object filter on, then returned false, so
    // none of it may show.
    EXPECT_EQ(m_log.filterOf(list)->flags(), RixDatabaseReactorFilter::kDefaultFlags);
    EXPECT_FALSE(m_log.filterOf(list)->objectFilter().isActive());

    RixFilterDialogs::editDatabaseFilter = [](RixDatabaseReactorFilter& filter) {
        filter.setFlags(0x011);
        filter.setMessageFlags(0x010);
        filter.objectFilter().setActive(true);
        return true;
    };
    m_log.notify(RixAcRxClassView::kMenuCommand, "Object activity", list, RixAcDbObjectViewReactor::kEditFilter);
    EXPECT_EQ(m_log.filterOf(list)->flags(), 0x011u);
    EXPECT_EQ(m_log.filterOf(list)->messageFlags(), 0x010u);
    EXPECT_TRUE(m_log.filterOf(list)->objectFilter().isActive());
    // Only the log word is the default of new displays.
    RixUiCrtlHListBox* later = open();
    // The log word 0x011 was saved and is taken up by the new display, while the message word
    // 0x010 and the object filter stay with the display they were set on.
    EXPECT_EQ(m_log.filterOf(later)->flags(), 0x011u);
    EXPECT_EQ(m_log.filterOf(later)->messageFlags(), 0u);
    EXPECT_FALSE(m_log.filterOf(later)->objectFilter().isActive());

    // A line added by hand, so that the list is not empty before Clear Log runs.
    list->AddString("kept?");
    m_log.notify(RixAcRxClassView::kMenuCommand, "Object activity", list, RixAcDbObjectViewReactor::kClearLog);
    EXPECT_EQ(list->GetCount(), 0);
    // Starts at -1, so that the 0 checked below can only have been set by the call. The menu
    // returned belongs to the caller, who deletes it.
    int popup = -1;
    CMenu* menu = m_log.getContextMenu("Object activity", popup);
    EXPECT_EQ(popup, 0);
    EXPECT_NE(menu, nullptr);
    delete menu;
}

// The log word stays at its default throughout. Only the message word changes, to one category per
// pass, so every box in a pass must belong to that category.
TEST_F(ObjectActivityLogTest, EachCategorysMessageBoxShowsOnlyItsOwnEvents) {
    RixUiCrtlHListBox* list = open();
    AcDbDatabase* db = m_docA->database();
    const struct {
        std::uint32_t bit;
        const char* event;
    } categories[] = {
        {RixDatabaseReactor::kObjectAppended, "objectAppended"},
        {RixDatabaseReactor::kObjectUnAppended, "objectUnAppended"},
        {RixDatabaseReactor::kObjectReAppended, "objectReAppended"},
        {RixDatabaseReactor::kObjectOpenedForModify, "objectOpenedForModify"},
        {RixDatabaseReactor::kObjectModified, "objectModified"},
        {RixDatabaseReactor::kObjectErased, "objectErased"},
        {RixDatabaseReactor::kHeaderSysVarWillChange, "headerSysVarWillChange"},
        {RixDatabaseReactor::kHeaderSysVarChanged, "headerSysVarChanged"},
        {RixDatabaseReactor::kProxyResurrectionCompleted, "proxyResurrectionCompleted"},
        {RixDatabaseReactor::kGoodbye, "goodbye"},
    };
    for (const auto& c : categories) {
        SCOPED_TRACE(c.event);
        m_boxes.clear();
        m_log.filterOf(list)->setMessageFlags(c.bit);
        // Every kind of event once: what the host sends, and the rest as it would.
        const AcDbObjectId line = appendLine(db);
        modify(line);
        setErased(line, true);
        // Each category has a different bit, so the value differs from that of the pass before.
        // With a fixed number, later passes would set LTSCALE to what it already is.
        db->setLtscale(c.bit);
        RixDatabaseReactor* reactor = m_log.reactorOf(db);
        AcDbObject* object = nullptr;
        // The line was erased just above, so it can be opened only with the last argument, which
        // admits erased objects, set to true.
        ASSERT_EQ(acdbOpenAcDbObject(object, line, AcDb::kForRead, true), Acad::eOk);
        reactor->objectUnAppended(db, object);
        reactor->objectReAppended(db, object);
        object->close();
        AcDbObjectIdArray none;
        reactor->proxyResurrectionCompleted(db, "RIXAPP", none);
        {
            // Lives only to the end of this block, where its destruction sends the goodbye event
            // for this pass.
            AcDbDatabase loose;
            m_log.attach(&loose);
        }
        // Without a box the loop below would pass unchecked, and m_boxes.front() further down
        // needs at least one entry.
        ASSERT_FALSE(m_boxes.empty()) << c.event;
        // The blank and bracket are part of the prefix, so the whole event name must match and not
        // just its beginning.
        for (const std::string& box : m_boxes) EXPECT_EQ(box.rfind(std::string(c.event) + " (", 0), 0u) << box;
        // Each box is the line the list shows.
        const std::vector<std::string> lines = linesOf(list);
        EXPECT_NE(std::find(lines.begin(), lines.end(), m_boxes.front()), lines.end()) << c.event;
    }
}
