// The framework's drawing stream, and adding entities to a drawing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/entities/AcDbLine.h"
#include "host/aec/AecDbDispSet.h"
#include "host/aec/AecDbUtil.h"
#include "host/aec/AecStreamAcad.h"
#include "tests/support/db/TestDrawing.h"

namespace {
// Writes every call as a word; lines as "line x,y>x,y".
class RecordingSink : public AcGiStreamSink {
public:
    // The casts drop fractions and z is left out, so tests that compare these words should use
    // whole coordinates in the plane.
    void wcsLine(const AcGePoint3d& s, const AcGePoint3d& e) override {
        calls.push_back("line " + std::to_string(int(s.x)) + "," + std::to_string(int(s.y)) + ">" +
                        std::to_string(int(e.x)) + "," + std::to_string(int(e.y)));
    }
    // The id is left out of the word, so expected lists do not depend on which ids a drawing hands
    // out.
    void pushLayer(AcDbObjectId) override { calls.push_back("pushLayer"); }
    void popLayer() override { calls.push_back("popLayer"); }
    void pushColor(int c) override { calls.push_back("pushColor " + std::to_string(c)); }
    void popColor() override { calls.push_back("popColor"); }
    void pushEnt(const AcGiDrawable*) override { calls.push_back("pushEnt"); }
    void popEnt() override { calls.push_back("popEnt"); }
    void pushViewSet(const AcRxObject*) override { calls.push_back("pushViewSet"); }
    void popViewSet() override { calls.push_back("popViewSet"); }
    std::vector<std::string> calls;
};

// A stream that records instead of drawing, as a capture stream does: its
// pushes and pops call the base first, its lines do not reach the base.
class CaptureStream : public AecStreamAcad {
public:
    CaptureStream(AcDbDatabase* db, AcGiStreamSink* output) : AecStreamAcad(db, output) {}
    // Does not call the base, which is what keeps lines from the output. The abort comes from
    // inside the callback, while drawEntity is still running.
    void wcsLine(const AcGePoint3d& s, const AcGePoint3d& e) override {
        seen.wcsLine(s, e);
        // Sampled here because the flag can be seen only during a run; afterwards stateFlags no
        // longer has it.
        drawingWhileLine = (stateFlags() & kDrawing) != 0;
        if (abortAfterFirstLine) abort();
    }
    void pushColor(int c) override {
        AecStreamAcad::pushColor(c);
        seen.pushColor(c);
    }
    void popColor() override {
        AecStreamAcad::popColor();
        seen.popColor();
    }
    // Kept apart from the output given to the constructor, so a test can compare what the subclass
    // saw with what was passed on.
    RecordingSink seen;
    bool drawingWhileLine = false;
    // Stays set until the test resets it, and would otherwise end the next run too.
    bool abortAfterFirstLine = false;
};

// One line from (1,2) to (4,6) in model space. It has a layer and a colour of its own so that
// drawing with traits has something to push.
class FrameworkStream : public ::testing::Test {
protected:
    void SetUp() override {
        db = std::make_unique<AcDbDatabase>(true, true);
        walls = addTestLayer(*db, "Walls");
        auto* line = new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(4, 6, 0));
        // Must come before setLayer and setColorIndex, because it sets the layer and colour to the
        // drawing's current ones and would overwrite them.
        line->setDatabaseDefaults(db.get());
        line->setLayer(walls);
        line->setColorIndex(1);
        // No close follows: the call takes the line over and leaves it closed, which is why
        // withLine can open it by id.
        ASSERT_EQ(AecDbUtil::addToDatabase(line, db.get(), &lineId), Acad::eOk);
    }
    // Opens the line for each run and closes it again. If the open fails, fn is not run and the
    // test is marked as failed.
    template <typename Fn>
    void withLine(Fn&& fn) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(entity, lineId, AcDb::kForRead), Acad::eOk);
        fn(entity);
        entity->close();
    }

    std::unique_ptr<AcDbDatabase> db;
    AcDbObjectId walls, lineId;
};
}  // namespace

