// The bundled sample drawings: they load cleanly, the rich one holds what the
// tests of the host and the inspector rely on, the generator makes them again
// byte for byte, and the peer finds nothing wrong in them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/db/dimensions/AcDbAlignedDimension.h"
#include "host/db/entities/AcDbAttribute.h"
#include "host/db/entities/AcDbAttributeDefinition.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/entities/AcDbHatch.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/objects/AcDbLayout.h"
#include "host/db/tables/AcDbLinetypeTable.h"
#include "host/db/entities/AcDbMInsertBlock.h"
#include "host/db/entities/AcDbMText.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/dimensions/AcDbRadialDimension.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/db/dimensions/AcDbRotatedDimension.h"
#include "host/db/entities/AcDbSpline.h"
#include "host/db/tables/AcDbTextStyleTable.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/db/objects/AcDbXrecord.h"
#include "host/dxf/DxfFile.h"

namespace {

// The AEC sample's walls and doors load as proxies here: this program has
// not the sample module's classes.
const char* const kSamples[] = {"rich.dxf", "lines_r12.dxf", "blocks_r2000.dxf", "empty_r2018.dxf", "aec_r2018.dxf"};

// RIX_SOURCE_DIR is a string literal, so it is wrapped in std::string first; two literals and a
// name could not be joined with + otherwise.
std::string samplePath(const std::string& name) { return std::string(RIX_SOURCE_DIR) + "/samples/" + name; }

// Binary mode keeps the line endings as they are on disk, which the byte for byte comparisons
// depend on. A file that cannot be opened gives an empty string and no error, so a caller that
// needs the file to exist has to test for that.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Where two texts part: the line number and both lines, for failure messages.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::istringstream ia(a), ib(b);
    std::string la, lb;
    for (int line = 1;; ++line) {
        bool ga = static_cast<bool>(std::getline(ia, la)), gb = static_cast<bool>(std::getline(ib, lb));
        if (!ga && !gb) return "no difference";
        if (ga != gb || la != lb)
            return "line " + std::to_string(line) + ": \"" + (ga ? la : "<end>") + "\" against \"" + (gb ? lb : "<end>") + "\"";
    }
}

// The failure is recorded with EXPECT because the ASSERT macros only work in functions returning
// void. The caller still gets the null pointer and must stop on it before using the database.
std::unique_ptr<AcDbDatabase> load(const std::string& name) {
    DxfLoadReport report;
    auto db = dxfReadFile(samplePath(name), report);
    EXPECT_TRUE(db) << name << ": " << report.error;
    return db;
}

// Opens an object for read and closes it when done.
template <class T>
struct Reader {
    // Any failure to open ends with a null object, which is what the bool test reports and what
    // keeps the destructor from closing something that was never opened.
    explicit Reader(AcDbObjectId id) {
        if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) object = nullptr;
    }
    // Closing in the destructor also covers the early ways out of a scope, such as a failed ASSERT
    // or a continue in a loop.
    ~Reader() {
        if (object) object->close();
    }
    // A copy would close the same object a second time when it went out of scope.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    // There is no null check here, so where opening may fail the reader is tested as a bool before
    // this is used.
    T* operator->() const { return object; }
    explicit operator bool() const { return object != nullptr; }
    T* object = nullptr;
};

// The list is returned by value and stays usable after the block is closed again. A block that
// does not open gives an empty list, so loops over it do nothing and the counts checked after them
// come out as zero.
std::vector<AcDbObjectId> entitiesOf(AcDbObjectId blockId) {
    Reader<AcDbBlockTableRecord> block(blockId);
    return block ? block->entityIds() : std::vector<AcDbObjectId>{};
}

// The status of getAt is not passed on. When the table does not open, the caller gets a
// default-constructed id, so a missing name shows up only through isValid, a failed open or a
// comparison of ids.
template <class Table>
AcDbObjectId recordOf(AcDbObjectId tableId, const char* name) {
    Reader<Table> table(tableId);
    AcDbObjectId id;
    if (table) table->getAt(name, id);
    return id;
}

