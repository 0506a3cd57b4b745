#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "host/app/window/HostDrawingCache.h"
#include "host/app/window/HostDrawingView.h"
#include "host/app/window/HostFontCatalog.h"
#include "host/db/entities/AcDbMText.h"
#include "host/db/entities/AcDbText.h"
#include "host/db/tables/AcDbTextStyleTable.h"
#include "host/db/tables/AcDbTextStyleTableRecord.h"
#include "host/dxf/DxfFile.h"
#include "host/gi/AcGiStrokeFont.h"
#include "host/gi/AcGiTextFont.h"
#include "tests/host/app/window/WindowTestSupport.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// Texts of one drawing in a view, each looked at through what the cache keeps of it.
class DrawingViewTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowTest::ensureApplication();
        doc = WindowTest::newDocument();
        ASSERT_NE(doc, nullptr);
        db = doc->database();
        view = std::make_unique<HostDrawingView>(db);
        view->setDocument(doc);
        view->resize(400, 300);
        sans = HostFontCatalog::instance().font({"DejaVuSans.ttf", "", false, false});
        ASSERT_NE(sans, nullptr);
    }
    void TearDown() override {
        view.reset();
        if (doc) acDocManagerPtr()->closeDocument(doc);
    }
    AcDbObjectId addStyle(const char* name, const char* file, double xScale = 1.0, double oblique = 0.0) {
        AcDbTextStyleTable* table = nullptr;
        EXPECT_EQ(db->getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
        auto* style = new AcDbTextStyleTableRecord();
        style->setName(name);
        style->setFileName(file);
        style->setXScale(xScale);
        style->setObliquingAngle(oblique);
        AcDbObjectId id;
        EXPECT_EQ(table->add(id, style), Acad::eOk);
        style->close();
        table->close();
        return id;
    }
    // What the cache keeps of an entity once drawn (copied: the next one may move the cache's slots).
    struct Drawn {
        HostBox box;
        bool filled = false;
    };
    Drawn drawn(AcDbEntity* entity) {
        AcDbObjectId id = WindowTest::add(db, entity);
        view->cache().refresh();
        const HostDrawingCache::Entity* e = view->cache().find(id);
        EXPECT_NE(e, nullptr);
        return e ? Drawn{e->box, e->filled} : Drawn{};
    }
    AcDbText* text(const char* s, AcDbObjectId style, double height = 10.0) {
        auto* t = new AcDbText(AcGePoint3d(0, 0, 0), s, style, height);
        return t;
    }
    AcDbMText* mtext(const char* contents, AcDbObjectId style, double height = 10.0) {
        auto* m = new AcDbMText();
        m->setLocation(AcGePoint3d(0, 100, 0));
        m->setTextHeight(height);
        m->setContents(contents);
        m->setTextStyle(style);
        return m;
    }

    AcApDocument* doc = nullptr;
    AcDbDatabase* db = nullptr;
    std::unique_ptr<HostDrawingView> view;
    const AcGiTextFont* sans = nullptr;
};

TEST_F(DrawingViewTextTest, TrueTypeTextIsFilledAndMeasuredInItsFont) {
    const AcDbObjectId trueType = addStyle("SANS", "DejaVuSans.ttf"), shapes = addStyle("SHAPES", "txt");
    const Drawn filled = drawn(text("HWH", trueType));
    EXPECT_TRUE(filled.filled);
    // From the first glyph's left side to the last one's right: the advance less the side bearings.
    EXPECT_LT(filled.box.width(), 10 * sans->textWidth("HWH"));
    EXPECT_GT(filled.box.width(), 10 * sans->textWidth("HWH") - 4.0);
    EXPECT_NEAR(filled.box.maxY, 10.0, 0.3);  // capitals as high as the text
    const Drawn stroked = drawn(text("HWH", shapes));
    EXPECT_FALSE(stroked.filled);
    EXPECT_NEAR(stroked.box.width(), 10 * AcGiStrokeFont::textWidth("HWH"), 0.5);

    // Right aligned, the font's measure puts its end on the alignment point.
    AcDbText* right = text("HWH", trueType);
    right->setHorizontalMode(AcDb::kTextRight);
    right->setAlignmentPoint(AcGePoint3d(200, 0, 0));
    EXPECT_NEAR(drawn(right).box.maxX, 200.0, 10 * 0.15);

    // A font the system does not have leaves the stroke font: the text still shows whole.
    const Drawn missing = drawn(text("HWH", addStyle("GONE", "no-such-font-anywhere.ttf")));
    EXPECT_FALSE(missing.filled);
    EXPECT_NEAR(missing.box.width(), stroked.box.width(), 1e-6);
}

