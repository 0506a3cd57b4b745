// The sample module's walls and doors in process (their classes linked in,
// as the module brings them): what the sample drawing holds, what its
// CLASSES section says of them, filing, the display configuration choosing
// how a wall shows, anchoring, the framework's relations, and the module's
// unload lock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/dxf/DxfFile.h"
#include "host/aec/AecDbDispConfig.h"
#include "host/aec/AecDbDispSet.h"
#include "host/aec/AecDbDwgData.h"
#include "host/aec/AecDbObjectGraph.h"
#include "host/aec/AecStreamAcad.h"
#include "host/aecsample/RixAecDbDoor.h"
#include "host/aecsample/RixAecDbWall.h"
#include "host/aecsample/RixAecInstanceCount.h"
#include "host/aecsample/RixAecSampleApp.h"
#include "tests/host/aecsample/RixAecSampleTestSupport.h"

namespace {
using Relations = std::vector<std::pair<AcDbObjectId, int>>;

// Returns null when the file cannot be read, so each test asserts the result before using it. A
// warning fails the test as well, since the sample is expected to load without any.
std::unique_ptr<AcDbDatabase> loadSample() {
    DxfLoadReport report;
    auto db = dxfReadFile(aecSamplePath(), report);
    EXPECT_TRUE(db) << report.error;
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    if (db) EXPECT_TRUE(report.warnings.empty()) << report.warnings.front();
    return db;
}

// Writes to memory in the 1032 format, which carries the instance counts that the tests compare;
// the 1015 format has none.
std::string save(AcDbDatabase* db) {
    std::string out, error;
    EXPECT_TRUE(dxfWriteString(db, AcDb::kDHL_1032, out, error)) << error;
    return out;
}

// Ids come in database order, so the tests can pick walls and doors by index. An erased object
// drops out, so indexes taken before an erase may not fit a list taken afterwards.
AcDbObjectIdArray idsOf(AcDbDatabase* db, AcRxClass* cls) {
    AcDbObjectIdArray ids;
    AecDbDwgData::forDatabase(db)->objectGraph()->getObjectIds(ids, cls);
    return ids;
}

// Opens as T, so an object of another class fails the assertion and fn is skipped. The object is
// closed after fn, which means a following open for another mode can succeed.
template <class T, class Fn>
void with(AcDbObjectId id, AcDb::OpenMode mode, Fn&& fn) {
    T* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, mode), Acad::eOk);
    fn(object);
    object->close();
}

using Query = void (AecDbRelationService::*)(const AcDbObject*, AcDbObjectIdArray&, AcArray<Adesk::Int32>&) const;
// query points to one of the service's three list functions, which share a signature. The service
// is taken from the object's own database, because that of another drawing would list nothing.
Relations relations(AcDbObjectId id, Query query) {
    Relations result;
    with<AcDbObject>(id, AcDb::kForRead, [&](AcDbObject* object) {
        AcDbObjectIdArray ids;
        AcArray<Adesk::Int32> codes;
        (AecDbDwgData::forDatabase(object->database())->relationService()->*query)(object, ids, codes);
        for (int i = 0; i < ids.length() && i < codes.length(); ++i) result.emplace_back(ids[i], codes[i]);
    });
    return result;
}

// Looks for one exact pair of id and code and ignores order. Entities also refer to things these
// tests do not care about, so comparing whole lists would tie them to such details.
bool has(const Relations& relations, AcDbObjectId id, int code) {
    for (const auto& r : relations)
        if (r.first == id && r.second == code) return true;
    return false;
}

// Counts the world lines an entity draws.
class LineCounter : public AecStreamAcad {
public:
    // No output is given: the lines are counted and go no further.
    explicit LineCounter(AcDbDatabase* db) : AecStreamAcad(db) {}
    void wcsLine(const AcGePoint3d& start, const AcGePoint3d& end) override {
        AecStreamAcad::wcsLine(start, end);
        ++lines;
    }
    int lines = 0;
};

// Returns -1 when the entity could not be opened, so that a failure cannot pass for an entity that
// draws nothing, which gives 0. No view direction is pushed, so the entity is seen along the z
// axis.
int linesDrawn(AcDbDatabase* db, AcDbObjectId id) {
    int lines = -1;
    with<AcDbEntity>(id, AcDb::kForRead, [&](AcDbEntity* entity) {
        LineCounter counter(db);
        counter.drawEntity(entity, AecStreamAcad::kDrawLines);
        lines = counter.lines;
    });
    return lines;
}
}  // namespace

