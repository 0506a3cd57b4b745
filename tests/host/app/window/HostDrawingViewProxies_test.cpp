#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "host/app/window/HostDrawingCache.h"
#include "host/app/window/HostDrawingView.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/dxf/DxfFile.h"
#include "tests/host/app/window/WindowTestSupport.h"

namespace {
std::string dxf(std::initializer_list<std::pair<int, std::string>> tags) {
    std::ostringstream out;
    for (const auto& [code, value] : tags) out << code << "\n" << value << "\n";
    return out.str();
}
}  // namespace

// A table of a class the host does not know is a block reference at heart:
// it is shown by the block its tags name, where they place it.
TEST(DrawingViewProxies, ATableIsDrawnFromItsBlock) {
    WindowTest::ensureApplication();
    std::string file = dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                            {0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {8, "0"}, {2, "*T1"}, {70, "1"}, {10, "0"},
                            {20, "0"}, {30, "0"}, {3, "*T1"}, {0, "LINE"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbLine"}, {10, "0"}, {20, "0"}, {30, "0"},
                            {11, "10"}, {21, "0"}, {31, "0"}, {0, "ENDBLK"}, {8, "0"}, {0, "ENDSEC"},
                            {0, "SECTION"}, {2, "ENTITIES"}, {0, "ACAD_TABLE"}, {100, "AcDbEntity"}, {8, "0"},
                            {100, "AcDbBlockReference"}, {2, "*T1"}, {10, "100"}, {20, "50"}, {30, "0"},
                            {100, "AcDbTable"}, {280, "0"}, {0, "ENDSEC"}, {0, "EOF"}});
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db = dxfReadMemory(file, "table.dxf", report);
    ASSERT_NE(db, nullptr) << report.error;
    HostDrawingView view(db.get());
    view.resize(200, 100);
    view.cache().refresh();
    HostBox e = view.cache().extents();
    EXPECT_DOUBLE_EQ(e.minX, 100.0);
    EXPECT_DOUBLE_EQ(e.maxX, 110.0);
    EXPECT_DOUBLE_EQ(e.minY, 50.0);
    EXPECT_EQ(view.cache().lineCount(), 1u);
}
