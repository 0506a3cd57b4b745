// The AEC handlers on the sample module's walls and doors (their classes
// linked in, as the module brings them), read from the sample drawing: a
// wall's summary ends with its own lines, an anchored door's expansion has
// its wall, a door out of any wall has none.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/dxf/DxfFile.h"
#include "host/aec/AecDbDwgData.h"
#include "host/aec/AecDbObjectGraph.h"
#include "host/aecsample/RixAecDbDoor.h"
#include "host/aecsample/RixAecDbWall.h"
#include "tests/support/InspectorTestSupport.h"
#include "core/RixDwgProbix.h"

namespace {
using Lines = std::vector<std::string>;

class AecSampleHandlerTest : public InspectorTest {
protected:
    void SetUp() override {
        InspectorTest::SetUp();
        DxfLoadReport report;
        m_db = dxfReadFile(std::string(RIX_SOURCE_DIR) + "/samples/aec_r2018.dxf", report);
        ASSERT_TRUE(m_db) << report.error;
        acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
        AecDbDwgData* data = AecDbDwgData::forDatabase(m_db.get());
        data->objectGraph()->getObjectIds(m_walls, RixAecDbWall::desc());
        data->objectGraph()->getObjectIds(m_doors, RixAecDbDoor::desc());
        ASSERT_EQ(m_walls.length(), 4);
        ASSERT_EQ(m_doors.length(), 3);
    }
    void TearDown() override {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        m_db.reset();
        InspectorTest::TearDown();
    }
    static Lines after(const Lines& lines, const std::string& prefix) {
        auto at = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        return at == lines.end() ? Lines{} : Lines(at + 1, lines.end());
    }

    std::unique_ptr<AcDbDatabase> m_db;
    AcDbObjectIdArray m_walls, m_doors;
};

TEST_F(AecSampleHandlerTest, AWallsSummaryEndsWithItsOwnLines) {
    const Lines lines = summaryOfId(m_walls[2]);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Class: RixAecDbWall");
    // The entity's lines first, then what the wall says of itself.
    const Lines own = after(lines, "Maximum extents: ");
    ASSERT_EQ(own.size(), 7u) << testing::PrintToString(lines);
    EXPECT_EQ(own[0], "Start point: (6.0000, 4.0000, 0.0000)");
    EXPECT_EQ(own[1], "End point: (0.0000, 4.0000, 0.0000)");
    EXPECT_EQ(own[2], "Length: 6.0000");
    EXPECT_EQ(own[3], "Width: 0.2400");
    EXPECT_EQ(own[4], "Height: 2.6000");
    EXPECT_EQ(own[5].rfind("Display configuration: AecDbDispConfig", 0), 0u) << own[5];
    EXPECT_EQ(own[6].rfind("Display set: AecDbDispSet", 0), 0u) << own[6];
    // A wall without a configuration of its own says which it follows.
    EXPECT_EQ(after(summaryOfId(m_walls[0]), "Height: ").front(), "Display configuration: the drawing's current one");
}

TEST_F(AecSampleHandlerTest, AnAnchoredDoorHasItsWallAsChildAndALooseOneNone) {
    const RecordingTree tree = expansionOfId(m_doors[1]);
    ASSERT_FALSE(tree.nodes.empty());
    const RecordedNode& anchor = tree.nodes.back();
    EXPECT_EQ(anchor.parent, -1);
    EXPECT_EQ(anchor.info.type(), RixTreeInfo::kObjectId);
    EXPECT_EQ(anchor.info.objectId(), m_walls[1]);
    EXPECT_EQ(anchor.label.rfind("RixAecDbWall", 0), 0u) << anchor.label;

    for (const RecordedNode& node : expansionOfId(m_doors[2]).nodes)
        for (int i = 0; i < m_walls.length(); ++i) EXPECT_NE(node.info.objectId(), m_walls[i]) << node.label;
    const Lines door = after(summaryOfId(m_doors[2]), "Extents: ");
    EXPECT_EQ(door, (Lines{"Offset along the wall: 0.0000", "Width: 0.9000", "Height: 2.1000",
                           "Position: none: no wall holds the door"}));
}
}  // namespace