// Calls can be nested to walk down a tree of dictionaries, the id found at one level being the
// dictionary of the next: RIX_PROJECT, then ROOMS, then LIVING.
AcDbObjectId entryOf(AcDbObjectId dictionaryId, const char* key) {
    Reader<AcDbDictionary> dict(dictionaryId);
    AcDbObjectId id;
    if (dict) dict->getAt(key, id);
    return id;
}

// The group codes and values of a chain, as text, for comparison.
std::vector<std::string> describe(const resbuf* rb) {
    // The chain is only read here and remains the caller's to release. A null chain gives an empty
    // list.
    std::vector<std::string> out;
    // Longer values are cut off by snprintf, which still ends the text with a zero. The longest
    // value the tests compare, 24 bytes of binary data, needs 4 characters for "310 " and 48 hex
    // digits, well within the buffer.
    char text[160];
    for (; rb; rb = rb->rbnext) {
        // The group code alone decides which member of the resval union is filled, so the kind has
        // to be looked up before any member is read.
        switch (acdbGroupCodeValueKind(rb->restype)) {
            case AcDbGroupValueKind::kString:
                std::snprintf(text, sizeof text, "%d %s", rb->restype, rb->resval.rstring);
                break;
            case AcDbGroupValueKind::kReal:
                // %g drops trailing zeros and keeps six significant digits, so 970.0 under code
                // 1040 reads "1040 970" and 104.25 under code 40 reads "40 104.25". Expected texts
                // have to be written in that form.
                std::snprintf(text, sizeof text, "%d %g", rb->restype, rb->resval.rreal);
                break;
            case AcDbGroupValueKind::kPoint:
                std::snprintf(text, sizeof text, "%d %g,%g,%g", rb->restype, rb->resval.rpoint[0],
                              rb->resval.rpoint[1], rb->resval.rpoint[2]);
                break;
            case AcDbGroupValueKind::kInt16:
                std::snprintf(text, sizeof text, "%d %d", rb->restype, rb->resval.rint);
                break;
            case AcDbGroupValueKind::kInt32:
                // The cast makes the argument fit %d whatever the width of rlong.
                std::snprintf(text, sizeof text, "%d %d", rb->restype, static_cast<int>(rb->resval.rlong));
                break;
            case AcDbGroupValueKind::kBinary: {
                std::string hex;
                for (short i = 0; i < rb->resval.rbinary.clen; ++i) {
                    char byte[3];
                    // Without the cast to unsigned char a byte such as C4 could be negative, widen
                    // to FFFFFFC4 and be cut to "FF" by the three-character buffer. With it each
                    // byte gives two digits and the closing zero.
                    std::snprintf(byte, sizeof byte, "%02X", static_cast<unsigned char>(rb->resval.rbinary.buf[i]));
                    hex += byte;
                }
                std::snprintf(text, sizeof text, "%d %s", rb->restype, hex.c_str());
                break;
            }
            // A kind not handled above still takes its place in the list, so the number and order
            // of entries stay true and a comparison shows the code concerned.
            default:
                std::snprintf(text, sizeof text, "%d ?", rb->restype);
        }
        out.push_back(text);
    }
    return out;
}

// An empty list stands for three cases alike: the record does not open, rbChain fails, or the
// chain has no entries. Comparing with a non-empty expected list catches all of them.
std::vector<std::string> xrecordData(AcDbObjectId id) {
    Reader<AcDbXrecord> record(id);
    if (!record) return {};
    resbuf* chain = nullptr;
    if (record->rbChain(&chain) != Acad::eOk) return {};
    std::vector<std::string> out = describe(chain);
    // The chain belongs to this function once rbChain has filled it in. It is released only after
    // describe has copied its values into strings.
    acutRelRb(chain);
    return out;
}

bool hasXData(AcDbObjectId id, const char* app) {
    Reader<AcDbObject> object(id);
    if (!object) return false;
    resbuf* rb = object->xData(app);
    // The answer is taken before the release, since the pointer must not be used afterwards.
    // acutRelRb is also called when there was no data and rb is null.
    bool found = rb != nullptr;
    acutRelRb(rb);
    return found;
}

