// The entity handler and the two framework handlers, through the registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbMInsertBlock.h"
#include "host/ge/AcGeScale3d.h"
#include "host/rx/AcRxClass.h"
#include "host/aec/AecDbGeo.h"
#include "host/aec/AecDesc.h"
#include "tests/support/InspectorTestSupport.h"
#include "handlers/RixAcDbEntityHandler.h"
#include "handlers/RixAcDbObjectHandler.h"
#include "handlers/RixAcRxObjectHandler.h"
#include "core/RixDesc.h"
#include "core/RixDwgProbix.h"

// A framework entity of the tests' own class that describes itself.
class RixTestWall : public AecDbEntity {
    // Goes with the ACDB_DEFINE_MEMBERS line below the class, which supplies the class name and
    // the parent class.
    ACDB_DECLARE_MEMBERS(RixTestWall)
public:
    // The two values follow the common entity lines in a summary, in streaming order. With the
    // tests' display settings they read "Width: 240.0000" and "Style: Brick".
    void describe(AecDesc& desc) const override {
        desc.streamDouble("Width", 240.0, Aec::kLinearCurrent, -1);
        desc.stream("Style", "Brick");
    }
    // The returned pointer points into the caller's string, so it holds only while that string
    // lives unchanged.
    const char* getDescriptiveText(AecRmCString& text) const override {
        text = "Wall 3000 x 240";
        return text.GetString();
    }
};
// The parent given here has to agree with the C++ base class, since handlers are looked up along
// the runtime class chain.
ACDB_DEFINE_MEMBERS(RixTestWall, AecDbEntity, "RIXTESTWALL")

namespace {

using Lines = std::vector<std::string>;

// Gives each test its own drawing as the working database, with helpers that add objects and hand
// back ids. Tests reopen an object by id when they need to change it.
class EntityHandlerTest : public InspectorTest {
protected:
    void SetUp() override {
        InspectorTest::SetUp();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
    }
    // The working database is a plain pointer to m_db, so it is cleared here, before the fixture's
    // members are destroyed.
    void TearDown() override {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        InspectorTest::TearDown();
    }
    // Adds an entity to the given block, or to model space when the id is null, and returns its
    // new id. The entity is closed on return and belongs to the database, so the caller must
    // neither delete it nor go on writing through its pointer.
    AcDbObjectId append(AcDbEntity* entity, AcDbObjectId blockId = AcDbObjectId::kNull) {
        AcDbBlockTableRecord* block = nullptr;
        EXPECT_EQ(acdbOpenObject(block, blockId.isNull() ? m_db.modelSpaceId() : blockId, AcDb::kForWrite),
                  Acad::eOk);
        AcDbObjectId id;
        EXPECT_EQ(block->appendAcDbEntity(id, entity), Acad::eOk);
        entity->close();
        block->close();
        return id;
    }
    // Makes a named block holding one line from (0,0,0) to (1,0,0), so that references to it have
    // extents to show.
    AcDbObjectId addBlock(const char* name) {
        AcDbBlockTable* table = nullptr;
        EXPECT_EQ(m_db.getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
        auto* block = new AcDbBlockTableRecord;
        block->setName(name);
        AcDbObjectId id;
        EXPECT_EQ(table->add(id, block), Acad::eOk);
        // The record has to be closed before append() below, which opens it for write again
        // through its id.
        block->close();
        table->close();
        append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), id);
        return id;
    }
    static std::string handleOf(AcDbObjectId id) {
        // Room for the 16 hex digits of a 64-bit handle and the closing null.
        char hex[17];
        id.handle().getIntoAsciiBuffer(hex);
        return hex;
    }
    // The lines after the four every object has.
    static Lines entityLines(const Lines& all) { return Lines(all.begin() + 4, all.end()); }
    // The caller has to close the object before a summary or expansion is asked for, as an object
    // open for write refuses other opens.
    template <typename T>
    static T* openWrite(AcDbObjectId id) {
        T* object = nullptr;
        EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
        return object;
    }

    // Passing true builds a default drawing, so model space and the block table exist from the
    // start.
    AcDbDatabase m_db{true};
};

TEST_F(EntityHandlerTest, ALineGetsTheModulesHandlersInClassOrder) {
    RixDbHandlerArray base, derived;
    ASSERT_TRUE(RixDwgProbix::instance()->getDbHandlers(AcDbLine::desc(), base, RixDwgProbix::kBaseClassFirst));
    ASSERT_TRUE(
        RixDwgProbix::instance()->getDbHandlers(AcDbLine::desc(), derived, RixDwgProbix::kDerivedClassFirst));
    // Asserted rather than expected, because the lines below index the array. AcDbLine adds no
    // handler of its own, which leaves one for each of three base classes.
    ASSERT_EQ(base.size(), 3u);
    EXPECT_NE(dynamic_cast<RixAcRxObjectHandler*>(base[0]), nullptr);
    EXPECT_NE(dynamic_cast<RixAcDbObjectHandler*>(base[1]), nullptr);
    EXPECT_NE(dynamic_cast<RixAcDbEntityHandler*>(base[2]), nullptr);
    // Compares pointers: both orders must give the same handler objects, only reversed.
    EXPECT_EQ(derived, (RixDbHandlerArray{base[2], base[1], base[0]}));
}

