/*
 * Tests the undo history of a document by changing lines in its model space and checking them
 * after undo and redo. Changes made between beginGroup and endGroup form one named step, and undo
 * and redo return the names of the steps they went through. The helpers open, change and close an
 * object each time, so none stays open when a step is undone. The x of a line's start point shows
 * which state the object is in.
 */
#include <gtest/gtest.h>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcApUndoHistory.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/core/AcDbObjectReactor.h"

namespace {
struct Fixture : ::testing::Test {
    void SetUp() override {
        doc = acDocManagerPtr()->addDocument(std::make_unique<AcDbDatabase>(true, false), "", false);
        db = doc->database();
    }
    void TearDown() override { acDocManagerPtr()->closeDocument(doc); }

    AcDbObjectId addLine(double x) {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        // Once appended, the line belongs to the database, so it is closed here and not deleted.
        auto* line = new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 1, 0));
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
        line->close();
        space->close();
        return id;
    }
    double startX(AcDbObjectId id) {
        AcDbLine* line = nullptr;
        // The last argument also opens erased objects, so a line can be read whether erased or
        // not; -1 means that opening failed.
        if (acdbOpenObject(line, id, AcDb::kForRead, true) != Acad::eOk) return -1;
        double x = line->startPoint().x;
        line->close();
        return x;
    }
    void moveStart(AcDbObjectId id, double x) {
        AcDbLine* line = nullptr;
        ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForWrite), Acad::eOk);
        line->setStartPoint(AcGePoint3d(x, 0, 0));
        line->close();
    }
    void erase(AcDbObjectId id) {
        AcDbObject* o = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(o, id, AcDb::kForWrite), Acad::eOk);
        o->erase();
        o->close();
    }

    AcApDocument* doc = nullptr;
    AcDbDatabase* db = nullptr;
};

struct CountingReactor : AcDbObjectReactor {
    void modified(const AcDbObject*) override { ++modifiedCount; }
    int modifiedCount = 0;
};
}  // namespace

TEST_F(Fixture, UndoAndRedoRestoreAppendChangeAndErase) {
    AcApUndoHistory& undo = doc->undoHistory();
    undo.beginGroup("LINE");
    AcDbObjectId id = addLine(1);
    undo.endGroup();
    undo.beginGroup("STRETCH");
    moveStart(id, 5);
    undo.endGroup();
    undo.beginGroup("ERASE");
    erase(id);
    undo.endGroup();
    EXPECT_EQ(undo.undoableSteps(), 3);

    EXPECT_EQ(undo.undo(1), std::vector<std::string>{"ERASE"});
    EXPECT_FALSE(id.isErased());
    EXPECT_EQ(startX(id), 5);
    EXPECT_EQ(undo.undo(1), std::vector<std::string>{"STRETCH"});
    EXPECT_EQ(startX(id), 1);
    // Only one step is left, so asking for 5 undoes one and returns one name.
    EXPECT_EQ(undo.undo(5), std::vector<std::string>{"LINE"});
    EXPECT_TRUE(id.isErased());  // an undone append leaves the object out of sight
    EXPECT_TRUE(undo.undo(1).empty());

    EXPECT_EQ(undo.redo(), std::vector<std::string>{"LINE"});
    EXPECT_FALSE(id.isErased());
    EXPECT_EQ(startX(id), 1);
    EXPECT_EQ(undo.redo(), std::vector<std::string>{"STRETCH"});
    EXPECT_EQ(startX(id), 5);
    // A new change forgets what could be redone.
    undo.beginGroup("MOVE");
    moveStart(id, 7);
    undo.endGroup();
    EXPECT_FALSE(undo.canRedo());
    EXPECT_TRUE(undo.redo().empty());
}

TEST_F(Fixture, MarksGroupsAndControl) {
    AcApUndoHistory& undo = doc->undoHistory();
    undo.beginGroup("LINE");
    AcDbObjectId a = addLine(1);
    undo.endGroup();
    undo.addMark();
    // The two LINE steps inside the user group become one step named GROUP, so undoBack below
    // returns a single name and erases b and c together, stopping at the mark with a intact.
    undo.beginUserGroup();
    undo.beginGroup("LINE");
    AcDbObjectId b = addLine(2);
    undo.endGroup();
    undo.beginGroup("LINE");
    AcDbObjectId c = addLine(3);
    undo.endGroup();
    EXPECT_TRUE(undo.endUserGroup());
    EXPECT_FALSE(undo.endUserGroup());
    undo.beginGroup("EMPTY");
    undo.endGroup();  // nothing changed: no step

    bool hitMark = false;
    EXPECT_EQ(undo.undoBack(hitMark), std::vector<std::string>{"GROUP"});
    EXPECT_TRUE(hitMark);
    EXPECT_TRUE(b.isErased());
    EXPECT_TRUE(c.isErased());
    EXPECT_FALSE(a.isErased());

    undo.setControl(AcApUndoHistory::kControlOne);
    undo.beginGroup("LINE");
    addLine(4);
    undo.endGroup();
    // The step for a was still undoable, so without the limit the count would be 2.
    EXPECT_EQ(undo.undoableSteps(), 1);
    undo.setControl(AcApUndoHistory::kControlNone);
    EXPECT_EQ(undo.undoableSteps(), 0);
    undo.beginGroup("LINE");
    addLine(5);
    undo.endGroup();
    EXPECT_EQ(undo.undoableSteps(), 0);
}

TEST_F(Fixture, TransientReactorsStayWithTheObjectAcrossUndo) {
    AcApUndoHistory& undo = doc->undoHistory();
    AcDbObjectId id = addLine(1);
    // Keeps the append out of the STRETCH step, so that undo(1) below moves the line back and does
    // not remove it.
    undo.endGroup();
    CountingReactor reactor;
    undo.beginGroup("STRETCH");
    moveStart(id, 2);
    undo.endGroup();
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(o, id, AcDb::kForRead), Acad::eOk);
        o->addReactor(&reactor);
        o->close();
    }
    undo.undo(1);
    EXPECT_EQ(startX(id), 1);
    moveStart(id, 3);  // the restored object still tells the reactor
    // The reactor is attached after the stretch, so the one call comes from the move to 3; the
    // undo is expected to add none.
    EXPECT_EQ(reactor.modifiedCount, 1);
    AcDbObject* o = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(o, id, AcDb::kForRead), Acad::eOk);
    // The reactor is a local and the document is closed later, in TearDown, so it must be detached
    // before it goes out of scope.
    o->removeReactor(&reactor);
    o->close();
}