// Loading the drawing once and sharing it among all tests works because they open its objects for
// read only. A test that changed the database would change what later tests see.
class RichSample : public ::testing::Test {
protected:
    // release() hands the database over from the unique_ptr to the raw static pointer, which
    // TearDownTestSuite deletes. After a failed load s_db is null.
    static void SetUpTestSuite() { s_db = load("rich.dxf").release(); }
    static void TearDownTestSuite() {
        delete s_db;
        s_db = nullptr;
    }
    // A fatal failure in SetUp keeps the test body from running, so the bodies and the helpers
    // below may use s_db without checking it.
    void SetUp() override { ASSERT_NE(s_db, nullptr); }

    static AcDbObjectId layer(const char* name) { return recordOf<AcDbLayerTable>(s_db->layerTableId(), name); }
    static AcDbObjectId block(const char* name) { return recordOf<AcDbBlockTable>(s_db->blockTableId(), name); }
    // Every entity of model and paper space, attributes left out.
    static std::vector<AcDbObjectId> drawn() {
        // Model space comes first and paper space after it. Entities inside block definitions are
        // not reached, only the references that insert them.
        std::vector<AcDbObjectId> ids = entitiesOf(s_db->modelSpaceId());
        for (AcDbObjectId id : entitiesOf(s_db->paperSpaceId())) ids.push_back(id);
        return ids;
    }
    template <class T>
    static std::vector<AcDbObjectId> drawnOf() {
        std::vector<AcDbObjectId> out;
        for (AcDbObjectId id : drawn()) {
            Reader<AcDbEntity> e(id);
            // The entity is opened under its base class and then cast, so the filter follows the
            // class tree: asking for AcDbBlockReference also returns an AcDbMInsertBlock, which
            // derives from it. Callers that want one block compare blockTableRecord as well.
            if (e && T::cast(e.object)) out.push_back(id);
        }
        return out;
    }

    static AcDbDatabase* s_db;
};
AcDbDatabase* RichSample::s_db = nullptr;

}  // namespace

TEST(Samples, EachLoadsWithoutWarnings) {
    // A sample added to kSamples needs an entry here too: versions.at throws for an unknown name,
    // and that fails the test.
    const std::map<std::string, AcDb::AcDbDwgVersion> versions = {{"rich.dxf", AcDb::kDHL_1032},
                                                                   {"lines_r12.dxf", AcDb::kDHL_1009},
                                                                   {"blocks_r2000.dxf", AcDb::kDHL_1015},
                                                                   {"empty_r2018.dxf", AcDb::kDHL_1032},
                                                                   {"aec_r2018.dxf", AcDb::kDHL_1032}};
    for (const char* name : kSamples) {
        SCOPED_TRACE(name);
        // The report is made anew for each sample, so warnings of one cannot be counted against
        // the next.
        DxfLoadReport report;
        auto db = dxfReadFile(samplePath(name), report);
        ASSERT_TRUE(db) << report.error;
        // The message is evaluated only when the check fails. front() is therefore reached only
        // with at least one warning in the list, never on an empty one.
        EXPECT_TRUE(report.warnings.empty()) << report.warnings.front();
        EXPECT_EQ(report.version, versions.at(name));
    }
}

// What is saved again from a loaded sample is the sample.
TEST(Samples, LoadedAndSavedAgainGivesTheSameText) {
    for (const char* name : kSamples) {
        SCOPED_TRACE(name);
        auto db = load(name);
        ASSERT_TRUE(db);
        std::string saved, error;
        // The text is written in the version the file was read from, for instance kDHL_1009 for
        // lines_r12.dxf. Any other version would change the header and the structure, and the
        // comparison would say nothing.
        ASSERT_TRUE(dxfWriteString(db.get(), db->originalFileVersion(), saved, error)) << error;
        const std::string original = readFile(samplePath(name));
        // EXPECT_TRUE on the comparison, instead of EXPECT_EQ, keeps two whole drawings out of the
        // failure output and shows just the first line that differs.
        EXPECT_TRUE(saved == original) << firstDifference(saved, original);
    }
}