TEST_F(FrameworkStream, TheBasePassesEverythingToItsOutput) {
    RecordingSink view;
    AecStreamAcad stream(db.get(), &view);
    // The pops mirror the pushes: entity, layer, colour, the line, then colour, layer, entity. An
    // output that keeps stacks depends on this nesting.
    withLine([&](AcDbEntity* e) { EXPECT_TRUE(stream.drawEntity(e, AecStreamAcad::kDrawWithTraits)); });
    EXPECT_EQ(view.calls, (std::vector<std::string>{"pushEnt", "pushLayer", "pushColor 1", "line 1,2>4,6",
                                                     "popColor", "popLayer", "popEnt"}));
    // Without this the seven words of the first run would stand before the single line expected
    // next.
    view.calls.clear();
    withLine([&](AcDbEntity* e) { EXPECT_TRUE(stream.drawEntity(e, AecStreamAcad::kDrawLines)); });
    EXPECT_EQ(view.calls, (std::vector<std::string>{"line 1,2>4,6"}));
    EXPECT_EQ(stream.stateFlags(), 0u);
    // A null entity is refused with false rather than counted as drawn.
    EXPECT_FALSE(stream.drawEntity(nullptr, AecStreamAcad::kDrawWithTraits));
}

TEST_F(FrameworkStream, ASubclassSeesTraitsAndLinesInDrawingOrderAndDrawsNothing) {
    RecordingSink view;
    CaptureStream stream(db.get(), &view);
    withLine([&](AcDbEntity* e) { EXPECT_TRUE(stream.drawEntity(e, AecStreamAcad::kDrawWithTraits)); });
    // The layer and entity pushes are missing here because CaptureStream overrides just the colour
    // calls and the line.
    EXPECT_EQ(stream.seen.calls, (std::vector<std::string>{"pushColor 1", "line 1,2>4,6", "popColor"}));
    EXPECT_TRUE(stream.drawingWhileLine);
    // The base's pushes still reach the output; the lines do not.
    for (const std::string& call : view.calls) EXPECT_EQ(call.rfind("line", 0), std::string::npos) << call;
    EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "pushColor 1"), view.calls.end());
}

TEST_F(FrameworkStream, AbortEndsTheRunAndTheNextRunDrawsAgain) {
    // The stream also works without an output, so pushes and pops need not go anywhere.
    CaptureStream stream(db.get(), nullptr);
    stream.abortAfterFirstLine = true;
    withLine([&](AcDbEntity* e) { EXPECT_FALSE(stream.drawEntity(e, AecStreamAcad::kDrawLines)); });
    // The flag outlives the aborted run, so a caller can still ask why drawEntity returned false.
    // The next run clears it.
    EXPECT_TRUE(stream.stateFlags() & AecStreamAcad::kAborted);
    EXPECT_FALSE(stream.isActive());
    stream.abortAfterFirstLine = false;
    // The line that triggered the abort was recorded before the abort, so it has to be removed
    // first.
    stream.seen.calls.clear();
    withLine([&](AcDbEntity* e) { EXPECT_TRUE(stream.drawEntity(e, AecStreamAcad::kDrawLines)); });
    EXPECT_EQ(stream.seen.calls, (std::vector<std::string>{"line 1,2>4,6"}));
    EXPECT_FALSE(stream.stateFlags() & AecStreamAcad::kAborted);
}

