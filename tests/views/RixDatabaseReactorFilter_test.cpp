// The object activity log's filter records and their list filters.
#include <gtest/gtest.h>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "tests/views/ViewsTestSupport.h"
#include "views/RixDatabaseReactorFilter.h"

namespace {
// Keeps each object opened through openLine open for the length of a test, because the filters
// take object pointers and not ids. TearDown closes them before the base class runs its own
// cleanup.
class DatabaseReactorFilterTest : public ReactorTest {
protected:
    AcDbObject* openLine(AcDbObjectId id) {
        AcDbObject* object = nullptr;
        EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
        m_open.push_back(object);
        return object;
    }
    void TearDown() override {
        for (AcDbObject* object : m_open) object->close();
        ReactorTest::TearDown();
    }
    std::vector<AcDbObject*> m_open;
};
}  // namespace

TEST_F(DatabaseReactorFilterTest, ANewRecordListsEveryEventOfEveryDrawingAndShowsNoBoxes) {
    RixDatabaseReactorFilter filter;
    // The object is in the second drawing while the database events name the first, so the loop
    // shows that neither drawing is filtered out.
    AcDbObject* line = openLine(appendLine(m_docB->database()));
    // Walks through ten single-bit event values, 0x001, 0x002, 0x004 and so on up to 0x200, one
    // per pass.
    for (std::uint32_t bit = 0x001; bit <= 0x200; bit <<= 1) {
        EXPECT_TRUE(filter.acceptsObjectEvent(bit, line));
        EXPECT_TRUE(filter.acceptsDatabaseEvent(bit, m_docA->database()));
    }
    EXPECT_EQ(filter.messageFlags(), 0u);
    // While no list filter is active, even an event without an object gets through.
    EXPECT_TRUE(filter.acceptsObjectEvent(0x001, nullptr));
}

TEST_F(DatabaseReactorFilterTest, AnActiveEmptyObjectFilterRejectsObjectEventsOnly) {
    RixDatabaseReactorFilter filter;
    // Active with no ids means that nothing matches, not that there is no restriction.
    filter.objectFilter().setActive(true);
    AcDbObject* line = openLine(appendLine(m_docA->database()));
    EXPECT_FALSE(filter.acceptsObjectEvent(0x010, line));
    // The object list does not apply to database events, so these pass, even with a null database.
    EXPECT_TRUE(filter.acceptsDatabaseEvent(0x080, m_docA->database()));
    EXPECT_TRUE(filter.acceptsDatabaseEvent(0x200, nullptr));

    ASSERT_EQ(filter.objectFilter().add(line->objectId()), Acad::eOk);
    // The list is read at each check, so an id added later counts at once.
    EXPECT_TRUE(filter.acceptsObjectEvent(0x010, line));
    // An active list cannot match a null object, although the same call passed on a new record.
    EXPECT_FALSE(filter.acceptsObjectEvent(0x010, nullptr));
    // Cleared, it stays active and so rejects everything it checks.
    filter.objectFilter().clear();
    // clear() empties the ids but leaves the active flag alone, so the filter goes back to
    // rejecting and not to accepting everything.
    EXPECT_TRUE(filter.objectFilter().isActive());
    EXPECT_FALSE(filter.acceptsObjectEvent(0x010, line));
}

TEST_F(DatabaseReactorFilterTest, ObjectListsTakeEachIdOnceAndRefuseTheNullId) {
    RixAcDbObjectFilter ids;
    const AcDbObjectId a = appendLine(m_docA->database());
    const AcDbObjectId b = appendLine(m_docA->database());
    const AcDbObjectId c = appendLine(m_docA->database());
    EXPECT_EQ(ids.add(AcDbObjectId::kNull), Acad::eInvalidInput);
    EXPECT_EQ(ids.add(a), Acad::eOk);
    // Adding an id twice reports success but stores it once, as the count of 1 shows.
    EXPECT_EQ(ids.add(a), Acad::eOk);
    EXPECT_EQ(ids.count(), 1);
    AcDbObjectIdArray more(0, 8);
    more.append(AcDbObjectId::kNull);
    more.append(b);
    more.append(c);
    // The array form returns how many ids it took: of null, b and c the null is skipped, which
    // gives 2 and leaves the list a, b, c.
    EXPECT_EQ(ids.add(more), 2);
    EXPECT_EQ(ids.remove(AcDbObjectId::kNull), Acad::eInvalidInput);
    EXPECT_EQ(ids.remove(b), Acad::eOk);
    // Removing b closes the gap and keeps the order, so c moves from index 2 to index 1.
    EXPECT_EQ(ids.at(0), a);
    EXPECT_EQ(ids.at(1), c);
    // An index below 0 or equal to the count gives the null id, so a caller can test the result
    // without checking the range first.
    EXPECT_TRUE(ids.at(-1).isNull());
    EXPECT_TRUE(ids.at(ids.count()).isNull());
}