TEST(Samples, GeneratorMakesTheSameBytes) {
    namespace fs = std::filesystem;
    // The generator writes into the build tree, so the committed samples are left alone and can
    // serve as the reference.
    const fs::path dir = fs::path(RIX_BINARY_DIR) / "samples-again";
    // Clearing the folder first means a file left by an earlier run cannot pass for one the
    // generator has just written.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The quotes around both paths keep the shell from splitting them at spaces.
    const std::string command =
        std::string("\"") + RIX_BINARY_DIR + "/bin/make_samples\" \"" + dir.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* name : kSamples) {
        SCOPED_TRACE(name);
        const std::string again = readFile((dir / name).string());
        // readFile gives an empty string for a missing file, so a sample the generator did not
        // write is reported here and not as a difference in the text.
        ASSERT_FALSE(again.empty());
        const std::string committed = readFile(samplePath(name));
        EXPECT_TRUE(again == committed) << "samples/" << name << " is not what make_samples writes ("
                                        << firstDifference(again, committed)
                                        << "); after a deliberate change run bin/make_samples samples";
    }
}

TEST(Samples, PeerAuditsEachWithoutErrors) {
    // The import is tried with the same interpreter that runs the report below. Where it fails the
    // test is skipped, not failed, so ezdxf is not needed to run the other tests.
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) GTEST_SKIP() << "ezdxf is missing";
    for (const char* name : kSamples) {
        SCOPED_TRACE(name);
        // 2>&1 sends error output into the same pipe, so a Python traceback ends up in the output
        // and in the failure message too.
        const std::string command = std::string("/usr/bin/python3 \"") + RIX_SOURCE_DIR +
                                    "/tests/peer/ezdxf_report.py\" audit \"" + samplePath(name) + "\" 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        // The pipe has been read to its end by now, and pclose waits for the script and gives its
        // status. A sample passes only with status zero and no output at all.
        EXPECT_EQ(pclose(pipe), 0) << output;
        EXPECT_EQ(output, "");
    }
}

TEST_F(RichSample, LayersWithTheirStates) {
    Reader<AcDbLayerTable> table(s_db->layerTableId());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->recordIds().size(), 16u);
    struct Case {
        const char* name;
        bool off, frozen, locked;
    };
    // Each state is set on just one of these layers, and A-WALL has none of them. Mixing up two of
    // the flags while loading would therefore fail at least one case.
    for (const Case& c : {Case{"A-WALL", false, false, false}, Case{"A-WALL-EXST", false, false, true},
                          Case{"A-WALL-DEMO", false, true, false}, Case{"A-CONSTR", true, false, false}}) {
        SCOPED_TRACE(c.name);
        Reader<AcDbLayerTableRecord> l(layer(c.name));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->isOff(), c.off);
        EXPECT_EQ(l->isFrozen(), c.frozen);
        EXPECT_EQ(l->isLocked(), c.locked);
    }
    Reader<AcDbLayerTableRecord> grid(layer("S-GRID"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->color().colorIndex(), 1);
    // Comparing ids shows that the layer points at the CENTER record of this database, not merely
    // that a linetype of that name exists.
    EXPECT_EQ(grid->linetypeObjectId(), recordOf<AcDbLinetypeTable>(s_db->linetypeTableId(), "CENTER"));
}

TEST_F(RichSample, LinetypesAndTextStyles) {
    struct Case {
        const char* name;
        std::vector<double> dashes;
    };
    // Positive numbers are dashes and negative ones gaps. The pattern length is the sum of their
    // absolute values: 0.5 + 0.25 = 0.75 for DASHED and 1.25 + 0.25 + 0.25 + 0.25 = 2.0 for
    // CENTER.
    for (const Case& c : {Case{"DASHED", {0.5, -0.25}}, Case{"CENTER", {1.25, -0.25, 0.25, -0.25}}}) {
        SCOPED_TRACE(c.name);
        Reader<AcDbLinetypeTableRecord> lt(recordOf<AcDbLinetypeTable>(s_db->linetypeTableId(), c.name));
        ASSERT_TRUE(lt);
        // This has to be fatal, because the loop uses the table's count to index the expected
        // dashes.
        ASSERT_EQ(lt->numDashes(), static_cast<int>(c.dashes.size()));
        double length = 0.0;
        for (int i = 0; i < lt->numDashes(); ++i) {
            EXPECT_DOUBLE_EQ(lt->dashLengthAt(i), c.dashes[static_cast<std::size_t>(i)]);
            length += std::abs(c.dashes[static_cast<std::size_t>(i)]);
        }
        EXPECT_DOUBLE_EQ(lt->patternLength(), length);
    }
    Reader<AcDbTextStyleTableRecord> romans(recordOf<AcDbTextStyleTable>(s_db->textStyleTableId(), "ROMANS"));
    ASSERT_TRUE(romans);
    const char* font = nullptr;
    romans->fileName(font);
    EXPECT_STREQ(font, "romans.shx");
    EXPECT_DOUBLE_EQ(romans->xScale(), 0.8);
    EXPECT_TRUE(recordOf<AcDbTextStyleTable>(s_db->textStyleTableId(), "TITLE").isValid());
}