TEST_F(DrawingViewTextTest, MultilineTextTakesItsStylesWidthFactorAndSlantInEitherFont) {
    for (const char* file : {"DejaVuSans.ttf", "txt"}) {
        SCOPED_TRACE(file);
        const std::string name(file);
        const auto plain = drawn(mtext("IIII", addStyle(("P" + name).c_str(), file))).box;
        const auto wide = drawn(mtext("IIII", addStyle(("W" + name).c_str(), file, 2.0))).box;
        const auto slanted = drawn(mtext("I", addStyle(("S" + name).c_str(), file, 1.0, 30 * kPi / 180))).box;
        const auto upright = drawn(mtext("I", addStyle(("U" + name).c_str(), file))).box;
        EXPECT_NEAR(wide.width(), 2 * plain.width(), 0.05 * plain.width());
        // The top of the I leans right by the height times the slant's tangent.
        EXPECT_NEAR(slanted.width() - upright.width(), 10 * std::tan(30 * kPi / 180), 0.5);
    }
}

TEST_F(DrawingViewTextTest, MultilineFontChangesSwitchBetweenStrokeAndTrueType) {
    const AcDbObjectId shapes = addStyle("SHAPES", "txt"), trueType = addStyle("SANS", "DejaVuSans.ttf");
    EXPECT_FALSE(drawn(mtext("AB", shapes)).filled);
    EXPECT_TRUE(drawn(mtext("A{\\fDejaVu Sans|b1|i0|c0|p34;B}", shapes)).filled);
    EXPECT_TRUE(drawn(mtext("\\FDejaVuSans.ttf;AB", shapes)).filled);
    EXPECT_FALSE(drawn(mtext("\\Ftxt.shx;AB", trueType)).filled);
    // After the braces the style's font is back: the stroke font's measure.
    const double strokeWidth = drawn(mtext("HH", shapes)).box.width();
    const double mixedWidth = drawn(mtext("{\\fDejaVu Sans;HH}HH", shapes)).box.width();
    EXPECT_NEAR(mixedWidth, 10 * sans->textWidth("HH") + strokeWidth, 1.5);  // less the first glyph's side bearing
}

TEST_F(DrawingViewTextTest, MultilineTextWrittenTopToBottomRunsDownInColumns) {
    const AcDbObjectId upright = addStyle("UPRIGHT", "txt");
    {
        AcDbTextStyleTableRecord* style = nullptr;
        ASSERT_EQ(acdbOpenObject(style, upright, AcDb::kForWrite), Acad::eOk);
        style->setIsVertical(true);
        style->close();
    }
    struct Case {
        AcDbMText::FlowDirection flow;
        bool verticalStyle;
        bool down;
    };
    const Case cases[] = {
        {AcDbMText::kTtoB, false, true},
        {AcDbMText::kByStyle, true, true},
        {AcDbMText::kLtoR, true, false},  // an explicit direction outweighs the style
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flow));
        AcDbMText* m = mtext("ABCD\\PEF", c.verticalStyle ? upright : addStyle(("S" + std::to_string(c.flow)).c_str(), "txt"));
        m->setFlowDirection(c.flow);
        const Drawn d = drawn(m);
        if (c.down) {
            EXPECT_GT(d.box.height(), 3 * 10.0);  // four characters one below the other
            EXPECT_LT(d.box.width(), 3 * 10.0);   // two columns side by side
            EXPECT_LE(d.box.maxY, 100.0 + 1e-9);  // down from the top
        } else {
            EXPECT_GT(d.box.width(), d.box.height());
        }
    }
}

