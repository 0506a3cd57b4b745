/*
 * Builds a paper space viewport in a fresh database and checks the property lines the inspector
 * prints for it. Each test creates its layers and viewport through the fixture, asks summaryOfId
 * for the text, cuts it to the viewport's own part with own() and picks single values with
 * valueOf(). The fixture's database is the working database while a test runs, and every object is
 * closed before its id is handed on, so the summary can open it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/entities/AcDbViewport.h"
#include "tests/support/InspectorTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

class ViewportHandlerTest : public InspectorTest {
protected:
    // The base fixture is set up first, then the test's own database becomes the working one.
    void SetUp() override {
        InspectorTest::SetUp();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
    }
    void TearDown() override {
        // m_db is destroyed after TearDown, so the host services must let go of its address here;
        // otherwise they would keep a pointer to a dead database.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        InspectorTest::TearDown();
    }
    // Both the record and the table are closed before the id is returned, which leaves them free
    // to be opened again when the layer is looked up by name.
    AcDbObjectId addLayer(const char* name) {
        AcDbLayerTable* layers = nullptr;
        EXPECT_EQ(m_db.getSymbolTable(layers, AcDb::kForWrite), Acad::eOk);
        auto* layer = new AcDbLayerTableRecord;
        layer->setName(name);
        AcDbObjectId id;
        EXPECT_EQ(layers->add(id, layer), Acad::eOk);
        layer->close();
        layers->close();
        return id;
    }
    // Everything is set on the viewport before it joins paper space. An empty array skips the
    // freeze call, which gives the plain viewport of the first test.
    AcDbObjectId addViewport(const AcDbObjectIdArray& frozen) {
        auto* viewport = new AcDbViewport;
        viewport->setCenterPoint(AcGePoint3d(5, 4, 0));
        viewport->setWidth(8);
        viewport->setHeight(6);
        if (!frozen.isEmpty()) viewport->freezeLayersInViewport(frozen);
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, m_db.paperSpaceId(), AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, viewport), Acad::eOk);
        viewport->close();
        space->close();
        return id;
    }
    // The viewport's own lines: the last 44.
    static Lines own(const Lines& all) { return all.size() < 44 ? all : Lines(all.end() - 44, all.end()); }
    // Finds the first line that starts with the label and a colon. For "width", 5 + 2 characters
    // are cut from "width: 8.0000", leaving "8.0000". The "(missing)" result keeps an absent label
    // apart from one whose value is empty.
    static std::string valueOf(const Lines& lines, const std::string& label) {
        for (const std::string& line : lines)
            if (line.rfind(label + ": ", 0) == 0) return line.substr(label.size() + 2);
        return "(missing)";
    }
    AcDbDatabase m_db{true};
};

TEST_F(ViewportHandlerTest, AllFortyFourPropertiesInTheirOrder) {
    const Lines lines = own(summaryOfId(addViewport({})));
    const char* labels[] = {
        "centerPoint", "width", "height", "customScale", "number", "isOn", "viewTarget", "viewDirection",
        "viewHeight", "viewCenter", "twistAngle", "lensLength", "isFrontClipOn", "isBackClipOn",
        "isFrontClipAtEyeOn", "frontClipDistance", "backClipDistance", "isPerspectiveOn", "isUcsFollowModeOn",
        "isUcsIconVisible", "isUcsIconAtOrigin", "circleSides", "isSnapOn", "isSnapIsometric", "snapAngle",
        "snapBasePoint", "snapIncrement", "snapIsoPair", "isGridOn", "gridIncrement", "hiddenLinesRemoved",
        "FrozenLayerList", "isLocked", "isTransparent", "standardScale", "plotStyleSheet",
        "effectivePlotStyleSheet", "isNonRectClipOn", "UCS (Origin)", "UCS (xAxis)", "UCS (yAxis)", "elevation",
        "isUcsSavedWithViewport", "renderMode"};
    // Must stop the test on a mismatch, since the loop indexes 44 lines. own() hands back a
    // shorter summary uncut, so missing properties are caught here.
    ASSERT_EQ(lines.size(), 44u);
    for (std::size_t i = 0; i < 44; ++i) EXPECT_EQ(lines[i].rfind(std::string(labels[i]) + ": ", 0), 0u) << lines[i];
    EXPECT_EQ(valueOf(lines, "centerPoint"), "(5.0000, 4.0000, 0.0000)");
    EXPECT_EQ(valueOf(lines, "width"), "8.0000");
    // With nothing frozen the line is still printed, with no text after its label.
    EXPECT_EQ(valueOf(lines, "FrozenLayerList"), "");
}

TEST_F(ViewportHandlerTest, FrozenLayersAreListedByName) {
    AcDbObjectIdArray frozen;
    frozen.append(addLayer("A"));
    frozen.append(addLayer("B"));
    // The names come in the order the ids were appended, with a semicolon between them and none at
    // the end.
    EXPECT_EQ(valueOf(own(summaryOfId(addViewport(frozen))), "FrozenLayerList"), "A;B");
}

}  // namespace