TEST_F(RichSample, BlocksWithAttributesAndNestedInserts) {
    Reader<AcDbBlockTableRecord> door(block("DOOR"));
    ASSERT_TRUE(door);
    EXPECT_TRUE(door->hasAttributeDefinitions());
    int definitions = 0;
    for (AcDbObjectId id : door->entityIds()) {
        Reader<AcDbEntity> e(id);
        if (e && AcDbAttributeDefinition::cast(e.object)) ++definitions;
    }
    // The same number is expected of the attributes on each door reference further down, one for
    // each definition.
    EXPECT_EQ(definitions, 2);

    // The table set inserts the chair: a block inserting another block.
    int chairs = 0;
    for (AcDbObjectId id : entitiesOf(block("TABLE_SET"))) {
        Reader<AcDbEntity> e(id);
        auto* ref = e ? AcDbBlockReference::cast(e.object) : nullptr;
        if (ref && ref->blockTableRecord() == block("CHAIR")) ++chairs;
    }
    EXPECT_EQ(chairs, 4);

    // Door references carry their numbers as attributes.
    std::set<std::string> numbers;
    for (AcDbObjectId id : drawnOf<AcDbBlockReference>()) {
        Reader<AcDbBlockReference> ref(id);
        // drawnOf returns references to all blocks, so those that do not insert DOOR are passed
        // over.
        if (!ref || ref->blockTableRecord() != block("DOOR")) continue;
        EXPECT_EQ(ref->attributeIds().size(), 2u);
        for (AcDbObjectId attributeId : ref->attributeIds()) {
            Reader<AcDbAttribute> attribute(attributeId);
            ASSERT_TRUE(attribute);
            // The numbers go into a set, so the order in which the references are stored does not
            // matter, and a number used twice would appear once.
            if (std::string(attribute->tagConst()) == "DOOR_NO") numbers.insert(attribute->textStringConst());
        }
    }
    EXPECT_EQ(numbers, (std::set<std::string>{"D01", "D02", "D03", "D04"}));
}

TEST_F(RichSample, MinsertOfColumns) {
    std::vector<AcDbObjectId> minserts = drawnOf<AcDbMInsertBlock>();
    // The count must be fatal, since the next line takes the first element.
    ASSERT_EQ(minserts.size(), 1u);
    Reader<AcDbMInsertBlock> m(minserts[0]);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->blockTableRecord(), block("COLUMN"));
    // One entity stands for 3 x 2 = 6 columns. The unequal counts and spacings would show rows and
    // columns being swapped.
    EXPECT_EQ(m->rows(), 3);
    EXPECT_EQ(m->columns(), 2);
    EXPECT_DOUBLE_EQ(m->columnSpacing(), 6.0);
    EXPECT_DOUBLE_EQ(m->rowSpacing(), 2.0);
}

TEST_F(RichSample, ExtendedDataOfTwoApplications) {
    int both = 0, plan = 0;
    for (AcDbObjectId id : drawn()) {
        const bool hasPlan = hasXData(id, "RIX_PLAN"), hasCost = hasXData(id, "RIX_COST");
        // A bool adds 1 or 0. plan counts entities with RIX_PLAN data whether or not they have
        // RIX_COST as well, so the 10 expected below include the 4 counted in both, leaving 6 with
        // plan data alone.
        plan += hasPlan;
        both += hasPlan && hasCost;
    }
    EXPECT_EQ(both, 4);   // the doors
    EXPECT_EQ(plan, 10);  // the doors, the wall hatch, the room names
    // One door's data, value by value.
    for (AcDbObjectId id : drawnOf<AcDbBlockReference>()) {
        if (!hasXData(id, "RIX_COST")) continue;
        Reader<AcDbObject> door(id);
        // The chain is taken directly here, not through hasXData, so it has to be released by hand
        // after the comparison. The break then ends the search at the first reference with cost
        // data.
        resbuf* rb = door->xData("RIX_COST");
        EXPECT_EQ(describe(rb), (std::vector<std::string>{"1001 RIX_COST", "1000 CHF", "1040 970", "1071 2026"}));
        acutRelRb(rb);
        break;
    }
}

