// What reading a small drawing and saving it again keeps: each case is a
// kind of record that other programs write and that was once lost or changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbMText.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/entities/AcDbText.h"
#include "host/db/objects/AcDbXrecord.h"
#include "host/dxf/DxfFile.h"
#include "tests/host/dxf/DxfTestFiles.h"

using dxftest::Pair;

namespace {

// A drawing of one version with the given ENTITIES and OBJECTS records.
std::string drawing(const char* version, const std::vector<Pair>& entities, const std::vector<Pair>& objects = {}) {
    // There is no TABLES or BLOCKS section, so the cases built here must load without any table or
    // block record of their own.
    std::vector<Pair> p = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, version}, {0, "ENDSEC"},
                           {0, "SECTION"}, {2, "ENTITIES"}};
    p.insert(p.end(), entities.begin(), entities.end());
    p.insert(p.end(), {{0, "ENDSEC"}, {0, "SECTION"}, {2, "OBJECTS"}});
    p.insert(p.end(), objects.begin(), objects.end());
    p.insert(p.end(), {{0, "ENDSEC"}, {0, "EOF"}});
    return dxftest::asciiDxf(p);
}

// Reads a text and at once saves it in the version it was read as, so a case can look at both the
// objects in memory and the saved tags. When the read fails, `db` stays null and `saved` empty,
// and the members below answer with null or an empty list. The checks are EXPECT because a fatal
// ASSERT cannot be used in a constructor.
struct Loaded {
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db;
    std::string saved;

    explicit Loaded(const std::string& text) {
        db = dxfReadMemory(text, "case.dxf", report);
        EXPECT_TRUE(db) << report.error;
        std::string error;
        if (db) {
            EXPECT_TRUE(dxfWriteString(db.get(), report.version, saved, error)) << error;
        }
    }
    // Null stands for no database, a handle the database does not find, or an id without a stub,
    // so the cases check the result before they use it.
    AcDbObject* object(const char* handle) const {
        AcDbObjectId id;
        if (!db || db->getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk) return nullptr;
        AcDbStub* s = AcDbIdTable::instance().stub(id);
        return s ? s->object : nullptr;
    }
    // The saved record of a handle, its 0 tag first.
    std::vector<Pair> record(const char* handle) const {
        std::vector<Pair> all = dxftest::pairsOf(saved), out;
        for (std::size_t i = 0; i + 1 < all.size(); ++i) {
            // The handle must come straight after the 0 tag, under code 5 or under 105, which
            // DIMSTYLE records use. It is compared as text: "B0" does not match "b0" or "0B0". A
            // pair with code 5 further down a record is not taken for its handle.
            if (all[i].code != 0 || (all[i + 1].code != 5 && all[i + 1].code != 105) || all[i + 1].value != handle)
                continue;
            out.push_back(all[i]);
            // Copies from the handle pair up to the next 0 tag, which begins another record. If no
            // handle matches, the result is empty and `holdsRun` fails for any run that is not.
            for (std::size_t j = i + 1; j < all.size() && all[j].code != 0; ++j) out.push_back(all[j]);
            break;
        }
        return out;
    }
    // Looks for the words anywhere in any one warning, letter case included. A check that a
    // warning is absent therefore depends on the exact wording the reader uses.
    bool warned(const std::string& what) const {
        return std::any_of(report.warnings.begin(), report.warnings.end(),
                           [&](const std::string& w) { return w.find(what) != std::string::npos; });
    }
};

// Whether `part` stands in `whole` as one run, in order.
bool holdsRun(const std::vector<Pair>& whole, const std::vector<Pair>& part) {
    // Values are compared as text, not as numbers: "1.0" and "1" differ. A run check thus also
    // holds the writer to the form the number had in the file.
    auto same = [](const Pair& a, const Pair& b) { return a.code == b.code && a.value == b.value; };
    return std::search(whole.begin(), whole.end(), part.begin(), part.end(), same) != whole.end();
}

