/*
 * Checks which calls a database and its objects make to their reactors, and in what order, while
 * objects are appended, opened, erased and closed, header variables change and a database is
 * destroyed. The recording reactors turn the calls into texts such as "appended" plus a handle,
 * and the tests compare those lists with the expected ones. Reactors are attached by plain
 * pointer, so one that dies before its database has to be removed first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/tables/AcDbRegAppTable.h"
#include "host/rx/AcRxClass.h"
#include "tests/host/db/DbTestSupport.h"

using Events = std::vector<std::string>;

TEST(Notifications, AppendModifyEraseUneraseInOrder) {
    AcDbDatabase db;
    RecordingDatabaseReactor dbLog;
    db.addReactor(&dbLog);
    RecordingObjectReactor objectLog;
    objectLog.log = &dbLog.events;  // one log, so the order between the two shows

    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(acdbOpenObject(model, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    dbLog.events.clear();
    auto* entity = new RixTestEntity();
    entity->addReactor(&objectLog);
    AcDbObjectId id;
    ASSERT_EQ(model->appendAcDbEntity(id, entity), Acad::eOk);
    const std::string h = handleText(id);
    EXPECT_TRUE(dbLog.events.empty()) << "nothing is told before the new object is closed";
    entity->close();
    // A new object's first close reports the append and the close, without openedForModify or
    // modified.
    EXPECT_EQ(dbLog.events, (Events{"appended " + h, "obj:closed " + h}));
    model->close();

    dbLog.events.clear();
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    object->close();
    // Opening for write and closing is enough to count as a modification, although nothing was
    // changed. The database hears openedForModify before the object's reactor but modified after
    // it, and closed comes last.
    EXPECT_EQ(dbLog.events, (Events{"openedForModify " + h, "obj:openedForModify " + h, "obj:modified " + h,
                                    "modified " + h, "obj:closed " + h}));

    dbLog.events.clear();
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
    object->close();
    EXPECT_EQ(dbLog.events, Events{}) << "a read open tells nobody";

    dbLog.events.clear();
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(object->erase(), Acad::eOk);
    object->close();
    EXPECT_EQ(dbLog.events, (Events{"openedForModify " + h, "obj:openedForModify " + h, "erased " + h,
                                    "obj:erased " + h, "obj:modified " + h, "modified " + h, "obj:closed " + h}));

    dbLog.events.clear();
    // The fourth argument lets an erased object be opened; without it the open would fail with
    // eWasErased before erase(false) could bring the object back.
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite, true), Acad::eOk);
    ASSERT_EQ(object->erase(false), Acad::eOk);
    object->close();
    EXPECT_EQ(dbLog.events, (Events{"openedForModify " + h, "obj:openedForModify " + h, "unerased " + h,
                                    "obj:unerased " + h, "obj:modified " + h, "modified " + h, "obj:closed " + h}));

    // dbLog and objectLog are declared after db and so die before it. Both have to be detached by
    // then, or the database would say goodbye to destroyed reactors.
    db.removeReactor(&dbLog);
    dbLog.events.clear();
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    object->removeReactor(&objectLog);
    object->close();
    // objectLog was removed between the open and the close, so it heard the first but not modified
    // or closed.
    EXPECT_EQ(dbLog.events, (Events{"obj:openedForModify " + h}));
}

TEST(Notifications, GoodbyeWhenTheDatabaseGoes) {
    Events log;
    RecordingDatabaseReactor dbLog;
    RecordingObjectReactor objectLog;
    objectLog.log = &log;
    std::string h;
    {
        // The inner block ends the database while the reactors and the log are still alive, so
        // what its destructor reports can be examined afterwards.
        AcDbDatabase db;
        db.addReactor(&dbLog);
        AcDbObjectId id = appendTestEntity(db);
        h = handleText(id);
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
        object->addReactor(&objectLog);
        object->close();
        log.clear();
    }
    EXPECT_EQ(dbLog.events.back(), "goodbye");
    EXPECT_EQ(log, (Events{"obj:goodbye " + h}));
}

namespace {
// A database object that reacts to other objects as a persistent reactor.
class RixTestWatcher : public AcDbObject {
    ACDB_DECLARE_MEMBERS(RixTestWatcher)
public:
    int modifiedCount = 0;
    int erasedCount = 0;
    void modified(const AcDbObject*) override { ++modifiedCount; }
    void erased(const AcDbObject*, bool) override { ++erasedCount; }
};
}  // namespace
ACDB_DEFINE_MEMBERS(RixTestWatcher, AcDbObject, "RIXTESTWATCHER")

TEST(Notifications, ReactorListsHoldTransientAndPersistentEntries) {
    // The transient reactor outlives the database that tells it goodbye.
    Events log;
    RecordingObjectReactor transient;
    transient.log = &log;
    AcDbDatabase db;
    AcDbObjectId watched = appendTestEntity(db);
    auto* watcher = new RixTestWatcher();
    AcDbObjectId watcherId;
    ASSERT_EQ(db.addAcDbObject(watcherId, watcher), Acad::eOk);
    watcher->close();

    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, watched, AcDb::kForWrite), Acad::eOk);
    // Added once the object is already open, which is why the expected log below starts with
    // erased and has no openedForModify.
    object->addReactor(&transient);
    ASSERT_EQ(object->addPersistentReactor(watcherId), Acad::eOk);
    object->addPersistentReactor(watcherId);  // once only
    const AcDbVoidPtrArray* list = object->reactors();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->length(), 2);
    // One void pointer array holds both raw reactor pointers and packed object ids.
    // acdbIsPersistentReactor has to tell them apart before an entry is used as either; asking a
    // transient entry for its id gives a null id.
    EXPECT_FALSE(acdbIsPersistentReactor((*list)[0]));
    EXPECT_EQ((*list)[0], &transient);
    EXPECT_TRUE(acdbIsPersistentReactor((*list)[1]));
    EXPECT_EQ(acdbPersistentReactorObjectId((*list)[1]), watcherId);
    EXPECT_TRUE(acdbPersistentReactorObjectId((*list)[0]).isNull());
    object->erase();
    object->close();

    RixTestWatcher* w = nullptr;
    ASSERT_EQ(acdbOpenObject(w, watcherId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(w->modifiedCount, 1);
    EXPECT_EQ(w->erasedCount, 1);
    w->close();
    EXPECT_EQ(log, (Events{"obj:erased " + handleText(watched), "obj:modified " + handleText(watched),
                           "obj:closed " + handleText(watched)}));

    // An erased watcher is told nothing.
    ASSERT_EQ(acdbOpenObject(w, watcherId, AcDb::kForWrite), Acad::eOk);
    w->erase();
    w->close();
    // The watched object was erased above, hence the true. This write open and close would raise
    // modifiedCount to 2 if the erased watcher were still called.
    ASSERT_EQ(acdbOpenAcDbObject(object, watched, AcDb::kForWrite, true), Acad::eOk);
    object->close();
    ASSERT_EQ(acdbOpenObject(w, watcherId, AcDb::kForRead, true), Acad::eOk);
    EXPECT_EQ(w->modifiedCount, 1);
    w->close();
}

TEST(Notifications, HeaderVariableChangesAreAnnounced) {
    AcDbDatabase db;
    RecordingDatabaseReactor dbLog;
    db.addReactor(&dbLog);
    ASSERT_EQ(db.setLtscale(2.5), Acad::eOk);
    ASSERT_EQ(db.setOrthomode(true), Acad::eOk);
    EXPECT_EQ(dbLog.events, (Events{"willChange LTSCALE", "changed LTSCALE", "willChange ORTHOMODE", "changed ORTHOMODE"}));
    dbLog.events.clear();
    // The value is checked before willChange goes out, so a NaN leaves 2.5 in place and the log
    // empty.
    EXPECT_EQ(db.setLtscale(std::numeric_limits<double>::quiet_NaN()), Acad::eInvalidInput);
    EXPECT_EQ(db.ltscale(), 2.5);
    EXPECT_TRUE(dbLog.events.empty()) << "a refused value changes nothing and tells nobody";
    db.removeReactor(&dbLog);
}