TEST(RixAecSampleClasses, TheSampleHoldsWallsAndDoorsOfTheModulesClasses) {
    auto db = loadSample();
    ASSERT_TRUE(db);
    const AcDbObjectIdArray walls = idsOf(db.get(), RixAecDbWall::desc());
    const AcDbObjectIdArray doors = idsOf(db.get(), RixAecDbDoor::desc());
    ASSERT_EQ(walls.length(), 4);
    ASSERT_EQ(doors.length(), 3);
    with<RixAecDbWall>(walls[1], AcDb::kForRead, [](RixAecDbWall* wall) {
        EXPECT_EQ(wall->start(), AcGePoint3d(6, 0, 0));
        EXPECT_EQ(wall->end(), AcGePoint3d(6, 4, 0));
        EXPECT_DOUBLE_EQ(wall->width(), 0.24);
        EXPECT_DOUBLE_EQ(wall->height(), 2.6);
        // A null id means the wall has no configuration of its own and follows the drawing's
        // current one; the third wall below does have its own.
        EXPECT_TRUE(wall->displayConfigId().isNull());
    });
    with<RixAecDbWall>(walls[2], AcDb::kForRead, [&](RixAecDbWall* wall) {
        EXPECT_EQ(wall->displayConfigId(), AecDbDispConfig::lookUp(db.get(), "Plan only"));
    });
    // In the order of the doors: the first stands in the first wall, the second in the second, and
    // the third has no wall. checkAnchor is therefore true for indexes 0 and 1 and false for 2.
    const AcDbObjectId anchors[] = {walls[0], walls[1], AcDbObjectId::kNull};
    for (int i = 0; i < 3; ++i)
        with<RixAecDbDoor>(doors[i], AcDb::kForRead, [&](RixAecDbDoor* door) {
            AcDbObjectId anchor;
            door->getAnchorId(anchor);
            EXPECT_EQ(anchor, anchors[i]) << i;
            EXPECT_EQ(door->checkAnchor(), i < 2) << i;
        });
    with<RixAecDbDoor>(doors[1], AcDb::kForRead, [](RixAecDbDoor* door) {
        AcGePoint3d middle;
        AcGeVector3d along;
        double wallWidth = 0.0;
        ASSERT_TRUE(door->placement(middle, along, wallWidth));
        // The second wall runs from (6, 0, 0) to (6, 4, 0). The door's middle lies 2 units along
        // it, at (6, 2, 0), and the direction (0, 4, 0) comes back with unit length as the y axis.
        EXPECT_EQ(middle, AcGePoint3d(6, 2, 0));
        EXPECT_EQ(along, AcGeVector3d::kYAxis);
    });
}

TEST(RixAecSampleClasses, TheClassesSectionNamesEachCustomClassWithItsCount) {
    const AecClassEntries entries = aecClassEntries(aecReadWhole(aecSamplePath()));
    using Entry = std::map<std::string, std::string>;
    // The whole entry is compared, so an extra or missing group code fails too. The keys are group
    // codes held as text; 91 is the instance count, and it matches the four walls and three doors
    // found above.
    EXPECT_EQ(entries.at("RIXAEC_WALL"), (Entry{{"1", "RIXAEC_WALL"}, {"2", "RixAecDbWall"},
                                                 {"3", "RixAecSample45"}, {"90", "1021"}, {"91", "4"},
                                                 {"280", "0"}, {"281", "1"}}));
    EXPECT_EQ(entries.at("RIXAEC_DOOR"), (Entry{{"1", "RIXAEC_DOOR"}, {"2", "RixAecDbDoor"},
                                                 {"3", "RixAecSample45"}, {"90", "129"}, {"91", "3"},
                                                 {"280", "0"}, {"281", "1"}}));
    // Group 281 tells entities from other objects, so it is 0 here and 1 for walls and doors.
    // These classes also name another application in group 3, since they come from the framework
    // and not from the sample module.
    EXPECT_EQ(entries.at("AEC_DISP_CONFIG"), (Entry{{"1", "AEC_DISP_CONFIG"},
                                                     {"2", "AecDbDispConfig"}, {"3", "AecBase45"}, {"90", "0"},
                                                     {"91", "2"}, {"280", "0"}, {"281", "0"}}));
    EXPECT_EQ(entries.at("AEC_DISP_SET").at("91"), "2");
    // The host's own classes need no entry.
    EXPECT_EQ(entries.size(), 4u);
}

