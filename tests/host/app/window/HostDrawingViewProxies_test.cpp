#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <cstdint>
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

// Saved graphics: records of size, kind and data, little-endian.
class Graphics {
public:
    Graphics& record(std::int32_t kind, const std::string& data) {
        int32(static_cast<std::int32_t>(data.size() + 8), m_records);
        int32(kind, m_records);
        m_records += data;
        ++m_count;
        return *this;
    }
    // A record whose size says more than there is.
    Graphics& runaway(std::int32_t kind) {
        int32(1000, m_records);
        int32(kind, m_records);
        ++m_count;
        return *this;
    }
    static void int32(std::int32_t v, std::string& out) { out.append(reinterpret_cast<const char*>(&v), 4); }
    static void real(double v, std::string& out) { out.append(reinterpret_cast<const char*>(&v), 8); }
    std::string hex() const {
        std::string all;
        int32(static_cast<std::int32_t>(m_records.size() + 8), all);
        int32(m_count, all);
        all += m_records;
        static const char* digits = "0123456789ABCDEF";
        std::string h;
        for (unsigned char c : all) {
            h += digits[c >> 4];
            h += digits[c & 15];
        }
        return h;
    }
    std::size_t size() const { return m_records.size() + 8; }

private:
    std::string m_records;
    std::int32_t m_count = 0;
};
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

// An entity of an unknown class without a block is drawn from the graphics
// its class saved with it: here a colour, a polyline and a circle, a record
// of a kind not drawn, and one that claims to run past the end.
TEST(DrawingViewProxies, AnUnknownEntityIsDrawnFromItsSavedGraphics) {
    WindowTest::ensureApplication();
    std::string color, polyline, circle, unknown(12, '\0');
    Graphics::int32(1, color);
    Graphics::int32(3, polyline);
    for (double v : {0.0, 0.0, 0.0, 10.0, 0.0, 0.0, 10.0, 5.0, 0.0}) Graphics::real(v, polyline);
    for (double v : {20.0, 0.0, 0.0, 2.0, 0.0, 0.0, 1.0}) Graphics::real(v, circle);
    Graphics g;
    g.record(14, color).record(6, polyline).record(99, unknown).record(2, circle).runaway(6);
    std::string hex = g.hex();
    std::string file = dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                            {0, "SECTION"}, {2, "ENTITIES"}, {0, "MYTHING"}, {100, "AcDbEntity"}, {8, "0"},
                            {92, std::to_string(g.size())}, {310, hex}, {100, "AcDbMyThing"}, {90, "1"},
                            {0, "ENDSEC"}, {0, "EOF"}});
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db = dxfReadMemory(file, "proxy.dxf", report);
    ASSERT_NE(db, nullptr) << report.error;
    HostDrawingView view(db.get());
    view.resize(200, 100);
    view.cache().refresh();
    HostBox e = view.cache().extents();
    EXPECT_NEAR(e.minX, 0.0, 1e-9);
    EXPECT_NEAR(e.maxX, 22.0, 1e-9);  // the circle about (20, 0) of radius 2
    EXPECT_NEAR(e.maxY, 5.0, 1e-9);
    ASSERT_EQ(view.cache().entityCount(), 1u);
    const auto& lines = view.cache().entities()[0].lines;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rgb, 0xFF0000u);  // colour 1 set before them
}
