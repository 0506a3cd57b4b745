// Entities of the standard classes are read as those classes, not as
// proxies: their getters give what a user inspects, their parents' parts are
// read as the parents', and a save writes their own parts back as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/dimensions/AcDbArcDimension.h"
#include "host/db/dimensions/AcDbRadialDimensionLarge.h"
#include "host/db/entities/AcDbHelix.h"
#include "host/db/entities/AcDbLight.h"
#include "host/db/entities/AcDbMLeader.h"
#include "host/db/entities/AcDbOle2Frame.h"
#include "host/db/entities/AcDbPdfReference.h"
#include "host/db/entities/AcDbRevolvedSurface.h"
#include "host/db/entities/AcDbSubDMesh.h"
#include "host/db/entities/AcDbTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/dxf/DxfFile.h"
#include "host/gi/AcGiLineStream.h"
#include "host/gi/AcGiStreamSink.h"
#include "host/rx/AcRxClass.h"
#include "tests/host/dxf/DxfTestFiles.h"

using dxftest::Pair;

namespace {
// The model space's entities of a drawing, in drawing order.
std::vector<AcDbEntity*> modelSpaceEntities(AcDbDatabase* db) {
    // The walk covers the block the database names as its current space. Ids that cannot be read,
    // ids without a stub and objects that are not entities are passed over, so the result holds no
    // null pointers. The pointers are not opened and stay the database's own.
    std::vector<AcDbEntity*> out;
    AcDbBlockTableRecordIterator it(db->currentSpaceId());
    for (it.start(); !it.done(); it.step()) {
        AcDbObjectId id;
        if (it.getEntityId(id) != Acad::eOk) continue;
        AcDbStub* s = AcDbIdTable::instance().stub(id);
        if (auto* e = s ? AcDbEntity::cast(s->object) : nullptr) out.push_back(e);
    }
    return out;
}

// The same by DXF record name (the first of each).
std::map<std::string, AcDbEntity*> entitiesByName(AcDbDatabase* db) {
    // emplace leaves an existing key alone, which is what keeps the first entity of a name. With
    // two MULTILEADER records in a drawing, the second can be reached only through entitiesNamed.
    std::map<std::string, AcDbEntity*> out;
    for (AcDbEntity* e : modelSpaceEntities(db)) out.emplace(e->isA()->dxfName(), e);
    return out;
}

// The model space's entities of one DXF record name, in drawing order.
std::vector<AcDbEntity*> entitiesNamed(AcDbDatabase* db, const char* name) {
    // The record name is turned into a std::string so that the text is compared and not the
    // pointers.
    std::vector<AcDbEntity*> out;
    for (AcDbEntity* e : modelSpaceEntities(db))
        if (std::string(e->isA()->dxfName()) == name) out.push_back(e);
    return out;
}

// What an entity draws: its lines' ends and how many areas it fills.
struct DrawnShape : AcGiStreamSink {
    // Two points are stored for each line and repeats are kept, so a corner shared by two lines
    // appears twice. The count expected of the mesh below relies on this.
    std::vector<AcGePoint3d> ends;
    // Counts the calls to wcsFill and ignores the area itself, so it tells how many fills were
    // drawn but not where.
    int fills = 0;
    void wcsLine(const AcGePoint3d& a, const AcGePoint3d& b) override {
        ends.push_back(a);
        ends.push_back(b);
    }
    void wcsFill(const AcGePoint3d*, const std::uint32_t*, std::uint32_t) override { ++fills; }
    // Looks at the ends of lines, not at points along them: a line from (0,0,0) to (2,0,0) reaches
    // both of those but not (1,0,0).
    bool reaches(const AcGePoint3d& p, double tolerance = 1e-6) const {
        for (const AcGePoint3d& e : ends)
            if (e.distanceTo(p) <= tolerance) return true;
        return false;
    }
};

// The stream writes into the local shape by pointer, so the shape has to be declared first and
// outlive the drawing call. It collects one entity, and counts from different entities never mix.
DrawnShape drawnShape(AcDbEntity* entity) {
    DrawnShape shape;
    AcGiLineStream stream(&shape);
    stream.drawEntity(entity);
    return shape;
}

// Each record's tags from its first subclass marker on, as "code=value".
std::vector<std::string> ownPart(const std::vector<Pair>& pairs, const std::string& handle, const char* marker) {
    // The part starts at the marker passed in, so the tags of parent classes before it are left
    // out, and it ends at the next code 0. A missing record or marker gives an empty list, which
    // callers must rule out before they compare two parts.
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 1 < pairs.size(); ++i) {
        // The handle must be the pair right after the record's code 0 and carry code 5, so the
        // same text in a reference elsewhere is not mistaken for the start of the record.
        if (pairs[i].code != 0 || pairs[i + 1].code != 5 || pairs[i + 1].value != handle) continue;
        std::size_t j = i + 1;
        while (j < pairs.size() && pairs[j].code != 0 && !(pairs[j].code == 100 && pairs[j].value == marker)) ++j;
        for (; j < pairs.size() && pairs[j].code != 0; ++j) out.push_back(std::to_string(pairs[j].code) + "=" + pairs[j].value);
        break;
    }
    return out;
}