TEST(RixAecSampleClasses, ASaveKeepsTheFileAndCountsOnlyWhatChanged) {
    auto db = loadSample();
    ASSERT_TRUE(db);
    const std::string sample = aecReadWhole(aecSamplePath());
    // The saved text must equal the file character for character, so a change to the writer's
    // layout or number format shows up here, as does a sample file that no longer matches the
    // writer.
    EXPECT_EQ(save(db.get()), sample);

    // A count the file got wrong stays as it was while nothing changes.
    std::string wrong = sample;
    // The text runs from the application name to the count. The door entry has the same name but
    // 129 instead of 1021, so the search cannot hit it by mistake.
    const std::string wallCount = "RixAecSample45\n 90\n1021\n 91\n4\n";
    const std::size_t at = wrong.find(wallCount);
    ASSERT_NE(at, std::string::npos) << "the wall's entry as the writer writes it";
    wrong.replace(at, wallCount.size(), "RixAecSample45\n 90\n1021\n 91\n7\n");
    DxfLoadReport report;
    auto misCounted = dxfReadMemory(wrong, "wrong.dxf", report);
    ASSERT_TRUE(misCounted) << report.error;
    // The drawing holds four walls while the entry says 7. The writer must keep the 7, which means
    // it does not simply recount on each save.
    EXPECT_EQ(save(misCounted.get()), wrong);

    // A wall more and a door less: both counts follow, the others stay.
    AcDbBlockTableRecord* space = nullptr;
    // This goes on with the first drawing, which has been saved but not changed so far.
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* wall = new RixAecDbWall(AcGePoint3d(0, 0, 0), AcGePoint3d(0, -3, 0), 0.12, 2.6);
    ASSERT_EQ(space->appendAcDbEntity(wall), Acad::eOk);
    // Appending gives the wall to the space but leaves it open, so it needs its own close, as the
    // space does.
    wall->close();
    space->close();
    // The door without a wall is the one erased, so no anchor is involved. From 4 walls and 3
    // doors the counts become 5 and 2.
    with<AcDbObject>(idsOf(db.get(), RixAecDbDoor::desc())[2], AcDb::kForWrite,
                     [](AcDbObject* door) { EXPECT_EQ(door->erase(), Acad::eOk); });
    const AecClassEntries entries = aecClassEntries(save(db.get()));
    EXPECT_EQ(entries.at("RIXAEC_WALL").at("91"), "5");
    EXPECT_EQ(entries.at("RIXAEC_DOOR").at("91"), "2");
    EXPECT_EQ(entries.at("AEC_DISP_SET").at("91"), "2");
}

TEST(RixAecSampleClasses, ClassesOfObjectsMadeInTheSessionGetTheirEntries) {
    // This drawing was not read from a file, so there is no class entry to carry over: the writer
    // has to make one from the wall's class.
    AcDbDatabase db;
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* wall = new RixAecDbWall(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), 0.3, 3.0);
    ASSERT_EQ(space->appendAcDbEntity(wall), Acad::eOk);
    wall->close();
    space->close();
    for (auto version : {AcDb::kDHL_1015, AcDb::kDHL_1032}) {
        std::string out, error;
        ASSERT_TRUE(dxfWriteString(&db, version, out, error)) << error;
        const AecClassEntries entries = aecClassEntries(out);
        // One entry only: a class gets listed because the drawing holds an object of it, so doors
        // do not appear although their class is linked in too.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries.at("RIXAEC_WALL").at("2"), "RixAecDbWall");
        // R2000 files have no instance counts.
        EXPECT_EQ(entries.at("RIXAEC_WALL").count("91"), version == AcDb::kDHL_1032 ? 1u : 0u);
        DxfLoadReport report;
        auto again = dxfReadMemory(out, "session.dxf", report);
        ASSERT_TRUE(again) << report.error;
        EXPECT_EQ(idsOf(again.get(), RixAecDbWall::desc()).length(), 1);
    }
}