// A box 200 wide at x 0 (attached at its top right: -200 to 0); lines of
// "HH", 10 high, so indents are in tens.
TEST_F(DrawingViewTextTest, ParagraphsAlignAndIndentWithinTheBox) {
    const AcDbObjectId shapes = addStyle("SHAPES", "txt");
    const double hh = 10 * AcGiStrokeFont::textWidth("HH");
    const double tolerance = 1.0;  // the strokes' side bearings
    struct Case {
        const char* contents;
        AcDbMText::AttachmentPoint attachment;
        double minX, maxX;  // NAN: not checked
    } cases[] = {
        {"HH", AcDbMText::kTopLeft, 0, hh},
        {"\\pxqr;HH", AcDbMText::kTopLeft, 200 - hh, 200},
        {"\\pxqc;HH", AcDbMText::kTopLeft, 100 - hh / 2, 100 + hh / 2},
        {"\\pxi0,qj;HH", AcDbMText::kTopRight, -200, -200 + hh},  // justified: from the left
        {"\\pq*;HH", AcDbMText::kTopRight, -hh, 0},               // the text's own again
        {"HH\\pxqr;", AcDbMText::kTopLeft, 200 - hh, 200},        // the paragraph it is in
        {"\\pxqr;HH\\PHH", AcDbMText::kTopLeft, 200 - hh, 200},   // and the ones after
        {"\\pxqr;HH\\P\\pq*;HH", AcDbMText::kTopLeft, 0, 200},
        {"\\pxqr,r2;HH", AcDbMText::kTopLeft, NAN, 180},
        {"\\pxl4;HH", AcDbMText::kTopLeft, 40, 40 + hh},
        {"\\pxi-3,l4t4;HH", AcDbMText::kTopLeft, 10, 10 + hh},
        {"\\pxqc,l4;HH", AcDbMText::kTopLeft, 120 - hh / 2, 120 + hh / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        AcDbMText* m = mtext(c.contents, shapes);
        m->setWidth(200);
        m->setAttachment(c.attachment);
        const HostBox box = drawn(m).box;
        if (!std::isnan(c.minX)) EXPECT_NEAR(box.minX, c.minX, tolerance);
        EXPECT_NEAR(box.maxX, c.maxX, tolerance);
    }

    // Indents narrow the wrapping width; the first line's indent is its own.
    const double both = 10 * AcGiStrokeFont::textWidth("HH HH");
    auto wrapped = [&](const char* contents) {
        AcDbMText* m = mtext(contents, shapes);
        m->setWidth(both + 5);
        return drawn(m).box;
    };
    EXPECT_LT(wrapped("HH HH").height(), 15.0);
    EXPECT_GT(wrapped("\\pxl1;HH HH").height(), 15.0);
    EXPECT_GT(wrapped("\\pxr1;HH HH").height(), 15.0);
    const HostBox hanging = wrapped("\\pxi2;HH HH");
    EXPECT_GT(hanging.height(), 15.0);
    EXPECT_NEAR(hanging.minX, 0.0, tolerance);  // the second line from the left

    // Without a width, lines align within the widest: the short one's strokes start past its middle.
    const AcDbObjectId id = WindowTest::add(db, mtext("HHHH\\P\\pxqr;HH", shapes));
    view->cache().refresh();
    const HostDrawingCache::Entity* e = view->cache().find(id);
    ASSERT_NE(e, nullptr);
    double secondLeft = 1e9;
    for (const HostViewLine& l : e->lines)
        if (std::max(l.y1, l.y2) < 100 - 12) secondLeft = std::min({secondLeft, l.x1, l.x2});
    EXPECT_NEAR(secondLeft, 10 * AcGiStrokeFont::textWidth("HHHH") - hh, tolerance);
}

// Columns 24 wide and 1 apart, 12 high: three lines of 2.5 (5/3 of that
// apart) fit one. Dynamic columns take nine lines into three; static ones
// also move on where the text breaks a column (\N).
TEST(DrawingViewMultilineColumns, TextFlowsDownEachColumnToItsHeightOrBreakThenOnToTheNext) {
    WindowTest::ensureApplication();
    struct Case {
        const char* contents;
        const char* kind;  // 1 static, 2 dynamic
        std::vector<bool> used;
    };
    const Case cases[] = {
        {"Line 1\\PLine 2\\PLine 3\\PLine 4\\PLine 5\\PLine 6\\PLine 7\\PLine 8\\PLine 9", "2", {true, true, true}},
        {"Line 1\\NLine 2", "1", {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        const std::vector<std::pair<int, std::string>> tags = {
            {0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1032"}, {0, "ENDSEC"}, {0, "SECTION"},
            {2, "ENTITIES"}, {0, "MTEXT"}, {5, "155"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbMText"}, {10, "0"},
            {20, "0"}, {30, "0"}, {40, "2.5"}, {41, "74"}, {46, "12"}, {71, "1"}, {72, "5"}, {1, c.contents},
            {73, "1"}, {44, "1"}, {101, "Embedded Object"}, {70, "1"}, {10, "1"}, {20, "0"}, {30, "0"}, {11, "0"},
            {21, "0"}, {31, "0"}, {40, "74"}, {41, "12"}, {42, "74"}, {43, "10.8"}, {71, c.kind}, {72, "3"},
            {44, "24"}, {45, "1"}, {73, "1"}, {74, "0"}, {46, "12"}, {46, "12"}, {46, "12"}, {0, "ENDSEC"},
            {0, "EOF"}};
        std::ostringstream text;
        for (const auto& [code, value] : tags) text << code << "\n" << value << "\n";
        DxfLoadReport report;
        std::unique_ptr<AcDbDatabase> db = dxfReadMemory(text.str(), "columns.dxf", report);
        ASSERT_NE(db, nullptr) << report.error;
        HostDrawingView view(db.get());
        view.cache().refresh();
        ASSERT_EQ(view.cache().entityCount(), 1u);
        const HostDrawingCache::Entity& e = view.cache().entities().front();
        // Each column's lines start at its left side: 0, 25 and 50.
        std::vector<int> columnsUsed(3, 0);
        for (const HostViewLine& l : e.lines) {
            const double x = std::min(l.x1, l.x2);
            for (int k = 0; k < 3; ++k) columnsUsed[k] += x >= 25.0 * k && x < 25.0 * k + 24.0;
        }
        for (int k = 0; k < 3; ++k) EXPECT_EQ(columnsUsed[k] > 10, c.used[k]) << k;
        EXPECT_LE(e.box.height(), 12.0);
    }
}
}  // namespace