TEST_F(RichSample, XrecordsInTheNamedObjectDictionary) {
    AcDbObjectId project = entryOf(s_db->namedObjectsDictionaryId(), "RIX_PROJECT");
    ASSERT_TRUE(project.isValid());
    // The record has a string, a real, a 16-bit and a 32-bit integer, a point and binary data, so
    // each kind that describe handles is read back once or more, and in the stored order.
    EXPECT_EQ(xrecordData(entryOf(project, "INFO")),
              (std::vector<std::string>{"1 Casa Riva, ground floor", "1 Riva & Partners", "40 104.25", "70 3",
                                        "90 20260314", "10 6,4,0",
                                        "310 0B30557A9FC4E90E33587DA2C7EC11365B80A5CAEF14395E"}));
    EXPECT_EQ(xrecordData(entryOf(project, "PHASES")).size(), 6u);
    EXPECT_EQ(xrecordData(entryOf(entryOf(project, "ROOMS"), "LIVING")),
              (std::vector<std::string>{"1 LIVING", "40 29.6", "70 1"}));
}

TEST_F(RichSample, ExtensionDictionariesAndAReactorLink) {
    std::map<std::string, int> keys;
    for (AcDbObjectId id : drawn()) {
        Reader<AcDbObject> object(id);
        AcDbObjectId dictId = object->extensionDictionary();
        if (dictId.isNull()) continue;
        Reader<AcDbDictionary> dict(dictId);
        ASSERT_TRUE(dict);
        // The link is checked from both ends: the entity names the dictionary, and the dictionary
        // names the entity as its owner.
        EXPECT_EQ(dict->ownerId(), id);
        // newIterator hands over a new object, which the unique_ptr deletes.
        std::unique_ptr<AcDbDictionaryIterator> it(dict->newIterator());
        for (; !it->done(); it->next()) ++keys[it->name()];
    }
    // Keys are counted over all drawn entities, so a further extension dictionary entry anywhere
    // in the two spaces would fail this. The dictionary on COLUMN is checked apart, as a block
    // record is not among the drawn entities.
    EXPECT_EQ(keys, (std::map<std::string, int>{{"RIX_BUILDUP", 1}, {"RIX_PRODUCT", 1}}));
    Reader<AcDbBlockTableRecord> column(block("COLUMN"));
    EXPECT_FALSE(column->extensionDictionary().isNull());

    // The living room's record reacts to its boundary, the inner wall face.
    AcDbObjectId living =
        entryOf(entryOf(entryOf(s_db->namedObjectsDictionaryId(), "RIX_PROJECT"), "ROOMS"), "LIVING");
    int reacting = 0;
    for (AcDbObjectId id : drawnOf<AcDbPolyline>()) {
        Reader<AcDbPolyline> pline(id);
        // The link is stored on the polyline, as the id of the record in its list of persistent
        // reactors, so the search runs over the polylines.
        if (pline->hasPersistentReactor(living)) ++reacting;
    }
    EXPECT_EQ(reacting, 1);
}