TEST(RixAecSampleClasses, TheDisplayConfigurationChoosesFootprintOrBox) {
    auto db = loadSample();
    ASSERT_TRUE(db);
    const AcDbObjectIdArray walls = idsOf(db.get(), RixAecDbWall::desc());
    const AcDbObjectId model = AecDbDispSet::lookUp(db.get(), "Model");
    // Looking down (no view: the z axis), Standard gives the plan: a footprint.
    EXPECT_EQ(linesDrawn(db.get(), walls[0]), 4);
    // From the side Standard gives its model set; the north wall's own
    // configuration keeps it a footprint.
    with<RixAecDbWall>(walls[0], AcDb::kForRead, [&](RixAecDbWall* wall) {
        EXPECT_EQ(wall->displaySetFor(AcGeVector3d::kXAxis), model);
    });
    with<RixAecDbWall>(walls[2], AcDb::kForRead, [&](RixAecDbWall* wall) {
        EXPECT_EQ(wall->displaySetFor(AcGeVector3d::kXAxis), AecDbDispSet::lookUp(db.get(), "Plan"));
    });
    // A configuration that shows the model from above too: the box.
    auto* boxes = new AecDbDispConfig("Boxes");
    // With no entry for any direction, the default set answers for each view, also for the one
    // from above.
    ASSERT_EQ(boxes->setDefaultDisplaySet(model), Acad::eOk);
    AcDbObjectId boxesId;
    ASSERT_EQ(AecDbDispConfig::addToDatabase(db.get(), boxes, boxesId), Acad::eOk);
    boxes->close();
    // The block closes the wall again before linesDrawn opens it for reading.
    with<RixAecDbWall>(walls[0], AcDb::kForWrite, [&](RixAecDbWall* wall) {
        EXPECT_EQ(wall->setDisplayConfigId(boxesId), Acad::eOk);
        // A display set is not a configuration. The refusal must leave the id set just before in
        // place, which the twelve lines below confirm.
        EXPECT_EQ(wall->setDisplayConfigId(model), Acad::eWrongObjectType);
    });
    EXPECT_EQ(linesDrawn(db.get(), walls[0]), 12);
    // The new configuration was given to one wall and not made current, so this wall still draws
    // its footprint.
    EXPECT_EQ(linesDrawn(db.get(), walls[2]), 4);
}

TEST(RixAecSampleClasses, ADoorIsAnchoredToAWallOnlyAndFollowsIt) {
    auto db = loadSample();
    ASSERT_TRUE(db);
    const AcDbObjectIdArray walls = idsOf(db.get(), RixAecDbWall::desc());
    const AcDbObjectId door = idsOf(db.get(), RixAecDbDoor::desc())[0];
    AcDbObjectId line;
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    // A line in the same drawing is a valid entity but not a wall, which makes it the right object
    // to test the refusal with.
    auto* entity = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    ASSERT_EQ(space->appendAcDbEntity(line, entity), Acad::eOk);
    entity->close();
    space->close();
    with<RixAecDbDoor>(door, AcDb::kForWrite, [&](RixAecDbDoor* d) {
        EXPECT_EQ(d->setAnchorId(line), Acad::eWrongObjectType);
        AcDbObjectId anchor;
        d->getAnchorId(anchor);
        // The refused call must not have cleared or replaced the anchor the door had.
        EXPECT_EQ(anchor, walls[0]);
        EXPECT_EQ(d->setSize(1.0, 0.0, 2.0), Acad::eInvalidInput);
    });
    AcGeMatrix3d shift;
    shift.setToTranslation(AcGeVector3d(0, 10, 0));
    // Just the wall is opened for writing and moved by 10 along y. The door is not touched.
    with<RixAecDbWall>(walls[0], AcDb::kForWrite, [&](RixAecDbWall* w) { EXPECT_EQ(w->transformBy(shift), Acad::eOk); });
    with<RixAecDbDoor>(door, AcDb::kForRead, [&](RixAecDbDoor* d) {
        AcDbExtents extents;
        ASSERT_EQ(d->getGeomExtents(extents), Acad::eOk);
        // The door's extents have moved although nothing was written to it, so its place is worked
        // out from the wall when asked for and not from a stored position.
        EXPECT_GT(extents.minPoint().y, 9.0);
    });
    // Leaf and swing: one line and the arc's chords.
    EXPECT_GT(linesDrawn(db.get(), door), 2);
    // A door without a wall has no place to be drawn at. The result has to be 0, not the -1 that
    // stands for a failed open.
    EXPECT_EQ(linesDrawn(db.get(), idsOf(db.get(), RixAecDbDoor::desc())[2]), 0);
}