// A drawing with one table A1 of two rows and two columns over its block *T1.
std::vector<Pair> tableDrawing() {
    // The block comes before the table that names it. Its single line from (0,0) to (10,0) is all
    // the graphics it holds, and the table points to it through code 2 of its block reference
    // part.
    std::vector<Pair> p = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1018"}, {0, "ENDSEC"},
                           {0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {5, "B1"}, {100, "AcDbEntity"}, {8, "0"},
                           {100, "AcDbBlockBegin"}, {2, "*T1"}, {70, "1"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"},
                           {3, "*T1"}, {0, "LINE"}, {5, "B2"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbLine"},
                           {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {11, "10.0"}, {21, "0.0"}, {31, "0.0"},
                           {0, "ENDBLK"}, {5, "B3"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbBlockEnd"},
                           {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}};
    // The head gives two rows, two columns, two heights and two widths; then each code 171 starts
    // a cell, going along a row before moving to the next. Codes 90 and 93 occur in the head and
    // again between CELL_VALUE and ACVALUE_END, so their meaning depends on where they stand. No
    // record in the drawing has the handle B0 that the block cell refers to.
    const std::vector<Pair> table = {
        {0, "ACAD_TABLE"}, {5, "A1"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbBlockReference"}, {2, "*T1"},
        {10, "100.0"}, {20, "50.0"}, {30, "0.0"}, {100, "AcDbTable"}, {280, "0"}, {342, "0"}, {11, "1.0"},
        {21, "0.0"}, {31, "0.0"}, {90, "22"}, {91, "2"}, {92, "2"}, {93, "0"}, {141, "9.0"}, {141, "8.0"},
        {142, "40.0"}, {142, "30.0"},
        // A title merged over both columns, given in its value only.
        {171, "1"}, {172, "0"}, {173, "0"}, {175, "2"}, {176, "1"}, {301, "CELL_VALUE"}, {93, "2"}, {90, "4"},
        {1, "Title"}, {302, "Title"}, {304, "ACVALUE_END"},
        {171, "1"}, {172, "0"}, {173, "1"}, {175, "1"}, {176, "1"}, {301, "CELL_VALUE"}, {93, "3"}, {90, "0"},
        {304, "ACVALUE_END"},
        // A text given in the cell, in chunks, and a block cell.
        {171, "1"}, {172, "0"}, {173, "0"}, {2, "first "}, {1, "second"}, {301, "CELL_VALUE"}, {93, "2"},
        {90, "4"}, {1, "first second"}, {302, "first second"}, {304, "ACVALUE_END"},
        {171, "2"}, {172, "0"}, {173, "0"}, {340, "B0"}, {144, "0.5"}};
    p.insert(p.end(), table.begin(), table.end());
    p.insert(p.end(), {{0, "ENDSEC"}, {0, "EOF"}});
    return p;
}

// EXPECT is used because the function returns a value, and gtest's ASSERT macros compile only in
// functions that return void. A failed lookup is reported, but the caller carries on with the id
// as it was left.
AcDbObjectId tableId(AcDbDatabase* db) {
    AcDbObjectId id;
    EXPECT_EQ(db->getAcDbObjectId(id, false, AcDbHandle("A1")), Acad::eOk);
    return id;
}

// The drawing saved as DXF of its version and read again; saved holds the bytes.
std::unique_ptr<AcDbDatabase> savedAndRead(AcDbDatabase* db, AcDb::AcDbDwgVersion version, std::string& saved) {
    // Failures are reported without stopping, and the result can be null, so callers assert on it
    // before use. The new database is separate from the one that was saved, and pointers into the
    // old one do not refer to it.
    std::string error;
    EXPECT_TRUE(dxfWriteString(db, version, saved, error)) << error;
    DxfLoadReport again;
    std::unique_ptr<AcDbDatabase> reread = dxfReadMemory(saved, "saved.dxf", again);
    EXPECT_TRUE(reread) << again.error;
    return reread;
}
}  // namespace

TEST(DxfStandardEntities, EzdxfEntitiesAreTheirClassesWithTheirFields) {
    const std::vector<std::string> drawings = dxftest::peerClassDrawings();
    if (drawings.empty()) GTEST_SKIP() << "ezdxf is not available";
    for (const std::string& path : drawings) {
        SCOPED_TRACE(path);
        DxfLoadReport report;
        std::unique_ptr<AcDbDatabase> db = dxfReadFile(path, report);
        ASSERT_TRUE(db) << report.error;
        // A warning counts as a failure here but does not end the test, so all warnings of a
        // drawing are listed at once.
        for (const std::string& w : report.warnings) ADD_FAILURE() << "load warning: " << w;
        std::map<std::string, AcDbEntity*> byName = entitiesByName(db.get());
        // Every standard class is its own, under its parent.
        const std::vector<std::pair<const char*, const char*>> classes = {
            {"MULTILEADER", "AcDbEntity"}, {"MESH", "AcDbEntity"}, {"HELIX", "AcDbSpline"},
            {"ARC_DIMENSION", "AcDbDimension"}, {"LARGE_RADIAL_DIMENSION", "AcDbDimension"},
            {"EXTRUDEDSURFACE", "AcDbSurface"}, {"LOFTEDSURFACE", "AcDbSurface"}, {"REVOLVEDSURFACE", "AcDbSurface"},
            {"SWEPTSURFACE", "AcDbSurface"}, {"PLANESURFACE", "AcDbSurface"}, {"NURBSURFACE", "AcDbSurface"},
            {"PDFUNDERLAY", "AcDbUnderlayReference"}, {"DWFUNDERLAY", "AcDbUnderlayReference"},
            {"DGNUNDERLAY", "AcDbUnderlayReference"}, {"LIGHT", "AcDbEntity"}, {"OLE2FRAME", "AcDbOleFrame"}};
        for (const auto& [name, parent] : classes) {
            // The count has to be checked before the brackets are used: for a name that is absent,
            // operator[] would insert a null pointer and the next line would follow it. This loop
            // also vouches for the names looked up directly further on.
            ASSERT_TRUE(byName.count(name)) << name << " is not read as its class";
            // myParent goes up a single step, so this checks the direct parent. A helix derived
            // straight from AcDbEntity would fail, although it would still be an entity.
            EXPECT_STREQ(byName[name]->isA()->myParent()->name(), parent) << name;
        }

        auto* leader = AcDbMLeader::cast(byName["MULTILEADER"]);
        EXPECT_EQ(leader->contentType(), AcDbMLeader::kMTextContent);
        EXPECT_EQ(leader->textContents(), "Leader text");
        EXPECT_DOUBLE_EQ(leader->textHeight(), 0.5);
        EXPECT_FALSE(leader->textStyleId().isNull());
        EXPECT_FALSE(leader->mleaderStyle().isNull());
        std::vector<AcDbMLeader::Leader> leaders = leader->leaders();
        // The sizes are asserted, not just expected, because the indexing that follows would
        // otherwise run past the end.
        ASSERT_EQ(leaders.size(), 2u);
        ASSERT_EQ(leaders[0].lines.size(), 1u);
        EXPECT_EQ(leaders[0].lines[0].vertices, (std::vector<AcGePoint3d>{{-5, -5, 0}}));
        ASSERT_EQ(leaders[1].lines.size(), 1u);
        EXPECT_EQ(leaders[1].lines[0].vertices, (std::vector<AcGePoint3d>{{9, -4, 0}, {8, -6, 0}}));
        EXPECT_GT(leaders[0].doglegLength, 0.0);

        auto* mesh = AcDbSubDMesh::cast(byName["MESH"]);
        EXPECT_EQ(mesh->subDLevel(), 1);
        // The getters give the mesh as stored, before any smoothing: four corners and the apex at
        // index 4, although the subdivision level is 1. The smoothed shape appears only when the
        // mesh is drawn.
        EXPECT_EQ(mesh->vertices().size(), 5u);
        EXPECT_EQ(mesh->vertices()[4], AcGePoint3d(0.5, 0.5, 1));
        // Each face lists its vertices by index, and every triangle ends at 4, the apex. There is
        // no face underneath, so the mesh is open.
        EXPECT_EQ(mesh->faces(), (std::vector<std::vector<Adesk::Int32>>{{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}}));
        ASSERT_EQ(mesh->edges().size(), 2u);
        EXPECT_EQ(mesh->edges()[1].start, 1);
        EXPECT_EQ(mesh->edges()[1].end, 2);
        EXPECT_DOUBLE_EQ(mesh->edges()[1].crease, 1.0);

        // A helix is a spline with its own fields.
        auto* helix = AcDbHelix::cast(byName["HELIX"]);
        // The control points belong to the spline part of the record, so this shows that the
        // parent's part was read along with the helix's own fields.
        EXPECT_GT(helix->numControlPoints(), 4);
        EXPECT_DOUBLE_EQ(helix->baseRadius(), 2.0);
        EXPECT_DOUBLE_EQ(helix->topRadius(), 2.0);
        EXPECT_DOUBLE_EQ(helix->turns(), 1.5);
        EXPECT_DOUBLE_EQ(helix->turnHeight(), 3.0);
        EXPECT_TRUE(helix->twist());

        auto* arc = AcDbArcDimension::cast(byName["ARC_DIMENSION"]);
        EXPECT_EQ(arc->xLine1Point(), AcGePoint3d(5, 0, 0));
        EXPECT_EQ(arc->xLine2Point(), AcGePoint3d(0, 5, 0));
        EXPECT_EQ(arc->arcPoint(), AcGePoint3d(0, 7, 0));
        // The block id comes from the dimension class above, next to points that belong to the arc
        // dimension itself.
        EXPECT_FALSE(arc->dimBlockId().isNull());
        auto* jogged = AcDbRadialDimensionLarge::cast(byName["LARGE_RADIAL_DIMENSION"]);
        EXPECT_EQ(jogged->chordPoint(), AcGePoint3d(4, 4, 0));
        EXPECT_EQ(jogged->jogPoint(), AcGePoint3d(2, 2, 0));

        auto* pdf = AcDbPdfReference::cast(byName["PDFUNDERLAY"]);
        EXPECT_FALSE(pdf->definitionId().isNull());
        EXPECT_EQ(pdf->position(), AcGePoint3d(1, 2, 0));
        // The getter answers in radians, so 30 degrees is M_PI / 6; the small tolerance leaves
        // room for rounding.
        EXPECT_NEAR(pdf->rotation(), M_PI / 6, 1e-12);
        EXPECT_EQ(pdf->clipBoundary().size(), 3u);
        EXPECT_TRUE(pdf->isClipped());

        auto* light = AcDbLight::cast(byName["LIGHT"]);
        EXPECT_EQ(light->name(), "Lamp");
        EXPECT_EQ(light->lightType(), AcDbLight::kPointLight);
        EXPECT_TRUE(light->isOn());
        EXPECT_DOUBLE_EQ(light->intensity(), 2.0);
        EXPECT_EQ(light->position(), AcGePoint3d(1, 2, 3));

        auto* ole = AcDbOle2Frame::cast(byName["OLE2FRAME"]);
        EXPECT_EQ(ole->userType(), "Paintbrush Picture");
        EXPECT_EQ(ole->type(), AcDbOle2Frame::kEmbedded);
        EXPECT_EQ(ole->upperLeft(), AcGePoint3d(0, 10, 0));
        EXPECT_EQ(ole->dataSize(), 64);
        // The size is asserted so that index 63 exists, and the last byte is the one looked at
        // because a chunk lost from the end would show there.
        ASSERT_EQ(ole->data().size(), 64u);
        EXPECT_EQ(static_cast<unsigned char>(ole->data()[63]), 63u);
    }
}

// A table from a file: its reference part as a block reference's, its cells
// row by row (texts in the cell or only in its value, a block cell, a merge),
// drawn from its block; the table part saved as it was; a setter changes one
// field in place.
TEST(DxfStandardEntities, TableCellsAndTheOwnPartKeptInPlace) {
    // The pairs are kept, as they serve twice: as the input of the load and as the expected side
    // of the comparison after the save.
    const std::vector<Pair> p = tableDrawing();
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db = dxfReadMemory(dxftest::asciiDxf(p), "table.dxf", report);
    ASSERT_TRUE(db) << report.error;
    auto* t = AcDbTable::cast(AcDbIdTable::instance().stub(tableId(db.get()))->object);
    ASSERT_TRUE(t);
    // The position stands in the block reference part of the record, before the AcDbTable marker,
    // and is read by the parent class.
    EXPECT_EQ(t->position(), AcGePoint3d(100, 50, 0));
    EXPECT_FALSE(t->blockTableRecord().isNull());
    EXPECT_EQ(t->numRows(), 2);
    EXPECT_EQ(t->numColumns(), 2);
    EXPECT_EQ(t->rowHeights(), (std::vector<double>{9.0, 8.0}));
    EXPECT_EQ(t->columnWidths(), (std::vector<double>{40.0, 30.0}));
    std::vector<AcDbTable::Cell> cells = t->cells();
    // The cells form one flat list in which row r and column c have the index r * 2 + c, so
    // cells[1] is (0, 1) and cells[3] is (1, 1).
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].text, "Title");
    EXPECT_EQ(cells[0].mergedColumns, 2);
    // A cell covered by a merge keeps its place in the list with an empty text. Dropping it would
    // shift the index of the cells after it.
    EXPECT_TRUE(cells[1].merged);
    EXPECT_EQ(cells[1].text, "");
    // The cell's own text is joined from the chunk in code 2 and the last piece in code 1: "first
    // " and "second".
    EXPECT_EQ(t->textString(1, 0), "first second");
    EXPECT_EQ(cells[3].type, AcDbTable::kBlockCell);
    EXPECT_EQ(cells[3].blockId.handle().value(), 0xB0u);
    EXPECT_DOUBLE_EQ(cells[3].blockScale, 0.5);
    // Reading outside the table gives an empty text, whereas setTextString answers the same kind
    // of index with an error.
    EXPECT_EQ(t->textString(5, 0), "");

    std::string saved, error;
    ASSERT_TRUE(dxfWriteString(db.get(), report.version, saved, error)) << error;
    std::vector<Pair> back = dxftest::pairsOf(saved);
    std::vector<std::string> before = ownPart(p, "A1", "AcDbTable"), after = ownPart(back, "A1", "AcDbTable");
    EXPECT_FALSE(before.empty());
    // Reals come back in the writer's shortest form.
    for (std::vector<std::string>* part : {&before, &after})
        for (std::string& s : *part)
            if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    // Only a ".0" at the very end has been cut, so "141=9.0" matches "141=9" while "144=0.5" is
    // compared in full.
    EXPECT_EQ(before, after);
}

// A cell's text set where the record holds it: a text value, the cell's own
// text in pieces of 250 bytes cut between characters, an empty value made a
// text value; the rest of the table as it was, through a save.
TEST(DxfStandardEntities, TableCellTextIsSetWhereTheRecordHoldsIt) {
    const std::vector<Pair> p = tableDrawing();
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db = dxfReadMemory(dxftest::asciiDxf(p), "table.dxf", report);
    ASSERT_TRUE(db) << report.error;
    const AcDbObjectId id = tableId(db.get());
    // The object is reached through its stub and has not been opened, so the setter must refuse
    // before it changes anything.
    EXPECT_EQ(AcDbTable::cast(AcDbIdTable::instance().stub(id)->object)->setTextString(0, 0, "x"), Acad::eNotOpenForWrite);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    auto* t = AcDbTable::cast(entity);
    std::string euros;
    for (int i = 0; i < 150; ++i) euros += "\xe2\x82\xac";  // 450 bytes: a cut at 250 would split a character
    // The four calls meet four kinds of cell: a text held only in the value, an empty value under
    // a merge, a text held both in the cell and in its value, and a block cell, which takes no
    // text.
    EXPECT_EQ(t->setTextString(0, 0, "New title"), Acad::eOk);
    EXPECT_EQ(t->setTextString(0, 1, "was empty"), Acad::eOk);
    EXPECT_EQ(t->setTextString(1, 0, euros.c_str()), Acad::eOk);
    EXPECT_EQ(t->setTextString(1, 1, "x"), Acad::eNotApplicable);  // a block cell
    // Two rows and two columns make 1 the highest index, so these are the first row too far, the
    // first column too far and a negative row.
    for (auto [row, column] : {std::pair{2, 0}, std::pair{0, 2}, std::pair{-1, 0}})
        EXPECT_EQ(t->setTextString(row, column, "x"), Acad::eInvalidIndex) << row << "," << column;
    // Closing ends the write access before the drawing is saved. From here on t is not used until
    // it is pointed at the table that was read again.
    entity->close();

    std::string saved;
    std::unique_ptr<AcDbDatabase> reread = savedAndRead(db.get(), report.version, saved);
    ASSERT_TRUE(reread);
    t = AcDbTable::cast(AcDbIdTable::instance().stub(tableId(reread.get()))->object);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->textString(0, 0), "New title");
    EXPECT_EQ(t->textString(0, 1), "was empty");
    // The 450 bytes are stored as pieces of 249 and 201 and have to join without a gap or a
    // repeat.
    EXPECT_EQ(t->textString(1, 0), euros);
    std::vector<AcDbTable::Cell> cells = t->cells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].mergedColumns, 2);
    EXPECT_TRUE(cells[1].merged);
    EXPECT_EQ(cells[3].type, AcDbTable::kBlockCell);
    EXPECT_DOUBLE_EQ(cells[3].blockScale, 0.5);

    // Each cell's tags as read back: only the texts, the empty value's type and flags changed.
    std::vector<std::string> part;
    for (std::size_t i = 0; i < t->tags().size(); ++i) {
        // Tags that are not strings are printed through their integer field, so for reals such as
        // the row heights only the code in front of the equals sign can be relied on below.
        const AcDbTagList::Tag tag = t->tags().at(i);
        const bool isText = tag.kind == AcDbGroupValueKind::kString;
        part.push_back(std::to_string(tag.code) + "=" + (isText ? std::string(tag.text) : std::to_string(tag.integer)));
    }
    // A euro sign takes three bytes, and 250 is not a multiple of three. The last whole character
    // ends at 83 * 3 = 249, which is where the first piece is cut.
    const std::string piece(euros, 0, 249);
    // Gives up to count tags from the first match on. It stops at the end of the list, and an
    // absent tag gives an empty result, so the comparison fails instead of reading past the end.
    auto from = [&](const std::string& first, std::size_t count) {
        auto it = std::find(part.begin(), part.end(), first);
        return it == part.end() ? std::vector<std::string>{} : std::vector<std::string>(it, it + std::min<std::ptrdiff_t>(count, part.end() - it));
    };
    EXPECT_EQ(from("1=New title", 3), (std::vector<std::string>{"1=New title", "302=New title", "304=ACVALUE_END"}));
    // The first "173=1" is in the merged cell (0, 1). Its value had 93=3 and 90=0 and no text; now
    // it has 93=2, 90=4 and the text. The closing "171=1" starts the next cell and proves that
    // nothing else was put in between.
    EXPECT_EQ(from("173=1", 9), (std::vector<std::string>{"173=1", "175=1", "176=1", "301=CELL_VALUE", "93=2", "90=4",
                                                          "1=was empty", "304=ACVALUE_END", "171=1"}));
    EXPECT_EQ(std::count(part.begin(), part.end(), "2=" + piece), 2) << "the cell's own text and its value's, cut alike";
    // Unlike the other two places, code 302 holds all 450 bytes in one tag.
    EXPECT_EQ(std::count(part.begin(), part.end(), "302=" + euros), 1);
    // Only the code is matched, which is enough to show that both row heights are still there.
    EXPECT_EQ(std::count_if(part.begin(), part.end(), [](const std::string& s) { return s.rfind("141=", 0) == 0; }), 2);
    std::string second, error;
    ASSERT_TRUE(dxfWriteString(reread.get(), report.version, second, error)) << error;
    // Saving what was read back gives the same bytes, so a further save and load does not change
    // the drawing any more.
    EXPECT_EQ(second, saved);
}