TEST_F(DatabaseReactorFilterTest, DocumentListsFindTitlesAndRejectObjectsWithoutADatabase) {
    RixAcDbDocumentFilter docs;
    // The cast picks the document overload; a bare nullptr would also fit the one taking a title.
    EXPECT_EQ(docs.add(static_cast<AcApDocument*>(nullptr)), Acad::eInvalidInput);
    EXPECT_EQ(docs.remove(static_cast<AcApDocument*>(nullptr)), Acad::eInvalidInput);
    EXPECT_EQ(docs.add("nothing.dwg"), Acad::eInvalidInput);
    // Of two drawings with the same title the first is taken.
    AcApDocument* twin = acDocManagerPtr()->addDocument(std::make_unique<AcDbDatabase>(), "FIRST.dwg", false);
    // Titles are compared without regard to case, so the twin matches as well, but the drawing
    // added earlier is returned.
    EXPECT_EQ(RixAcDbDocumentFilter::documentOfTitle("First.DWG"), m_docA);
    // A title is resolved to its document when added. Adding m_docA again directly is therefore a
    // duplicate, and the count stays 1.
    EXPECT_EQ(docs.add("first.dwg"), Acad::eOk);
    EXPECT_EQ(docs.add(m_docA), Acad::eOk);
    EXPECT_EQ(docs.count(), 1);
    EXPECT_TRUE(docs.contains(m_docA));
    EXPECT_FALSE(docs.contains(twin));
    EXPECT_FALSE(docs.contains(nullptr));
    // Inactive, it accepts everything; active, only its drawings.
    AcDbObject* inB = openLine(appendLine(m_docB->database()));
    AcDbObject* inA = openLine(appendLine(m_docA->database()));
    EXPECT_TRUE(docs.acceptsObject(inB));
    docs.setActive(true);
    // An object is judged by the drawing its database belongs to, so the same line that passed a
    // moment ago is now rejected.
    EXPECT_FALSE(docs.acceptsObject(inB));
    EXPECT_TRUE(docs.acceptsObject(inA));
    // Without an object or a database there is no drawing to match, so an active list rejects
    // both.
    EXPECT_FALSE(docs.acceptsObject(nullptr));
    EXPECT_FALSE(docs.acceptsDatabase(nullptr));
    EXPECT_TRUE(docs.acceptsDatabase(m_docA->database()));
    // A drawing saved under another name is the same drawing: still listed,
    // and found by its new title.
    m_docA->setFileName("renamed.dwg", true);
    EXPECT_TRUE(docs.acceptsObject(inA));
    EXPECT_EQ(RixAcDbDocumentFilter::documentOfTitle("renamed.dwg"), m_docA);
    // The new title leads to the document already listed, so this is a duplicate again and adds
    // nothing.
    EXPECT_EQ(docs.add("renamed.dwg"), Acad::eOk);
    EXPECT_EQ(docs.count(), 1);

    // The record copies its lists by value.
    RixDatabaseReactorFilter record;
    record.setDocumentFilter(docs);
    RixDatabaseReactorFilter copy(record);
    // Clearing the copy must leave the record's list with its one drawing. The copy took over the
    // active flag as well, and clear() does not reset it.
    copy.documentFilter().clear();
    EXPECT_EQ(record.documentFilter().count(), 1);
    EXPECT_TRUE(copy.documentFilter().isActive());
    // The twin was added by this test and not by the fixture, so it is closed here.
    acDocManagerPtr()->closeDocument(twin);
}