TEST(RixAecSampleClasses, TheRelationQueriesListAnchorsConfigurationsAndOwners) {
    auto db = loadSample();
    ASSERT_TRUE(db);
    const AcDbObjectIdArray walls = idsOf(db.get(), RixAecDbWall::desc());
    const AcDbObjectIdArray doors = idsOf(db.get(), RixAecDbDoor::desc());
    const AcDbObjectId planOnly = AecDbDispConfig::lookUp(db.get(), "Plan only");
    using Service = AecDbRelationService;
    const Relations door = relations(doors[0], &Service::getReferences);
    EXPECT_TRUE(has(door, walls[0], Service::kHardPointer));
    const Relations loose = relations(doors[2], &Service::getReferences);
    // Neither of the two walls that hold doors may show up, whatever the code. Other references,
    // such as one to a layer, are allowed.
    for (const auto& r : loose) EXPECT_TRUE(r.first != walls[0] && r.first != walls[1]);
    // The wall with its own configuration refers to it; the second wall has none, so the next
    // check expects no such pair.
    EXPECT_TRUE(has(relations(walls[2], &Service::getReferences), planOnly, Service::kHardPointer));
    EXPECT_FALSE(has(relations(walls[1], &Service::getReferences), planOnly, Service::kHardPointer));
    // Referenced by: the wall by its door, the configuration by its wall.
    const Relations wall = relations(walls[0], &Service::getReferencedBy);
    EXPECT_TRUE(has(wall, doors[0], Service::kHardPointer));
    // Being a door in the same drawing is not enough: the second door is anchored to another wall
    // and must not be listed here.
    EXPECT_FALSE(has(wall, doors[1], Service::kHardPointer));
    EXPECT_FALSE(has(relations(walls[3], &Service::getReferencedBy), doors[0], Service::kHardPointer));
    EXPECT_TRUE(has(relations(planOnly, &Service::getReferencedBy), walls[2], Service::kHardPointer));
    // Ownership: model space owns the wall; the dictionary owns the configuration.
    const Relations owner = relations(walls[0], &Service::getOwnership);
    ASSERT_FALSE(owner.empty());
    EXPECT_EQ(owner.front(), std::make_pair(db->modelSpaceId(), static_cast<int>(Service::kOwner)));
    // The owner is the sole entry, so the wall owns nothing. An extension dictionary on it would
    // add a second one.
    EXPECT_EQ(owner.size(), 1u);
}

TEST(RixAecSampleClasses, TheModuleStaysLoadedWhileAnyWallOrDoorExists) {
    RixAecSampleApp app;
    // The count is shared by the whole process, so the test compares with the value at its start
    // instead of expecting zero.
    const long before = RixAecInstanceCount::live();
    {
        auto db = loadSample();
        ASSERT_TRUE(db);
        // Four walls and three doors make 7.
        EXPECT_EQ(RixAecInstanceCount::live(), before + 7);
        EXPECT_EQ(app.isUnloadLocked(), 1);
        // An undo copy counts too.
        std::unique_ptr<AcRxObject> copy;
        with<RixAecDbWall>(idsOf(db.get(), RixAecDbWall::desc())[0], AcDb::kForRead,
                           [&](RixAecDbWall* wall) { copy.reset(wall->clone()); });
        // The clone is in no database, yet its code lives in the module, so it has to hold the
        // lock as well: 7 and 1 make 8.
        EXPECT_EQ(RixAecInstanceCount::live(), before + 8);
    }
    EXPECT_EQ(RixAecInstanceCount::live(), before);
    // The lock follows the count. It is released here unless walls or doors from elsewhere were
    // alive before this test.
    EXPECT_EQ(app.isUnloadLocked(), before > 0 ? 1 : 0);
}