std::string text(const std::vector<Pair>& pairs) { return dxftest::asciiDxf(pairs); }

}  // namespace

// The embedded object of a multiline text reuses the codes of location,
// height, width and direction; it stays apart from them and whole. The
// defined height is a field from R2007 on.
TEST(DxfRoundTrip, MTextKeepsItsEmbeddedObjectAndDefinedHeight) {
    // Codes 10, 40 and 41 come again here with values unlike those of the text itself: height 30.0
    // against 2.5, width 12.0 against 30.0. If these overwrote the outer fields, the checks below
    // would see the wrong numbers.
    const std::vector<Pair> embedded = {{101, "Embedded Object"}, {70, "1"}, {10, "1.0"}, {20, "0.0"}, {30, "0.0"},
                                        {11, "7.0"}, {21, "8.0"}, {31, "0.0"}, {40, "30.0"}, {41, "12.0"},
                                        {42, "0.0"}, {43, "0.0"}, {71, "2"}, {72, "1"}, {44, "30.0"},
                                        {45, "12.0"}, {73, "0"}, {74, "0"}, {46, "0.0"}};
    // AC1021 is R2007, the first version with the defined height; AC1027 is R2013 and AC1032 is
    // R2018.
    for (const char* version : {"AC1021", "AC1027", "AC1032"}) {
        SCOPED_TRACE(version);
        std::vector<Pair> mtext = {{0, "MTEXT"}, {5, "A0"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbMText"},
                                   {10, "5.0"}, {20, "6.0"}, {30, "0.0"}, {40, "2.5"}, {41, "30.0"},
                                   {46, "12.5"}, {71, "1"}, {72, "5"}, {1, "Text"}, {73, "1"}, {44, "1.0"}};
        mtext.insert(mtext.end(), embedded.begin(), embedded.end());
        Loaded l(drawing(version, mtext));
        auto* m = AcDbMText::cast(l.object("A0"));
        ASSERT_TRUE(m);
        EXPECT_EQ(m->location(), AcGePoint3d(5, 6, 0));
        EXPECT_DOUBLE_EQ(m->textHeight(), 2.5);
        EXPECT_DOUBLE_EQ(m->width(), 30.0);
        // The outer record has no code 11, so this is the default direction. The embedded 7, 8, 0
        // would show here if it were read as the text's own.
        EXPECT_EQ(m->direction(), AcGeVector3d(1, 0, 0));
        std::vector<Pair> saved = l.record("A0");
        EXPECT_TRUE(holdsRun(saved, embedded)) << text(saved);
        // The embedded object has a 46 too, but its value is 0.0, so only the defined height can
        // satisfy this check.
        EXPECT_TRUE(holdsRun(saved, {{46, "12.5"}})) << text(saved);
    }
}

// Round-trip data of newer releases stands in xrecords with 102 texts.
TEST(DxfRoundTrip, XrecordKeepsItsDataWith102Texts) {
    // These 102 texts do not open with a brace, so they are plain data and not the start of a
    // control group. A reader that skipped them as groups would lose the 1 and 90 pairs that
    // follow.
    const std::vector<Pair> data = {{102, "ACAD_ROUNDTRIP_DATA"}, {1, "first"}, {102, "second group"}, {90, "7"}};
    std::vector<Pair> objects = {{0, "DICTIONARY"}, {5, "C"}, {100, "AcDbDictionary"}, {3, "X"}, {350, "D0"},
                                 {0, "XRECORD"}, {5, "D0"}, {330, "C"}, {100, "AcDbXrecord"}, {280, "1"}};
    objects.insert(objects.end(), data.begin(), data.end());
    Loaded l(drawing("AC1015", {}, objects));
    auto* x = AcDbXrecord::cast(l.object("D0"));
    ASSERT_TRUE(x);
    // The data has to come through without complaint as well as unchanged.
    EXPECT_FALSE(l.warned("xrecord")) << ::testing::PrintToString(l.report.warnings);
    EXPECT_TRUE(holdsRun(l.record("D0"), data)) << text(l.record("D0"));
}

// Proxy graphics stand in an entity's common part and stay there; linetype
// names keep the letters the file gave them.
TEST(DxfRoundTrip, EntityPartsKeepTheirPlaceAndLetters) {
    const std::vector<Pair> graphics = {{92, "4"}, {310, "0A0B0C0D"}};
    const std::vector<std::array<const char*, 3>> images = {{"IMAGE", "B0", "AcDbRasterImage"}, {"WIPEOUT", "B4", "AcDbWipeout"}};
    std::vector<Pair> image;
    for (const auto& [type, handle, marker] : images) {
        image.insert(image.end(), {{0, type}, {5, handle}, {100, "AcDbEntity"}, {8, "0"}});
        image.insert(image.end(), graphics.begin(), graphics.end());
        image.insert(image.end(), {{100, marker}, {90, "0"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"},
                                   {11, "1.0"}, {21, "0.0"}, {31, "0.0"}, {12, "0.0"}, {22, "1.0"}, {32, "0.0"},
                                   {13, "10.0"}, {23, "10.0"}});
    }
    const std::vector<Pair> lines = {
        {0, "LINE"}, {5, "B1"}, {100, "AcDbEntity"}, {8, "0"}, {6, "ByLayer"}, {100, "AcDbLine"},
        {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {11, "1.0"}, {21, "1.0"}, {31, "0.0"},
        {0, "LINE"}, {5, "B2"}, {100, "AcDbEntity"}, {8, "0"}, {6, "ByBlock"}, {100, "AcDbLine"},
        {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {11, "1.0"}, {21, "1.0"}, {31, "0.0"}};
    image.insert(image.end(), lines.begin(), lines.end());
    Loaded l(drawing("AC1015", image));
    for (const auto& [type, handle, marker] : images) {
        std::vector<Pair> saved = l.record(handle);
        std::vector<Pair> expected = graphics;
        expected.push_back({100, marker});
        EXPECT_TRUE(holdsRun(saved, expected)) << type << "\n" << text(saved);
    }
    EXPECT_TRUE(holdsRun(l.record("B1"), {{6, "ByLayer"}})) << text(l.record("B1"));
    EXPECT_TRUE(holdsRun(l.record("B2"), {{6, "ByBlock"}})) << text(l.record("B2"));
}

// Some writers leave the subclass markers out of later files: the record
// is then read as R12 wrote it.
TEST(DxfRoundTrip, TextWithoutSubclassMarkersIsReadWhole) {
    for (const char* version : {"AC1012", "AC1015", "AC1032"}) {
        SCOPED_TRACE(version);
        Loaded l(drawing(version, {{0, "TEXT"}, {5, "B3"}, {8, "0"}, {10, "3.0"}, {20, "4.0"}, {30, "0.0"},
                                   {40, "2.0"}, {1, "hello"}, {50, "0.0"}}));
        auto* t = AcDbText::cast(l.object("B3"));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->position(), AcGePoint3d(3, 4, 0));
        EXPECT_STREQ(t->textStringConst(), "hello");
        EXPECT_DOUBLE_EQ(t->height(), 2.0);
    }
}

// A block's entity without subclass markers in a later file keeps every
// point, as one in the entities section does, also over a save.
TEST(DxfRoundTrip, BlockEntityWithoutSubclassMarkersIsReadWhole) {
    std::vector<Pair> p = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                           {0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {5, "20"}, {8, "0"}, {2, "B"}, {70, "0"},
                           {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {3, "B"},
                           {0, "LINE"}, {5, "21"}, {8, "0"}, {10, "1.0"}, {20, "2.0"}, {30, "0.0"}, {11, "5.0"},
                           {21, "6.0"}, {31, "0.0"}, {0, "ENDBLK"}, {5, "22"}, {8, "0"}, {0, "ENDSEC"},
                           {0, "SECTION"}, {2, "ENTITIES"},
                           {0, "LINE"}, {5, "23"}, {8, "0"}, {10, "1.0"}, {20, "2.0"}, {30, "0.0"}, {11, "7.0"},
                           {21, "8.0"}, {31, "0.0"}, {0, "ENDSEC"}, {0, "EOF"}};
    Loaded l(text(p));
    Loaded again(l.saved);
    for (const Loaded* loaded : {&l, &again})
        for (auto [handle, end] : {std::pair{"21", AcGePoint3d(5, 6, 0)}, std::pair{"23", AcGePoint3d(7, 8, 0)}}) {
            SCOPED_TRACE(handle);
            auto* line = AcDbLine::cast(loaded->object(handle));
            ASSERT_TRUE(line);
            EXPECT_EQ(line->startPoint(), AcGePoint3d(1, 2, 0));
            EXPECT_EQ(line->endPoint(), end);
        }
}

// A record that has its common part's marker but lost its class's reads
// the class's codes as the class's, says so, and writes them in the class's
// part; codes a class does not know before a later marker stay in the common part.
TEST(DxfRoundTrip, EntityThatLostItsClassMarkerKeepsItsGeometry) {
    Loaded l(drawing("AC1015", {{0, "LINE"}, {5, "24"}, {100, "AcDbEntity"}, {8, "0"}, {10, "1.0"}, {20, "2.0"},
                                {30, "0.0"}, {11, "5.0"}, {21, "6.0"}, {31, "0.0"},
                                {0, "LINE"}, {5, "25"}, {100, "AcDbEntity"}, {8, "0"}, {92, "4"}, {310, "00000000"},
                                {100, "AcDbLine"}, {10, "1.0"}, {20, "2.0"}, {30, "0.0"}, {11, "5.0"}, {21, "6.0"},
                                {31, "0.0"}}));
    for (const char* handle : {"24", "25"}) {
        SCOPED_TRACE(handle);
        auto* line = AcDbLine::cast(l.object(handle));
        ASSERT_TRUE(line);
        EXPECT_EQ(line->startPoint(), AcGePoint3d(1, 2, 0));
        EXPECT_EQ(line->endPoint(), AcGePoint3d(5, 6, 0));
        const std::vector<Pair> saved = l.record(handle);
        EXPECT_EQ(std::count_if(saved.begin(), saved.end(), [](const Pair& p) { return p.code == 11; }), 1);
        EXPECT_TRUE(holdsRun(saved, {{100, "AcDbLine"}, {10, "1.0"}}));
    }
    EXPECT_TRUE(l.warned("missing subclass marker AcDbLine"));
    EXPECT_TRUE(holdsRun(l.record("25"), {{8, "0"}, {92, "4"}, {310, "00000000"}, {100, "AcDbLine"}}));
}

// A point of an R12 file that gives its thickness and normal at their
// defaults gets them back on save; one that gives neither gets neither.
TEST(DxfRoundTrip, R12PointKeepsTheThicknessAndNormalItGave) {
    Loaded l(drawing("AC1009", {{0, "POINT"}, {5, "30"}, {8, "0"}, {10, "1.0"}, {20, "2.0"}, {30, "3.0"},
                                {39, "0.0"}, {210, "0.0"}, {220, "0.0"}, {230, "1.0"},
                                {0, "POINT"}, {5, "31"}, {8, "0"}, {10, "1.0"}, {20, "2.0"}, {30, "3.0"}}));
    auto has = [](const std::vector<Pair>& r, int code) {
        return std::any_of(r.begin(), r.end(), [&](const Pair& p) { return p.code == code; });
    };
    const std::vector<Pair> given = l.record("30"), plain = l.record("31");
    ASSERT_FALSE(given.empty());
    for (int code : {39, 210}) {
        EXPECT_TRUE(has(given, code)) << code;
        EXPECT_FALSE(has(plain, code)) << code;
    }
}

// A record whose handle is taken, and the objects reading makes itself,
// are numbered once the whole file is read, above its highest handle: no
// record later in the file loses its own. A handle after the first
// subclass marker is the record's.
TEST(DxfRoundTrip, NewHandlesComeAboveEveryHandleOfTheFile) {
    // The start point's x tells the lines apart, since a handle may be replaced on reading. With
    // `handleAfterMarker` the 5 tag comes behind the AcDbEntity marker instead of before it.
    auto line = [](const char* handle, const char* x, bool handleAfterMarker = false) {
        std::vector<Pair> p = {{0, "LINE"}};
        if (!handleAfterMarker) p.push_back({5, handle});
        p.insert(p.end(), {{100, "AcDbEntity"}, {8, "0"}});
        if (handleAfterMarker) p.push_back({5, handle});
        p.insert(p.end(), {{100, "AcDbLine"}, {10, x}, {20, "0.0"}, {30, "0.0"}, {11, "9.0"}, {21, "9.0"}, {31, "0.0"}});
        return p;
    };
    std::vector<Pair> entities;
    // The second B0 is the duplicate, known by x = 1.0. B1 and B2 follow it, so a new handle given
    // at once, say the next after B0, would take one that a later line still needs.
    for (auto part : {line("B0", "0.0"), line("B0", "1.0"), line("B1", "2.0"), line("B2", "3.0", true)})
        entities.insert(entities.end(), part.begin(), part.end());
    Loaded l(drawing("AC1015", entities));
    const char* handles[] = {"B0", "B1", "B2"};
    // The first holder of a handle keeps it: B0 must be the line at 0.0, not the one at 1.0.
    const double xs[] = {0.0, 2.0, 3.0};
    for (int i = 0; i < 3; ++i) {
        auto* e = AcDbLine::cast(l.object(handles[i]));
        ASSERT_TRUE(e) << handles[i];
        EXPECT_EQ(e->startPoint().x, xs[i]) << handles[i];
    }
    EXPECT_TRUE(l.warned("duplicate handle")) << ::testing::PrintToString(l.report.warnings);
    // The handle of B2 stands behind a marker. Were it overlooked, the line would count as having
    // none.
    EXPECT_FALSE(l.warned("missing handle")) << ::testing::PrintToString(l.report.warnings);
    for (std::size_t i = 0; i < l.db->numIds(); ++i) {
        AcDbObjectId id = l.db->idAt(i);
        AcDbStub* s = AcDbIdTable::instance().stub(id);
        bool fromFile = s->handle >= 0xB0 && s->handle <= 0xB2;
        auto* e = AcDbLine::cast(s->object);
        // Two kinds of object must be numbered above B2: those whose handle is outside B0 to B2,
        // made by reading, and the duplicate line. The test on x catches the duplicate even if it
        // had been given one of the file's three handles.
        if (!fromFile || (e && e->startPoint().x == 1.0)) {
            EXPECT_GT(s->handle, 0xB2u) << "new handle " << std::hex << s->handle;
        }
    }
    // The seed is the source of the next new handle, so it too must lie beyond those of the file,
    // or an object added later would collide.
    EXPECT_GT(l.db->handseed().value(), 0xB2u);
}

// A table record belongs to the table it stands in (or, outside any table,
// to the table of its kind), whatever its owner pointer names. A block
// whose ENDBLK is missing gets one.
TEST(DxfRoundTrip, TableRecordsAreFiledWhereTheyStandAndBlocksEnd) {
    // `owner` becomes the 330 pointer. The cases below set it to the wrong table on purpose, to
    // show that the place in the file decides.
    auto record = [](const char* type, const char* handle, const char* owner, const char* subclass, const char* name) {
        return std::vector<Pair>{{0, type}, {5, handle}, {330, owner}, {100, "AcDbSymbolTableRecord"},
                                 {100, subclass}, {2, name}, {70, "0"}};
    };
    std::vector<Pair> p = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                           {0, "SECTION"}, {2, "TABLES"}};
    auto add = [&p](const std::vector<Pair>& part) { p.insert(p.end(), part.begin(), part.end()); };
    auto table = [](const char* name, const char* handle) {
        return std::vector<Pair>{{0, "TABLE"}, {2, name}, {5, handle}, {330, "0"}, {100, "AcDbSymbolTable"}, {70, "1"}};
    };
    add(table("VPORT", "8"));
    add(record("VPORT", "21", "2", "AcDbViewportTableRecord", "*Active"));  // names the layer table
    add({{0, "ENDTAB"}});
    add(table("LAYER", "2"));
    add(record("LAYER", "10", "2", "AcDbLayerTableRecord", "0"));
    add({{0, "ENDTAB"}});
    add(table("STYLE", "3"));
    // Names the layer table as owner as well, although it stands in STYLE.
    add(record("STYLE", "22", "2", "AcDbTextStyleTableRecord", "Standard"));
    add({{0, "ENDTAB"}});
    // Block records outside any table, the block table missing.
    add(record("BLOCK_RECORD", "30", "1", "AcDbBlockTableRecord", "*Model_Space"));
    // Owner "1" is the handle of no record in this file, so both block records must find the block
    // table by their kind.
    add(record("BLOCK_RECORD", "31", "1", "AcDbBlockTableRecord", "B"));
    add({{0, "ENDSEC"}, {0, "SECTION"}, {2, "BLOCKS"}});
    add({{0, "BLOCK"}, {5, "40"}, {330, "31"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbBlockBegin"}, {2, "B"},
         {70, "0"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {3, "B"}});
    add({{0, "LINE"}, {5, "41"}, {330, "31"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbLine"}, {10, "0.0"},
         {20, "0.0"}, {30, "0.0"}, {11, "1.0"}, {21, "1.0"}, {31, "0.0"}});
    add({{0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}});
    // Its owner, 30, is the model space record that stood outside any table, so the pointer works
    // only if that record was kept under its handle.
    add({{0, "LINE"}, {5, "50"}, {330, "30"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbLine"}, {10, "0.0"},
         {20, "0.0"}, {30, "0.0"}, {11, "2.0"}, {21, "2.0"}, {31, "0.0"}});
    add({{0, "ENDSEC"}, {0, "EOF"}});
    Loaded l(dxftest::asciiDxf(p));
    ASSERT_TRUE(l.db);
    // Lists the handles of a table's records as decimal text, so 0x21 appears as "33". Whole lists
    // are compared, which also catches a stray: had the VPORT record followed its owner pointer,
    // the layer table would hold "33" beside "16".
    auto recordsOf = [&](AcDbObjectId tableId) {
        auto* t = AcDbSymbolTable::cast(AcDbIdTable::instance().stub(tableId)->object);
        std::vector<std::string> handles;
        for (AcDbObjectId id : t->recordIds()) handles.push_back(std::to_string(id.handle().value()));
        return handles;
    };
    EXPECT_EQ(recordsOf(l.db->viewportTableId()), std::vector<std::string>{std::to_string(0x21)});
    EXPECT_EQ(recordsOf(l.db->layerTableId()), std::vector<std::string>{std::to_string(0x10)});
    EXPECT_EQ(recordsOf(l.db->textStyleTableId()), std::vector<std::string>{std::to_string(0x22)});
    // `at` throws when the record was not saved, so the test fails there and does not read past an
    // empty list.
    EXPECT_EQ(l.record("22").at(0).value, "STYLE");
    // The file's own record must serve as model space. One made by reading would have another
    // handle.
    EXPECT_EQ(l.db->modelSpaceId().handle().value(), 0x30u);
    auto* space = AcDbBlockTableRecord::cast(l.object("30"));
    auto* block = AcDbBlockTableRecord::cast(l.object("31"));
    ASSERT_TRUE(space && block);
    EXPECT_EQ(space->ownerId(), l.db->blockTableId());
    EXPECT_EQ(l.object("50")->ownerId(), space->objectId());
    EXPECT_EQ(l.object("41")->ownerId(), block->objectId());
    EXPECT_FALSE(block->blockEndId().isNull());
    EXPECT_TRUE(l.warned("outside its table")) << ::testing::PrintToString(l.report.warnings);
    EXPECT_TRUE(l.warned("block B has no ENDBLK")) << ::testing::PrintToString(l.report.warnings);
    const std::string& saved = l.saved;
    // The search for ENDBLK starts at the block's own BLOCK record. If that is not found, `begin`
    // is npos and the second search gives npos too, so the one check on `end` covers both.
    std::size_t begin = saved.find("\nBLOCK\n  5\n40\n"), end = saved.find("\nENDBLK\n", begin);
    EXPECT_NE(end, std::string::npos) << saved;
    EXPECT_LT(saved.find("\n41\n", begin), end);
}

// A warning names the record by the handle it has once the file is read:
// one that came without a handle, or with one already taken, by the handle
// it was given; a block record the load made, by its own. An ENDBLK whose
// pointer names no block ends the block it stands in.
TEST(DxfRoundTrip, WarningsNameTheHandlesRecordsWereGiven) {
    std::vector<Pair> p = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                           {0, "SECTION"}, {2, "BLOCKS"},
                           // The block record 2F is missing; the end names it too.
                           {0, "BLOCK"}, {5, "30"}, {330, "2F"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbBlockBegin"},
                           {2, "Ended"}, {70, "0"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {3, "Ended"},
                           {0, "ENDBLK"}, {5, "31"}, {330, "2F"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbBlockEnd"},
                           // Neither a record nor an end.
                           {0, "BLOCK"}, {5, "32"}, {330, "2E"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbBlockBegin"},
                           {2, "Open"}, {70, "0"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {3, "Open"},
                           {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"},
                           {0, "TEXT"}, {100, "AcDbEntity"}, {8, "0"}, {347, "2A"}, {100, "AcDbText"}, {10, "0.0"}, {20, "0.0"},
                           {30, "0.0"}, {40, "1.0"}, {1, "no handle"}, {7, "NoSuchStyle"}, {100, "AcDbText"},
                           {0, "LINE"}, {5, "31"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbLine"}, {10, "0.0"},
                           {20, "0.0"}, {30, "0.0"}, {11, "1.0"}, {21, "1.0"}, {31, "0.0"},
                           {0, "ENDSEC"}, {0, "EOF"}};
    Loaded l(dxftest::asciiDxf(p));
    ASSERT_TRUE(l.db);
    auto handleOf = [&](auto pick) {
        for (std::size_t i = 0; i < l.db->numIds(); ++i)
            if (AcDbStub* s = AcDbIdTable::instance().stub(l.db->idAt(i)); s && s->object && pick(s->object))
            {
                char text[17];
                AcDbHandle(s->handle).getIntoAsciiBuffer(text);
                return std::string(text);
            }
        return std::string("none");
    };
    const std::string text = handleOf([](AcDbObject* o) { return AcDbText::cast(o) != nullptr; });
    const std::string line = handleOf([](AcDbObject* o) { return AcDbLine::cast(o) != nullptr; });
    auto blockNamed = [&](const char* name) {
        return handleOf([name](AcDbObject* o) {
            std::string n;
            auto* b = AcDbBlockTableRecord::cast(o);
            return b && b->getName(n) == Acad::eOk && n == name;
        });
    };
    const std::vector<std::string> expected = {
        "TEXT " + text + " (no handle in the file), line ", "TEXT " + text + ": pointer to 2A reaches no object",
        "duplicate handle, object given the new handle " + line,
        "BLOCK_RECORD " + blockNamed("Open") + ": block Open has no ENDBLK; one made"};
    for (const std::string& what : expected) EXPECT_TRUE(l.warned(what)) << what << "\n" << ::testing::PrintToString(l.report.warnings);
    for (const char* wrong : {"without handle", "header variable's pointer"})
        EXPECT_FALSE(l.warned(wrong)) << wrong << "\n" << ::testing::PrintToString(l.report.warnings);
    EXPECT_FALSE(l.warned("block Ended has no ENDBLK")) << ::testing::PrintToString(l.report.warnings);
    auto* ended = AcDbBlockTableRecord::cast(l.object(blockNamed("Ended").c_str()));
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->blockEndId().handle().value(), 0x31u);
}

// Header variables come back as the file gave them: the code page, 2D
// limits, names that name nothing here, references by handle, timers to
// their last digit.
TEST(DxfRoundTrip, HeaderVariablesAreWrittenAsRead) {
    const std::vector<std::vector<Pair>> variables = {
        {{9, "$DWGCODEPAGE"}, {3, "ANSI_1251"}},
        {{9, "$LIMMIN"}, {10, "1.5"}, {20, "2.5"}},
        {{9, "$CELTYPE"}, {6, "NoSuchLinetype"}},
        {{9, "$TEXTSTYLE"}, {7, "NoSuchStyle"}},
        {{9, "$DIMSTYLE"}, {2, "ISO-25"}},
        {{9, "$TDINDWG"}, {40, "0.1321759259"}},
        {{9, "$CMATERIAL"}, {347, "A0"}},
        {{9, "$INTERFEREOBJVS"}, {345, "A1"}},
        {{9, "$INTERFEREVPVS"}, {346, "A1"}},
    };
    for (const char* version : {"AC1015", "AC1032"}) {
        SCOPED_TRACE(version);
        std::vector<Pair> p = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, version}};
        for (const auto& v : variables) p.insert(p.end(), v.begin(), v.end());
        p.insert(p.end(), {{0, "ENDSEC"}, {0, "SECTION"}, {2, "OBJECTS"},
                           {0, "DICTIONARY"}, {5, "C"}, {100, "AcDbDictionary"}, {3, "M"}, {350, "A0"}, {3, "V"}, {350, "A1"},
                           {0, "MATERIAL"}, {5, "A0"}, {330, "C"}, {100, "AcDbMaterial"}, {1, "Global"},
                           {0, "VISUALSTYLE"}, {5, "A1"}, {330, "C"}, {100, "AcDbVisualStyle"}, {2, "Basic"},
                           {0, "ENDSEC"}, {0, "EOF"}});
        Loaded l(dxftest::asciiDxf(p));
        std::vector<Pair> saved = dxftest::pairsOf(l.saved);
        for (const auto& v : variables) EXPECT_TRUE(holdsRun(saved, v)) << v[0].value << "\n" << l.saved.substr(0, 600);
    }
}

// A dictionary keeps its entries in the file's order, each with the code
// the file gave it, and adds no ownership flag the file did not have.
TEST(DxfRoundTrip, DictionaryEntriesKeepTheirOrderAndCodes) {
    // The names are out of alphabetical order, so a save that sorted them would put Alpha first
    // and fail. The middle entry has code 360 between two with 350, so one code written for the
    // whole dictionary would fail too.
    const std::vector<Pair> entries = {{3, "Zeta"}, {350, "D1"}, {3, "Alpha"}, {360, "D2"}, {3, "Mid"}, {350, "D3"}};
    std::vector<Pair> objects = {{0, "DICTIONARY"}, {5, "C"}, {100, "AcDbDictionary"}, {281, "1"}};
    objects.insert(objects.end(), entries.begin(), entries.end());
    // Gives each entry an object to point at, with C as its owner.
    for (const char* h : {"D1", "D2", "D3"})
        objects.insert(objects.end(), {{0, "XRECORD"}, {5, h}, {330, "C"}, {100, "AcDbXrecord"}, {280, "1"}, {1, h}});
    Loaded l(drawing("AC1015", {}, objects));
    std::vector<Pair> saved = l.record("C");
    EXPECT_TRUE(holdsRun(saved, entries)) << text(saved);
    // Code 280 with 1 marks a dictionary as hard owner of its entries, and this one came without
    // it. The search is kept to the record of C because the xrecords have a 280 of their own with
    // the same value.
    EXPECT_FALSE(holdsRun(saved, {{280, "1"}})) << text(saved);
}