// Setters change one field in place and refuse what the record cannot take.
TEST(DxfStandardEntities, SettersChangeTheirFieldInPlace) {
    const std::vector<std::string> drawings = dxftest::peerClassDrawings();
    if (drawings.empty()) GTEST_SKIP() << "ezdxf is not available";
    DxfLoadReport report;
    // One drawing is enough here, as the setters and not the file versions are under test; the
    // last in the list is taken.
    std::unique_ptr<AcDbDatabase> db = dxfReadFile(drawings.back(), report);
    ASSERT_TRUE(db) << report.error;
    std::map<std::string, AcDbEntity*> byName = entitiesByName(db.get());
    AcDbEntity* entity = nullptr;
    // Not open for write: refused.
    EXPECT_EQ(AcDbLight::cast(byName["LIGHT"])->setOn(false), Acad::eNotOpenForWrite);
    ASSERT_EQ(acdbOpenAcDbEntity(entity, byName["LIGHT"]->objectId(), AcDb::kForWrite), Acad::eOk);
    auto* light = AcDbLight::cast(entity);
    // The count is taken before the setters run and compared after them: a setter that added a tag
    // instead of replacing a value would raise it.
    const std::size_t lightTags = light->tags().size();
    // The new name is longer than the old "Lamp", so the value must be able to grow without
    // disturbing the fields after it.
    EXPECT_EQ(light->setName("A much longer lamp name"), Acad::eOk);
    // A negative intensity is refused, and the later check for 2.0 shows that the refused call
    // left the old value standing.
    EXPECT_EQ(light->setIntensity(-1.0), Acad::eInvalidInput);
    EXPECT_EQ(light->setOn(false), Acad::eOk);
    EXPECT_EQ(light->name(), "A much longer lamp name");
    EXPECT_FALSE(light->isOn());
    EXPECT_DOUBLE_EQ(light->intensity(), 2.0);
    EXPECT_EQ(light->tags().size(), lightTags);
    // The light is closed before the same variable is used to open the leader.
    light->close();
    ASSERT_EQ(acdbOpenAcDbEntity(entity, byName["MULTILEADER"]->objectId(), AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(AcDbMLeader::cast(entity)->setTextContents("Changed"), Acad::eOk);
    entity->close();

    std::string saved;
    std::unique_ptr<AcDbDatabase> reread = savedAndRead(db.get(), report.version, saved);
    ASSERT_TRUE(reread);
    // The map is filled again because its old pointers lead into the first database, where the
    // checks would pass even if the save had lost the changes.
    byName = entitiesByName(reread.get());
    EXPECT_EQ(AcDbLight::cast(byName["LIGHT"])->name(), "A much longer lamp name");
    EXPECT_EQ(AcDbMLeader::cast(byName["MULTILEADER"])->textContents(), "Changed");
    // The new text must not cost the record its leaders, which are stored in the same entity.
    EXPECT_EQ(AcDbMLeader::cast(byName["MULTILEADER"])->leaders().size(), 2u);
}

// The drawings' writer saves no graphics with these records: all they show comes from their own fields.
TEST(DxfStandardEntities, MultileadersAndMeshesDrawFromTheirOwnFields) {
    const std::vector<std::string> drawings = dxftest::peerClassDrawings();
    if (drawings.empty()) GTEST_SKIP() << "ezdxf is not available";
    for (const std::string& path : drawings) {
        SCOPED_TRACE(path);
        DxfLoadReport report;
        std::unique_ptr<AcDbDatabase> db = dxfReadFile(path, report);
        ASSERT_TRUE(db) << report.error;
        const std::vector<AcDbEntity*> leaders = entitiesNamed(db.get(), "MULTILEADER");
        // The indexes below rely on drawing order: the leader with text comes first, the one with
        // a block second.
        ASSERT_EQ(leaders.size(), 2u);
        // The text one: both leaders' lines from their arrow tips (filled heads), and the text at its place.
        auto* text = AcDbMLeader::cast(leaders[0]);
        ASSERT_EQ(text->contentType(), AcDbMLeader::kMTextContent);
        const DrawnShape t = drawnShape(text);
        EXPECT_TRUE(t.reaches(AcGePoint3d(-5, -5, 0)));
        EXPECT_TRUE(t.reaches(AcGePoint3d(8, -6, 0)));
        // Two fills are the two arrowheads, one for each leader. The count covers the whole
        // entity, so it also shows that the text is drawn with lines and not with filled areas.
        EXPECT_EQ(t.fills, 2);
        for (const AcDbMLeader::Leader& l : text->leaders()) EXPECT_TRUE(t.reaches(l.connectionPoint));
        // The text runs right and down from this point, so the box tested goes from it 10 text
        // heights to the right and 2 down, with a margin of 0.01. At a height of 0.5 that is 5
        // wide and 1 high.
        const AcGePoint3d at = text->textLocation();
        int inText = 0;
        for (const AcGePoint3d& e : t.ends)
            inText += e.x >= at.x - 0.01 && e.x <= at.x + 10 * text->textHeight() && e.y <= at.y + 0.01 &&
                      e.y >= at.y - 2 * text->textHeight();
        // More than 20 ends means over ten lines inside the box, too many for a leader that merely
        // touches it.
        EXPECT_GT(inText, 20);
        // The block one: the block's circle, twice its size, around the block's position.
        auto* block = AcDbMLeader::cast(leaders[1]);
        ASSERT_EQ(block->contentType(), AcDbMLeader::kBlockContent);
        const DrawnShape b = drawnShape(block);
        EXPECT_TRUE(b.reaches(AcGePoint3d(10, -5, 0)));
        int onCircle = 0;
        // A circle drawn as short lines has its ends on the true radius while the middles lie
        // slightly inside. Measuring the ends therefore allows the tight tolerance around 2.0.
        for (const AcGePoint3d& e : b.ends) onCircle += std::fabs(e.distanceTo(block->blockPosition()) - 2.0) < 1e-6;
        EXPECT_GT(onCircle, 16);

        // The mesh: four triangles smoothed once are twelve quadrilaterals, rounded below the apex.
        const std::vector<AcDbEntity*> meshes = entitiesNamed(db.get(), "MESH");
        ASSERT_EQ(meshes.size(), 1u);
        const DrawnShape m = drawnShape(meshes[0]);
        // Smoothing splits each triangle into three quadrilaterals, 4 * 3 = 12. Each is drawn as
        // four lines with two ends, 96 points in all, and an edge between two faces is counted for
        // both.
        EXPECT_EQ(m.ends.size(), 2u * 12 * 4);
        double top = 0.0;
        for (const AcGePoint3d& e : m.ends) top = std::max(top, e.z);
        // The stored apex is at height 1. An unsmoothed mesh would break the upper bound, and one
        // that had collapsed towards its base would break the lower.
        EXPECT_GT(top, 0.3);
        EXPECT_LT(top, 0.9);
    }
}