TEST_F(EntityHandlerTest, ALineLineForLine) {
    const AcDbObjectId id = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 0)));
    // Four object lines come first, then eight entity lines. The extents are simply the line's two
    // end points, because both coordinates grow from start to end.
    const Lines expected = {"Class: AcDbLine",
                            "Database: " + pointerText(&m_db),
                            "Object: AcDbLine (Handle = " + handleOf(id) + ")",
                            "Owner: AcDbBlockTableRecord (Handle = " + handleOf(m_db.modelSpaceId()) + ")",
                            "Color: ByLayer",
                            "Layer: 0",
                            "Linetype: ByLayer",
                            "Linetype scale:            1",
                            "Lineweight: ByLayer",
                            "Visibility: Visible",
                            "Minimum extents: (0.0000, 0.0000, 0.0000)",
                            "Maximum extents: (1.0000, 2.0000, 0.0000)"};
    EXPECT_EQ(summaryOfId(id), expected);

    // With the other display preferences.
    RixDwgProbix::instance()->setObjectDisplay(RixDwgProbix::kNameAndId);
    RixDwgProbix::instance()->setIntDisplay(RixDwgProbix::kDecimal);
    char idText[16];
    // Ids are padded with zeros to eight digits, so an id of 42 would read 00000042.
    std::snprintf(idText, sizeof idText, "%08u", id.asOldId());
    const Lines lines = summaryOfId(id);
    EXPECT_EQ(lines[1], "Database: " + std::to_string(reinterpret_cast<std::uintptr_t>(&m_db)));
    EXPECT_EQ(lines[2], "Object: AcDbLine (Id = " + std::string(idText) + ")");
    // The preferences change how ids and numbers read, not how many lines there are.
    EXPECT_EQ(lines.size(), expected.size());
    // An entity has no children of its own.
    EXPECT_TRUE(expansionOfId(id).nodes.empty());
}

TEST_F(EntityHandlerTest, ColoursLineweightsAndVisibility) {
    // Color index 0 reads ByBlock and 256 ByLayer, while others show as the number. A fixed
    // lineweight shows its enum value, so kLnWt025 gives 25.
    struct Case {
        int color;
        AcDb::LineWeight weight;
        AcDb::Visibility visibility;
        const char* colorText;
        const char* weightText;
        const char* visibilityText;
    } cases[] = {
        {0, AcDb::kLnWtByBlock, AcDb::kInvisible, "ByBlock", "ByBlock", "Invisible"},
        {256, AcDb::kLnWtByLayer, AcDb::kVisible, "ByLayer", "ByLayer", "Visible"},
        {7, AcDb::kLnWtByLwDefault, AcDb::kVisible, "7", "Default", "Visible"},
        {1, AcDb::kLnWt025, AcDb::kVisible, "1", "25", "Visible"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colorText);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        const AcDbObjectId id = append(line);
        // append() closed the line, so it is opened again by id instead of written through the old
        // pointer.
        AcDbEntity* entity = openWrite<AcDbEntity>(id);
        entity->setColorIndex(static_cast<Adesk::UInt16>(c.color));
        entity->setLineWeight(c.weight);
        entity->setVisibility(c.visibility);
        entity->setLinetypeScale(0.25);
        entity->close();
        const Lines lines = entityLines(summaryOfId(id));
        EXPECT_EQ(lines[0], std::string("Color: ") + c.colorText) << c.color;
        // The number is right-aligned in a fixed width: 0.25 has three blanks fewer before it than
        // the 1 in the line-for-line test.
        EXPECT_EQ(lines[3], "Linetype scale:         0.25");
        EXPECT_EQ(lines[4], std::string("Lineweight: ") + c.weightText) << c.weight;
        EXPECT_EQ(lines[5], std::string("Visibility: ") + c.visibilityText);
    }
}

TEST_F(EntityHandlerTest, AnEntityWithoutGeometryHasOneExtentsLine) {
    const AcDbObjectId id = append(new AecDbEntity);
    const Lines lines = summaryOfId(id);
    EXPECT_EQ(lines.back(), "Extents: No valid extents");
    // One extents line stands in for the usual two: 4 object lines and 7 entity lines.
    EXPECT_EQ(lines.size(), 11u);
}