TEST_F(RichSample, LayoutWithTwoViewports) {
    Reader<AcDbDictionary> layouts(s_db->layoutDictionaryId());
    ASSERT_TRUE(layouts);
    EXPECT_EQ(layouts->numEntries(), 2u);
    AcDbObjectId sheetId;
    ASSERT_EQ(layouts->getAt("A3 Ground floor", sheetId), Acad::eOk);
    Reader<AcDbLayout> sheet(sheetId);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->getBlockTableRecordId(), s_db->paperSpaceId());
    EXPECT_EQ(sheet->getTabOrder(), 1);
    const char* media = nullptr;
    sheet->getCanonicalMediaName(media);
    EXPECT_STREQ(media, "ISO_full_bleed_A3_(420.00_x_297.00_MM)");
    Reader<AcDbBlockTableRecord> ps(s_db->paperSpaceId());
    // Together with the check of getBlockTableRecordId this proves the layout and its block record
    // point at each other.
    EXPECT_EQ(ps->getLayoutId(), sheetId);

    AcDbObjectIdArray viewports = sheet->getViewportArray();
    ASSERT_EQ(viewports.length(), 2);
    std::vector<int> frozenCounts;
    for (AcDbObjectId id : viewports) {
        Reader<AcDbViewport> vp(id);
        ASSERT_TRUE(vp);
        AcDbObjectIdArray frozen;
        vp->getFrozenLayerList(frozen);
        frozenCounts.push_back(frozen.length());
        // The detail viewport is recognised by its two frozen layers. If neither viewport had two,
        // this block would be skipped, but the comparison of frozenCounts after the loop would
        // fail.
        if (frozen.length() == 2) {
            EXPECT_TRUE(vp->isLayerFrozenInViewport(layer("S-GRID")));
            EXPECT_TRUE(vp->isLayerFrozenInViewport(layer("A-ANNO-DIMS")));
            // A metre is 1000 millimetres, and at 1:25 it takes 1000 / 25 = 40 of them on paper.
            EXPECT_NEAR(vp->customScale(), 40.0, 1e-9);  // 1:25, millimetres of paper per metre
        }
    }
    EXPECT_EQ(frozenCounts, (std::vector<int>{0, 2}));
}

TEST_F(RichSample, HatchesDimensionsSplinesAndText) {
    std::vector<AcDbObjectId> hatches = drawnOf<AcDbHatch>();
    ASSERT_EQ(hatches.size(), 2u);
    std::set<std::string> kinds;
    for (AcDbObjectId id : hatches) {
        Reader<AcDbHatch> h(id);
        for (int i = 0; i < h->numLoops(); ++i) {
            const AcDbHatch::Loop& loop = h->loopAt(i);
            // The fill is put before the loop or edge kind, so each entry says which sort of hatch
            // has which boundary. An edge that is neither line nor arc adds a "?" entry and breaks
            // the comparison.
            const std::string fill = h->isSolidFill() ? "solid " : h->patternName() + " ";
            if (loop.isPolyline()) kinds.insert(fill + "polyline");
            for (const AcDbHatch::Edge& e : loop.edges)
                kinds.insert(fill + (e.type == AcDbHatch::kLine ? "line" : e.type == AcDbHatch::kCirArc ? "arc" : "?"));
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"ANSI31 polyline", "solid line", "solid arc"}));

    EXPECT_EQ(drawnOf<AcDbRotatedDimension>().size(), 2u);
    EXPECT_EQ(drawnOf<AcDbAlignedDimension>().size(), 1u);
    EXPECT_EQ(drawnOf<AcDbRadialDimension>().size(), 1u);

    int byControlPoints = 0, byFitPoints = 0;
    for (AcDbObjectId id : drawnOf<AcDbSpline>()) {
        Reader<AcDbSpline> s(id);
        // Fit data is tested first, so a spline that has it is counted there whatever its control
        // points. The other has 7 control points and 11 knots, which fits a cubic: 7 + 3 + 1 = 11.
        if (s->hasFitData()) ++byFitPoints;
        else if (s->numControlPoints() == 7 && s->numKnots() == 11) ++byControlPoints;
    }
    EXPECT_EQ(byControlPoints, 1);
    EXPECT_EQ(byFitPoints, 1);

    std::vector<AcDbObjectId> mtexts = drawnOf<AcDbMText>();
    ASSERT_EQ(mtexts.size(), 1u);
    Reader<AcDbMText> notes(mtexts[0]);
    // rfind with position 0 can match only at the very start, so it gives 0 for a text that begins
    // with these words and npos for any other.
    EXPECT_EQ(notes->text().rfind("GENERAL NOTES", 0), 0u) << notes->text();

    int bulged = 0;
    for (AcDbObjectId id : drawnOf<AcDbPolyline>()) {
        Reader<AcDbPolyline> pline(id);
        bulged += pline->hasBulges();
    }
    EXPECT_GE(bulged, 2);
}