TEST_F(FrameworkStream, DisplayContextIsKeptForTheQueries) {
    RecordingSink view;
    AecStreamAcad stream(db.get(), &view);
    // The stream hands back this very pointer, so the set must outlive its time on the stream. It
    // need not be in a database.
    AecDbDispSet plan("Plan");
    EXPECT_EQ(stream.currentViewSet(), nullptr);
    stream.pushViewSet(&plan);
    stream.pushViewDir(AcGeVector3d(1, 0, 0));
    EXPECT_EQ(stream.currentViewSet(), &plan);
    EXPECT_EQ(stream.currentViewDir(), AcGeVector3d(1, 0, 0));
    stream.popViewDir();
    stream.popViewSet();
    stream.popViewSet();  // one pop too many changes nothing
    EXPECT_EQ(stream.currentViewSet(), nullptr);
    // With no direction pushed the answer is the z axis, a view from above, while the view set
    // falls back to null.
    EXPECT_EQ(stream.currentViewDir(), AcGeVector3d::kZAxis);
    // The extra pop changes nothing in the stream but is still passed on, hence two pops for one
    // push. The recorder has no word for view directions.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"pushViewSet", "popViewSet", "popViewSet"}));
    stream.setDragging(true);
    EXPECT_TRUE(stream.isDragging());
    EXPECT_EQ(stream.stateFlags(), unsigned(AecStreamAcad::kDragging));
}

TEST_F(FrameworkStream, AddingAnEntityGoesToTheCurrentSpace) {
    // Tells the space by the owner of the entity. The null checks let a failed open give false
    // instead of a crash.
    auto inSpace = [&](AcDbObjectId space, AcDbObjectId id) {
        AcDbObject* object = nullptr;
        EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
        bool owned = object && object->ownerId() == space;
        if (object) object->close();
        return owned;
    };
    EXPECT_TRUE(inSpace(db->modelSpaceId(), lineId));

    // Switched after SetUp added its line, so the two lines show that the space is chosen when an
    // entity is added.
    ASSERT_EQ(db->setCurrentSpaceId(db->paperSpaceId()), Acad::eOk);
    AcDbObjectId id;
    ASSERT_EQ(AecDbUtil::addToDatabase(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), db.get(), &id),
              Acad::eOk);
    EXPECT_TRUE(inSpace(db->paperSpaceId(), id));
    // A line without a layer took the drawing's current one.
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    EXPECT_FALSE(entity->layerId().isNull());
    entity->close();

    EXPECT_EQ(AecDbUtil::addToDatabase(nullptr, db.get(), &id), Acad::eNullEntityPointer);
    // id still held the line added above; a failed call clears it, so the caller cannot take the
    // old id for a new one.
    EXPECT_TRUE(id.isNull());
    // The database takes the entity over even when it cannot be added: no leak, no crash.
    EXPECT_EQ(AecDbUtil::addToDatabase(new AcDbLine, nullptr, &id), Acad::eNoDatabase);
}

TEST_F(FrameworkStream, ObjectsAndExtensionDictionariesOpen) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(AecDbUtil::openObject(object, lineId, AcDb::kForWrite), Acad::eOk);
    AcDbDictionary* dict = nullptr;
    // A missing extension dictionary is an ordinary answer with its own status, and the pointer
    // comes back null.
    EXPECT_EQ(AecDbUtil::openExtensionDictionary(object, dict), Acad::eKeyNotFound);
    EXPECT_EQ(dict, nullptr);
    ASSERT_EQ(object->createExtensionDictionary(), Acad::eOk);
    ASSERT_EQ(AecDbUtil::openExtensionDictionary(object, dict), Acad::eOk);
    // Without a mode argument the dictionary opens for reading; a caller who wants to change it
    // has to ask for that.
    EXPECT_TRUE(dict->isReadEnabled() && !dict->isWriteEnabled());
    dict->close();
    object->erase();
    object->close();
    // The id stays known after the erase, but a normal open refuses it. The typed overload below
    // gives the same status.
    EXPECT_EQ(AecDbUtil::openObject(object, lineId, AcDb::kForRead), Acad::eWasErased);
    AcDbLine* line = nullptr;
    EXPECT_EQ(AecDbUtil::openObject(line, lineId, AcDb::kForRead), Acad::eWasErased);
    // The layer is alive, so here the class check answers: a layer record is not an AcDbLine.
    EXPECT_EQ(AecDbUtil::openObject(line, walls, AcDb::kForRead), Acad::eNotThatKindOfClass);
}
