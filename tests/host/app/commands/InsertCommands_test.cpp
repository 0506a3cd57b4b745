/*
 * Runs INSERT, TEXT, WBLOCK and DXFIN in batch mode and checks them from two sides: the order of
 * prompts and module events in the output, and the drawing that was written, read back through
 * load(). The events come from the rixtest_good.arx module, which the runs with kModule load and
 * RIXTEST_EVENTS=1 makes talkative; the other runs go without a module. The helpers reduce a saved
 * drawing to short values, such as the DXF names in a block or a layer's colour, and close the
 * objects they open, except for lastOf, which hands an open object to its caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "host/db/entities/AcDb2dPolyline.h"
#include "host/db/entities/AcDbAttribute.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/dimensions/AcDbDimension.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/entities/AcDbText.h"
#include "host/rx/AcRxClass.h"
#include "host/dxf/DxfFile.h"
#include "tests/host/app/session/HostRun.h"

namespace {
// The tests count on its contents: a line, an insert and a polyline in model space, the block TAG
// with a circle and an attribute definition, and the layer PARTS in colour 1.
const std::string kPart = std::string(RIX_SOURCE_DIR) + "/tests/data/dxf/insert_part.dxf";
// Every run starts on the bundled empty drawing, whatever sample rixhost would open.
const std::string kEmpty = " " + std::string(RIX_SOURCE_DIR) + "/samples/empty_r2018.dxf";
// Has to stay below kEmpty, as objects at namespace scope are initialised in the order of their
// definitions. The blank that kEmpty starts with separates it from the module's path.
const std::string kModule = "--batch --module " + HostRun::bin("rixtest_good.arx") + kEmpty;

// A failed read is recorded as a test failure with the reader's message, but null is still
// returned, so callers have to check before they use the drawing.
std::unique_ptr<AcDbDatabase> load(const std::string& path) {
    DxfLoadReport report;
    auto db = dxfReadFile(path, report);
    EXPECT_TRUE(db) << path << ": " << report.error;
    return db;
}

// The DXF names of a block's entities, blank-separated; "-" for no block.
std::string contents(AcDbDatabase* db, const std::string& block) {
    // An empty name stands for model space; other names are looked up in the block table.
    AcDbObjectId id = block.empty() ? db->modelSpaceId() : AcDbObjectId::kNull;
    if (id.isNull()) {
        AcDbBlockTable* table = nullptr;
        if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return "-";
        table->getAt(block.c_str(), id);
        table->close();
    }
    // A name the table does not have ends here with "-", while a block that exists but has no
    // entities gives an empty string.
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return "-";
    std::string names;
    for (const AcDbObjectId& e : record->entityIds()) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, e, AcDb::kForRead) != Acad::eOk) continue;
        // The names keep the order of the entities in the block, so comparing two results also
        // compares the order.
        names += (names.empty() ? "" : " ") + std::string(entity->isA()->dxfName());
        entity->close();
    }
    record->close();
    return names;
}

// Opens the last entity of model space, the one drawn last, as a T. It gives nullptr if there is
// none or it is of another class. Otherwise the object is still open for reading and the caller
// has to close it.
template <typename T>
T* lastOf(AcDbDatabase* db, AcDbObjectId& id) {
    AcDbBlockTableRecord* ms = nullptr;
    if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return nullptr;
    id = ms->entityIds().empty() ? AcDbObjectId::kNull : ms->entityIds().back();
    ms->close();
    T* object = nullptr;
    acdbOpenObject(object, id, AcDb::kForRead);
    return object;
}

// The vertex count of the last entity of a block, a polyline.
std::size_t verticesOfLast(AcDbDatabase* db, const char* block) {
    AcDbBlockTable* table = nullptr;
    AcDbObjectId id;
    if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    table->getAt(block, id);
    table->close();
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return 0;
    id = record->entityIds().empty() ? AcDbObjectId::kNull : record->entityIds().back();
    record->close();
    AcDb2dPolyline* pline = nullptr;
    if (acdbOpenObject(pline, id, AcDb::kForRead) != Acad::eOk) return 0;
    // Vertices are objects of their own that the polyline owns, so their count tells whether they
    // were copied along with it.
    std::size_t n = pline->vertexIds().size();
    pline->close();
    return n;
}

// The blocks the dimensions of a block show, by id value.
std::set<std::uint32_t> dimensionBlocks(AcDbDatabase* db, const std::string& block) {
    std::set<std::uint32_t> ids;
    AcDbObjectId id = db->modelSpaceId();
    if (!block.empty()) {
        AcDbBlockTable* table = nullptr;
        if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return ids;
        table->getAt(block.c_str(), id);
        table->close();
    }
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return ids;
    // The ids are copied so that the record can be closed before its entities are opened.
    std::vector<AcDbObjectId> entities = record->entityIds();
    record->close();
    for (const AcDbObjectId& e : entities) {
        AcDbDimension* dim = nullptr;
        // Entities that are no dimensions fail to open as AcDbDimension and are passed over here.
        if (acdbOpenObject(dim, e, AcDb::kForRead) != Acad::eOk) continue;
        ids.insert(dim->dimBlockId().asOldId());
        dim->close();
    }
    return ids;
}

// Gives -1 if the layer table or the layer cannot be opened, which differs from the colours the
// tests expect.
int layerColor(AcDbDatabase* db, const char* name) {
    AcDbLayerTable* table = nullptr;
    if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return -1;
    AcDbLayerTableRecord* layer = nullptr;
    int color = -1;
    if (table->getAt(name, layer, AcDb::kForRead) == Acad::eOk) {
        color = layer->color().colorIndex();
        layer->close();
    }
    table->close();
    return color;
}
}  // namespace

TEST(InsertCommands, DrawingFileBecomesABlockWithItsTablesAndAttributes) {
    // The first INSERT is answered line by line: point 10,10, X scale 2, a blank line for Y to
    // take the X scale, rotation 30. The second has its answers on one line and names TAG, a block
    // that the drawing only has because the first INSERT brought it in; P-42 answers the attribute
    // prompt.
    HostRun r = HostRun::run(kModule,
                             "INSERT " + kPart + "\n10,10\n2\n\n30\nINSERT TAG 0,0 1 1 0 P-42\nSAVEAS out.dxf\nQUIT\n",
                             "RIXTEST_EVENTS=1");
    EXPECT_EQ(r.status, 0) << r.output;
    // The block is complete, up to endInsert, before the insertion point is asked for.
    EXPECT_TRUE(r.inOrder({"rixtest event: commandWillStart INSERT", "rixtest event: beginInsert insert_part",
                           "rixtest event: beginDeepClone", "rixtest event: beginDeepCloneXlation",
                           "rixtest event: otherInsert", "rixtest event: endDeepClone", "rixtest event: endInsert",
                           "Specify insertion point: ", "Enter X scale factor <1>: ",
                           "Enter Y scale factor <use X scale factor>: ", "Specify rotation angle <0>: ",
                           "rixtest event: commandEnded INSERT", "Enter attribute values",
                           "Part number <X1>: P-42"}))
        << r.output;
    auto db = load(r.dir + "/out.dxf");
    ASSERT_TRUE(db);
    // The file's model space became the block's contents, and the block is named after the file
    // without its folder and extension.
    EXPECT_EQ(contents(db.get(), "insert_part"), "LINE INSERT POLYLINE");
    EXPECT_EQ(contents(db.get(), "TAG"), "CIRCLE ATTDEF");
    EXPECT_EQ(verticesOfLast(db.get(), "insert_part"), 3u);
    // Only the two references are in model space; the file's own entities stay inside the block.
    EXPECT_EQ(contents(db.get(), ""), "INSERT INSERT");
    EXPECT_EQ(layerColor(db.get(), "PARTS"), 1);
    AcDbObjectId refId;
    // The reference to TAG was inserted last, so lastOf finds that one and not the reference to
    // insert_part.
    AcDbBlockReference* ref = lastOf<AcDbBlockReference>(db.get(), refId);
    ASSERT_TRUE(ref);
    ASSERT_EQ(ref->attributeIds().size(), 1u);
    AcDbObjectId attId = ref->attributeIds()[0];
    ref->close();
    AcDbAttribute* att = nullptr;
    ASSERT_EQ(acdbOpenObject(att, attId, AcDb::kForRead), Acad::eOk);
    EXPECT_STREQ(att->textStringConst(), "P-42");
    att->close();
}

// The sample's model space and the block made from it have to show the same DXF names in the same
// order, so an entity that is lost, added or moved is noticed.
TEST(InsertCommands, EveryEntityOfTheRichSampleBecomesPartOfTheBlock) {
    const std::string rich = std::string(RIX_SOURCE_DIR) + "/samples/rich.dxf";
    HostRun r = HostRun::run("--batch --no-module" + kEmpty, "INSERT " + rich + " 0,0 1 1 0\nSAVEAS out.dxf\nQUIT\n");
    EXPECT_FALSE(r.has("could not be copied")) << r.output;
    auto source = load(rich);
    auto db = load(r.dir + "/out.dxf");
    ASSERT_TRUE(source && db);
    EXPECT_EQ(contents(db.get(), "rich"), contents(source.get(), ""));
}

// A file whose dimensions show anonymous blocks of the same names as the
// drawing's own keeps its own pictures.
TEST(InsertCommands, AnonymousBlocksOfTheFileStayItsOwn) {
    const std::string rich = std::string(RIX_SOURCE_DIR) + "/samples/rich.dxf";
    std::string dir = HostRun::freshDir();
    std::ifstream in(rich, std::ios::binary);
    std::stringstream text;
    // The sample is copied under another name in the run's own directory: the block is then called
    // other, and its anonymous blocks are sure to have the names that DXFIN has just brought into
    // the drawing.
    text << in.rdbuf();
    HostRun::write(dir + "/other.dxf", text.str());
    HostRun r = HostRun::run("--batch --no-module" + kEmpty,
                             "DXFIN " + rich + "\nINSERT other.dxf 0,0 1 1 0\nSAVEAS out.dxf\nQUIT\n", "", dir);
    auto db = load(r.dir + "/out.dxf");
    ASSERT_TRUE(db);
    std::set<std::uint32_t> own = dimensionBlocks(db.get(), ""), inserted = dimensionBlocks(db.get(), "other");
    // Without this check the loop below would pass with nothing compared.
    EXPECT_FALSE(own.empty());
    EXPECT_EQ(inserted.size(), own.size());
    // Ids are compared and not names: a dimension in the inserted block that showed one of the
    // drawing's own pictures would share its id.
    for (std::uint32_t id : inserted) EXPECT_EQ(own.count(id), 0u);
}

TEST(InsertCommands, TextTakesPointHeightRotationAndText) {
    // Blanks separate the first answers, 1,2 then 1.5 then 30, but the text prompt takes the rest
    // of the line, so the blank in Hello world is kept.
    HostRun r = HostRun::run("--batch --no-module" + kEmpty, "TEXT 1,2 1.5 30 Hello world\nSAVEAS out.dxf\nQUIT\n");
    EXPECT_TRUE(r.inOrder({"Current text style:  \"Standard\"", "Specify start point of text: ", "Specify height <",
                           "Specify rotation angle of text <0>: ", "Enter text: Hello world"}))
        << r.output;
    auto db = load(r.dir + "/out.dxf");
    ASSERT_TRUE(db);
    AcDbObjectId id;
    AcDbText* text = lastOf<AcDbText>(db.get(), id);
    ASSERT_TRUE(text);
    EXPECT_STREQ(text->textStringConst(), "Hello world");
    EXPECT_DOUBLE_EQ(text->height(), 1.5);
    // The angle is typed in degrees and stored in radians: 30 becomes pi/6, about 0.5236, compared
    // with a tolerance because of rounding.
    EXPECT_NEAR(text->rotation(), M_PI / 6, 1e-9);
    EXPECT_EQ(text->position(), AcGePoint3d(1, 2, 0));
    text->close();
    // The height typed for the text also becomes the drawing's default text size, and is saved
    // with it.
    EXPECT_DOUBLE_EQ(db->textsize(), 1.5);
}

// The new drawing holds what was chosen and the records and blocks it
// refers to; layer PARTS is used by every choice, block TAG only by two.
TEST(InsertCommands, WblockWritesObjectsBlocksOrTheDrawing) {
    // The answers follow WBLOCK's file name: * takes the whole drawing, a name takes that block's
    // contents, and a blank line asks for a base point and a selection. The other fields are the
    // event expected for that way, the new drawing's model space, and the contents of block TAG,
    // "-" where it must not be there.
    struct Case {
        std::string answers, event, modelSpace, blockTag;
    } cases[] = {
        {"*\n", "rixtest event: beginWblock drawing", "LINE INSERT POLYLINE", "CIRCLE ATTDEF"},
        {"TAG\n", "rixtest event: beginWblock block", "CIRCLE ATTDEF", "-"},
        {"\n3,4\nL\n\n", "rixtest event: beginWblock point 3,4", "POLYLINE", "-"},
        {"\n0,0\nC -1,-1 100,100\n\n", "rixtest event: beginWblock point 0,0", "LINE INSERT POLYLINE", "CIRCLE ATTDEF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        // The drawing itself is not saved in these runs, so QUIT is followed by an N, which the
        // runs that end with SAVEAS do without.
        HostRun r = HostRun::run(kModule, "DXFIN " + kPart + "\nWBLOCK part.dxf\n" + c.answers + "QUIT\nN\n",
                                 "RIXTEST_EVENTS=1");
        // The sequence of events is the same for the four cases except for c.event, which tells
        // the module what is being written.
        EXPECT_TRUE(r.inOrder({"rixtest event: wblockNotice", c.event, "rixtest event: beginDeepClone",
                               "rixtest event: beginWblockObjects", "rixtest event: beginDeepCloneXlation",
                               "rixtest event: otherWblock", "rixtest event: endDeepClone",
                               "rixtest event: endWblock", "rixtest event: commandEnded WBLOCK"}))
            << c.answers << r.output;
        auto db = load(r.dir + "/part.dxf");
        ASSERT_TRUE(db) << c.answers;
        EXPECT_EQ(contents(db.get(), ""), c.modelSpace) << c.answers;
        EXPECT_EQ(contents(db.get(), "TAG"), c.blockTag) << c.answers;
        EXPECT_EQ(layerColor(db.get(), "PARTS"), 1) << c.answers;
    }
}

TEST(InsertCommands, DxfinReadsIntoAnEmptyDrawingElseInsertsTheFile) {
    // The second DXFIN finds entities in the drawing and goes on as an insertion, so it needs
    // answers: the point 0,0 and three blank lines for the scales and the rotation.
    HostRun r = HostRun::run(kModule,
                             "DXFIN " + kPart + "\nDXFIN " + kPart + "\n0,0\n\n\n\nSAVEAS out.dxf\nQUIT\n",
                             "RIXTEST_EVENTS=1");
    EXPECT_TRUE(r.inOrder({"rixtest event: beginDxfIn", "rixtest event: dxfInComplete", "rixtest event: beginDxfIn",
                           "The drawing is not empty: the file is inserted as a block.",
                           "rixtest event: beginInsert insert_part", "rixtest event: endInsert",
                           "Specify insertion point: ", "rixtest event: dxfInComplete"}))
        << r.output;
    auto db = load(r.dir + "/out.dxf");
    ASSERT_TRUE(db);
    // The first three come from the first DXFIN, straight into model space; the last INSERT is the
    // reference that the second one made.
    EXPECT_EQ(contents(db.get(), ""), "LINE INSERT POLYLINE INSERT");
    EXPECT_EQ(contents(db.get(), "insert_part"), "LINE INSERT POLYLINE");
    EXPECT_EQ(layerColor(db.get(), "PARTS"), 1);
    // No command typed here sets a base point, so 1,2 has to come from a file that was read.
    EXPECT_EQ(db->insbase(), AcGePoint3d(1, 2, 0));
}

TEST(InsertCommands, BadInputIsReportedAndTheHostGoesOn) {
    const std::string garbage = HostRun::freshDir() + "/garbage.dxf";
    HostRun::write(garbage, "this is no drawing\n");
    // Five failures in a row, from an unknown name to a cancel at the insertion point, and then a
    // CIRCLE that has to work as usual.
    HostRun r = HostRun::run(kModule,
                             "INSERT nosuch\nINSERT " + garbage + "\nDXFIN /nonexistent/x.dxf\n"
                             "WBLOCK w.dxf nosuch\nINSERT " + kPart + "\n*Cancel*\nCIRCLE 0,0 1\nQUIT\nN\n",
                             "RIXTEST_EVENTS=1");
    EXPECT_EQ(r.status, 3) << r.output;  // the errors were reported
    // A file that cannot be read still gets its beginDxfIn, closed by abortDxfIn. The cancelled
    // INSERT shows endInsert first, as the block was read before the prompt at which *Cancel*
    // arrives.
    EXPECT_TRUE(r.inOrder({"Block \"nosuch\" is not defined and no drawing file of that name was found.",
                           "Cannot read " + garbage + ": ", "rixtest event: beginDxfIn",
                           "Cannot read /nonexistent/x.dxf", "rixtest event: abortDxfIn",
                           "Block \"nosuch\" is not defined.", "rixtest event: endInsert",
                           "rixtest event: commandCancelled INSERT", "rixtest event: commandEnded CIRCLE"}))
        << r.output;
}

// Batch runs answer a module's message boxes on the command line; at the
// end of input a box that cannot be cancelled takes its default.
TEST(InsertCommands, BatchMessageBoxesAreAnsweredOnTheCommandLine) {
    HostRun r = HostRun::run(kModule, "rixtest_ask\nN\nrixtest_ask\nY\nrixtest_ask\n");
    EXPECT_EQ(r.status, 3) << r.output;  // the input ended while the last box waited
    // The input holds one N and one Y, so the third answer, yes, is the box's default. The unload
    // line after it shows that the module is still taken down in order when the input runs out.
    EXPECT_TRUE(r.inOrder({"rixtest: go on?", "rixtest: answer no", "rixtest: go on?", "rixtest: answer yes",
                           "rixtest: go on?", "rixtest: answer yes", "rixtest: unload"}))
        << r.output;
}