TEST_F(EntityHandlerTest, BlockReferencesShowTheirBlockAndInsertion) {
    const AcDbObjectId door = addBlock("DOOR");
    auto* reference = new AcDbBlockReference(AcGePoint3d(5, 5, 0), door);
    reference->setRotation(0.5);
    reference->setScaleFactors(AcGeScale3d(2, 3, 1));
    const AcDbObjectId id = append(reference);
    const Lines lines = entityLines(summaryOfId(id));
    // 8 entity lines and 12 from the reference; the rotation and the scale factors each take a
    // heading and three lines.
    ASSERT_EQ(lines.size(), 20u);
    // Only the label is checked, as the box comes from the block's line after scaling and
    // rotation.
    EXPECT_EQ(lines[6].rfind("Minimum extents: ", 0), 0u);
    EXPECT_EQ(Lines(lines.begin() + 8, lines.end()),
              (Lines{"Block table record: AcDbBlockTableRecord (Handle = " + handleOf(door) + ")",
                     "Block name: DOOR", "Position: (5.0000, 5.0000, 0.0000)", "Rotation: ", "X: 0.5000",
                     "Y: 0.5000", "Z: 0.5000", "Normal: (0.0000, 0.0000, 1.0000)", "Scale factors: ",
                     "X: 2.0000", "Y: 3.0000", "Z: 1.0000"}));
}

TEST_F(EntityHandlerTest, AMinsertIsABlockReferenceToo) {
    const AcDbObjectId door = addBlock("DOOR");
    const AcDbObjectId id = append(new AcDbMInsertBlock(AcGePoint3d(1, 2, 0), door, 3, 2, 10, 20));
    const Lines lines = summaryOfId(id);
    EXPECT_EQ(lines[0], "Class: AcDbMInsertBlock");
    // Index 13 follows from 4 object lines, 8 entity lines and the record line at 12.
    EXPECT_EQ(lines[13], "Block name: DOOR");
    EXPECT_EQ(lines[14], "Position: (1.0000, 2.0000, 0.0000)");
}

TEST_F(EntityHandlerTest, AReferenceToAMissingBlockLeavesItsLinesOut) {
    const AcDbObjectId door = addBlock("DOOR");
    const AcDbObjectId id = append(new AcDbBlockReference(AcGePoint3d(0, 0, 0), door));
    // Erased only after the reference was appended, so the reference keeps the id of a record that
    // is gone.
    AcDbBlockTableRecord* block = openWrite<AcDbBlockTableRecord>(door);
    ASSERT_EQ(block->erase(), Acad::eOk);
    block->close();
    const Lines lines = entityLines(summaryOfId(id));
    // The record line shows the erased record; its name line is left out.
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[6], "Extents: No valid extents");
    EXPECT_EQ(lines[7], "Block table record: AcDbBlockTableRecord (Handle = " + handleOf(door) + ")");
    EXPECT_EQ(lines[8].rfind("Position: ", 0), 0u);
}

TEST_F(EntityHandlerTest, FrameworkEntitiesDescribeThemselvesAfterTheEntityLines) {
    const AcDbObjectId id = append(new RixTestWall);
    const Lines lines = summaryOfId(id);
    // 4 object lines, 7 entity lines with the single extents line, and the 2 that describe()
    // streams.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "Class: RixTestWall");
    EXPECT_EQ(lines[4], "Color: ByLayer");
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()),
              (Lines{"Extents: No valid extents", "Width: 240.0000", "Style: Brick"}));
}

TEST_F(EntityHandlerTest, ReferencesToFrameworkEntitiesAddTheirOwnText) {
    const AcDbObjectId wall = append(new RixTestWall);
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)));
    const AcDbObjectId plain = append(new AecDbEntity);
    // With names only, the expected texts need no handles.
    RixDwgProbix::instance()->setObjectDisplay(RixDwgProbix::kNameOnly);
    RixDesc desc;
    desc.streamEntRef("Wall", wall);
    desc.streamEntRef("Line", line);
    desc.streamEntRef("Plain", plain);
    // The wall's descriptive text follows " : ". The other two have no such text and get no
    // separator either.
    EXPECT_EQ(descLines(desc),
              (Lines{"Wall: RixTestWall : Wall 3000 x 240", "Line: AcDbLine", "Plain: AecDbEntity"}));
}

TEST_F(EntityHandlerTest, AnAnchoredObjectHasItsAnchorAsChild) {
    const AcDbObjectId wall = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)));
    auto* door = new AecDbGeo;
    const AcDbObjectId id = append(door);
    auto* geo = openWrite<AecDbGeo>(id);
    // Needs the object open for write, hence the reopening after append().
    ASSERT_EQ(geo->setAnchorId(wall), Acad::eOk);
    geo->close();
    RecordingTree tree = expansionOfId(id);
    // The anchor is also the door's reactor; the anchor node comes after the
    // object's own children (base class first).
    ASSERT_FALSE(tree.nodes.empty());
    const RecordedNode& anchor = tree.nodes.back();
    EXPECT_EQ(anchor.label, "AcDbLine");
    // A parent of -1 marks a node at the top level of the expansion.
    EXPECT_EQ(anchor.parent, -1);
    EXPECT_EQ(anchor.info.type(), RixTreeInfo::kObjectId);
    EXPECT_EQ(anchor.info.objectId(), wall);

    // Without an anchor the same class expands to nothing, so the nodes above come from anchoring.
    const AcDbObjectId loose = append(new AecDbGeo);
    EXPECT_TRUE(expansionOfId(loose).nodes.empty());
}

}  // namespace
