#include "host/dxf/DxfDatabaseReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/dxf/DxfFile.h"
#include "tests/host/dxf/DxfTestFiles.h"

namespace {
using dxftest::Pair;

bool warned(const DxfLoadReport& report, const std::string& what) {
    return std::any_of(report.warnings.begin(), report.warnings.end(),
                       [&](const std::string& w) { return w.find(what) != std::string::npos; });
}

std::string written(AcDbDatabase* db) {
    std::string out, error;
    EXPECT_TRUE(dxfWriteString(db, AcDb::kDHL_1015, out, error)) << error;
    return out;
}

// The file's text from one pair to the next, for checking what was written.
bool holds(const std::string& text, const std::vector<Pair>& pairs) {
    return text.find(dxftest::asciiDxf(pairs)) != std::string::npos;
}

// Written, read back and written again: the same text.
void expectStableRoundTrip(const std::string& first) {
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> again = dxfReadMemory(first, "written.dxf", report);
    ASSERT_TRUE(again) << report.error;
    EXPECT_EQ(written(again.get()), first);
}
}  // namespace

// Values that are none of an enumeration's values are reported, with the
// handle where there is one, never held in the enumeration (the default is
// used) and written back exactly as they were read.
TEST(DxfDatabaseReader, ValuesOutsideTheirEnumerationAreReportedAndKeptAsRead) {
    const std::string text = dxftest::asciiDxf({
        {0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"},
        {9, "$MEASUREMENT"}, {70, "7"}, {9, "$INSUNITS"}, {70, "99"}, {9, "$CELWEIGHT"}, {370, "43"},
        {9, "$ENDCAPS"}, {280, "9"}, {9, "$JOINSTYLE"}, {280, "-1"}, {0, "ENDSEC"},
        {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {5, "2"}, {100, "AcDbSymbolTable"}, {70, "1"},
        {0, "LAYER"}, {5, "2A"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbLayerTableRecord"}, {2, "WALLS"},
        {70, "0"}, {62, "7"}, {6, "CONTINUOUS"}, {370, "43517"}, {0, "ENDTAB"}, {0, "ENDSEC"},
        {0, "SECTION"}, {2, "ENTITIES"}, {0, "HATCH"}, {5, "2B"}, {100, "AcDbEntity"}, {8, "WALLS"},
        {100, "AcDbHatch"}, {10, "0"}, {20, "0"}, {30, "0"}, {2, "SOLID"}, {70, "1"}, {71, "0"}, {91, "1"},
        {92, "1"}, {93, "1"}, {72, "9"}, {10, "0"}, {20, "0"}, {97, "0"}, {75, "0"}, {76, "1"}, {98, "0"},
        {0, "ENDSEC"}, {0, "EOF"}});
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db = dxfReadMemory(text, "values.dxf", report);
    ASSERT_TRUE(db) << report.error;
    const std::string warnings = ::testing::PrintToString(report.warnings);
    for (const char* what : {"$MEASUREMENT has the value 7, which is none of its values",
                             "$INSUNITS has the value 99", "$CELWEIGHT has the value 43", "$ENDCAPS has the value 9",
                             "$JOINSTYLE has the value -1",
                             "LAYER 2A, line 45: layer lineweight 43517 is none of the lineweights; kept as read, the default used",
                             "HATCH 2B, line 71: hatch edge of unknown type 9: kept as read, not drawn"})
        EXPECT_TRUE(warned(report, what)) << what << "\n" << warnings;
    EXPECT_EQ(db->measurement(), AcDb::kEnglish);
    EXPECT_EQ(db->insunits(), AcDb::kUnitsInches);
    EXPECT_EQ(db->celweight(), AcDb::kLnWtByLayer);
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db->getSymbolTable(layers, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* walls = nullptr;
    ASSERT_EQ(layers->getAt("WALLS", walls, AcDb::kForRead), Acad::eOk);
    layers->close();
    EXPECT_EQ(walls->lineWeight(), AcDb::kLnWtByLwDefault);
    walls->close();

    const std::string first = written(db.get());
    for (const std::vector<Pair>& kept :
         {std::vector<Pair>{{9, "$MEASUREMENT"}, {70, "7"}}, {{9, "$INSUNITS"}, {70, "99"}}, {{9, "$CELWEIGHT"}, {370, "43"}},
          {{9, "$ENDCAPS"}, {280, "9"}}, {{9, "$JOINSTYLE"}, {280, "-1"}}, {{370, "43517"}},
          {{93, "1"}, {72, "9"}, {10, "0.0"}, {20, "0.0"}, {97, "0"}}})
        EXPECT_TRUE(holds(first, kept)) << dxftest::asciiDxf(kept);
    expectStableRoundTrip(first);

    // Set again, the variable holds the new value and writes it.
    EXPECT_EQ(db->setMeasurement(AcDb::kMetric), Acad::eOk);
    EXPECT_TRUE(holds(written(db.get()), {{9, "$MEASUREMENT"}, {70, "1"}}));
}

// A pointer in the header keeps the object it names, a reactor group with a
// bad handle stays a group, the names of variables and sections are text of
// the code page, and entities read before the layer table (or from
// a file with none) get their layers made: what is written is what was
// read, and reads back the same.
TEST(DxfDatabaseReader, HeaderPointersAndLayersNamedBeforeTheirTableSurviveARoundTrip) {
    const std::string text = dxftest::asciiDxf({
        {0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {9, "$DRAGVS"}, {349, "30"},
        {9, "$INTERFEREOBJVS"}, {345, "0"}, {9, "$RIX\xFF"}, {1, "a name of the code page"},
        {9, "RIXBARE"}, {1, "a name without its $"}, {0, "ENDSEC"},
        {0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {5, "30"}, {102, "{ACAD_REACTORS"}, {330, ""}, {102, "}"},
        {102, "{ACAD_REACTORS"}, {330, "30"}, {102, "}"}, {100, "AcDbEntity"}, {8, "WALLS"},
        {100, "AcDbLine"}, {10, "0"}, {20, "0"}, {30, "0"}, {11, "1"}, {21, "1"}, {31, "0"}, {0, "ENDSEC"},
        {0, "SECTION"}, {2, "RIX\xFF"}, {0, "RIXRECORD"}, {1, "kept"}, {0, "ENDSEC"}, {0, "EOF"}});
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db = dxfReadMemory(text, "early.dxf", report);
    ASSERT_TRUE(db) << report.error;
    EXPECT_TRUE(warned(report, "layer WALLS is not in the layer table; made")) << ::testing::PrintToString(report.warnings);
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db->getSymbolTable(layers, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(layers->has("WALLS"));
    layers->close();
    const std::string first = written(db.get());
    EXPECT_TRUE(holds(first, {{9, "$DRAGVS"}, {349, "30"}})) << first.substr(0, 400);
    EXPECT_TRUE(holds(first, {{9, "$RIXBARE"}, {1, "a name without its $"}}));
    expectStableRoundTrip(first);

    // An entity of no known class in an R12 file keeps its layer among its tags.
    DxfLoadReport r12;
    std::unique_ptr<AcDbDatabase> unknown = dxfReadMemory(
        dxftest::asciiDxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "POLATTDEF"}, {8, "0"}, {66, "1"}, {10, "0"}, {20, "0"},
                           {30, "0"}, {0, "ENDSEC"}, {0, "EOF"}}),
        "unknown.dxf", r12);
    ASSERT_TRUE(unknown) << r12.error;
    std::string out, error;
    ASSERT_TRUE(dxfWriteString(unknown.get(), AcDb::kDHL_1009, out, error)) << error;
    const std::size_t at = out.find("POLATTDEF\n");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string record = out.substr(at, out.find("\n  0\n", at) - at);
    EXPECT_NE(record.find("\n  8\n0\n"), std::string::npos) << record;
    EXPECT_EQ(record.find("\n  8\n"), record.rfind("\n  8\n")) << "one layer: " << record;
}

// Damage the whole-drawing fuzzers found: each drawing loads, says what it
// could not keep, and writes the same bytes on every save after the first.
TEST(DxfDatabaseReader, DamagedDrawingsWriteTheSameOnEverySave) {
    const std::vector<Pair> r2000 = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"}};
    const std::vector<Pair> r12 = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {0, "ENDSEC"}};
    auto with = [](std::vector<Pair> header, const std::vector<Pair>& entities) {
        header.insert(header.end(), {{0, "SECTION"}, {2, "ENTITIES"}});
        header.insert(header.end(), entities.begin(), entities.end());
        header.insert(header.end(), {{0, "ENDSEC"}, {0, "EOF"}});
        return header;
    };
    const std::vector<Pair> line = {{100, "AcDbLine"}, {10, "0"}, {20, "0"}, {30, "0"}, {11, "1"}, {21, "1"}, {31, "0"}};
    auto lineWith = [&](std::vector<Pair> common) {
        common.insert(common.begin(), {0, "LINE"});
        common.insert(common.end(), line.begin(), line.end());
        return common;
    };
    auto polylineEndedBy = [](std::vector<Pair> end) {
        end.insert(end.begin(), {{0, "POLYLINE"}, {5, "2A"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDb2dPolyline"},
                                 {66, "1"}, {10, "0"}, {20, "0"}, {30, "0"}});
        return end;
    };
    auto r12WithEveryTableAndASecondLayerTable = [&] {
        std::vector<Pair> pairs = r12;
        pairs.insert(pairs.end(), {{0, "SECTION"}, {2, "TABLES"}});
        int handle = 0x10;
        auto next = [&handle] { return std::to_string(handle++); };
        for (const std::string table : {"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE"}) {
            pairs.insert(pairs.end(), {{0, "TABLE"}, {2, table}, {5, next()}, {70, "0"}});
            if (table == "LAYER")
                pairs.insert(pairs.end(), {{0, "LAYER"}, {5, next()}, {2, "0"}, {70, "0"}, {62, "7"}, {6, "CONTINUOUS"}});
            pairs.push_back({0, "ENDTAB"});
        }
        pairs.insert(pairs.end(), {{0, "TABLE"}, {2, "LAYER"}, {5, "F0"}, {70, "1"}, {0, "LAYER"}, {5, "F1"},
                                   {2, "L2"}, {70, "0"}, {62, "7"}, {6, "CONTINUOUS"}, {0, "ENDTAB"}, {0, "ENDSEC"},
                                   {0, "SECTION"}, {2, "BLOCKS"}});
        for (const char* space : {"*Model_Space", "*Paper_Space"})
            pairs.insert(pairs.end(), {{0, "BLOCK"}, {5, next()}, {8, "0"}, {2, space}, {70, "0"}, {10, "0"},
                                       {20, "0"}, {0, "ENDBLK"}, {5, next()}, {8, "0"}});
        pairs.insert(pairs.end(), {{0, "ENDSEC"}, {0, "EOF"}});
        return pairs;
    };
    struct Case {
        std::string what;
        std::string bytes;
        std::string warning;  // "" for none looked for
        std::vector<Pair> written;  // found in the first save
        std::string notWritten;
    };
    const std::vector<Case> cases = {
        // The owner pointer mangled before the entity's marker: the layer after it is the entity's.
        {"a SEQEND with a bad owner before its marker",
         dxftest::asciiDxf(with(r2000, polylineEndedBy({{0, "SEQEND"}, {5, "2C"}, {330, ""}, {100, "AcDbEntity"}, {8, "L2"}}))),
         "unknown group code 330 in SEQEND", {{100, "AcDbEntity"}, {8, "L2"}, {330, "0"}}, ""},
        // A zero byte ends a text, as in a binary file; the name is then trimmed once.
        {"a header variable name with a zero byte",
         dxftest::asciiDxf(with({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"},
                                 {9, std::string("$RIXNAME\t\0R", 11)}, {1, "kept"}, {0, "ENDSEC"}}, {})),
         "holds a zero byte; read up to it", {{9, "$RIXNAME"}, {1, "kept"}}, ""},
        // R12 has no owners: a reference that named nothing stays a kept tag.
        {"an R12 binary LINE with a reference of a bad handle",
         dxftest::binaryDxf(with(r12, lineWith({{5, "2F"}, {330, "VERTEX17"}, {100, "AcDbEntity"}, {8, "WALLS"}})), false),
         "unknown group code 330 in LINE", {{330, "0"}}, ""},
        // Read as R12 (no version named), a 330 is no owner: an R12 save
        // writes none, and the next 330 became the owner.
        {"a LINE of a file without a version with references after its layer",
         dxftest::asciiDxf(with({}, lineWith({{5, "2F"}, {8, "0"}, {330, "1A"}, {330, "1B"}}))),
         "", {{330, "1A"}, {330, "1B"}}, ""},
        // An insert's attributes that no SEQEND closes get one: else an
        // attribute of the space written after them would join them.
        {"an INSERT whose attributes end without a SEQEND",
         dxftest::asciiDxf(with(r2000, {{0, "INSERT"}, {5, "30"}, {100, "AcDbEntity"}, {8, "0"},
                                        {100, "AcDbBlockReference"}, {66, "1"}, {2, "B"}, {10, "0"}, {20, "0"},
                                        {30, "0"}, {0, "ATTRIB"}, {5, "31"}, {100, "AcDbEntity"}, {8, "0"},
                                        {100, "AcDbText"}, {10, "0"}, {20, "0"}, {30, "0"}, {40, "1"}, {1, "a"},
                                        {100, "AcDbAttribute"}, {2, "T"}, {70, "0"}, {0, "LINE"}, {5, "32"},
                                        {100, "AcDbEntity"}, {67, "1"}, {8, "0"}, {100, "AcDbLine"}, {10, "0"},
                                        {20, "0"}, {30, "0"}, {11, "1"}, {21, "1"}, {31, "0"}, {0, "ATTRIB"},
                                        {5, "33"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbText"}, {10, "0"},
                                        {20, "0"}, {30, "0"}, {40, "1"}, {1, "b"}, {100, "AcDbAttribute"}, {2, "U"},
                                        {70, "0"}})),
         "INSERT without its SEQEND; one made", {{0, "SEQEND"}}, ""},
        // A BLOCK named only by its 3 is the space that name stands for.
        {"an R12 BLOCK of model space named only by its 3",
         dxftest::asciiDxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {0, "ENDSEC"},
                            {0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {5, "18"}, {8, "0"}, {70, "0"}, {10, "0"},
                            {20, "0"}, {30, "0"}, {3, "$Model_Space"}, {0, "ENDBLK"}, {5, "19"}, {8, "0"},
                            {0, "ENDSEC"}, {0, "EOF"}}),
         "", {}, "$Model_Space"},
        // A second table of a kind is not written: the seed follows what is
        // (here the second table has the highest handles).
        {"an R12 drawing with a second layer table", dxftest::asciiDxf(r12WithEveryTableAndASecondLayerTable()),
         "second table of one kind", {}, ""},
        {"a LINE of a file without a version with a reference after its handle and one after its layer",
         dxftest::asciiDxf(with({}, lineWith({{5, "2F"}, {330, "1A"}, {8, "0"}, {330, "1B"}}))),
         "", {{330, "1A"}, {330, "1B"}}, ""},
        // An entity of no known class keeps its reference where it was, right after its handle.
        {"an R12 entity of no known class with a reference right after its handle",
         dxftest::asciiDxf(with(r12, {{0, "RIXTHING"}, {5, "3C"}, {330, "1F"}, {8, "0"}, {10, "0"}, {20, "0"}})), "",
         {{5, "3C"}, {330, "1F"}}, ""},
        // A SEQEND has no part of its own: its layer after a misspelt marker is its layer.
        {"a SEQEND with a misspelt marker",
         dxftest::asciiDxf(with(r2000, polylineEndedBy({{0, "SEQEND"}, {5, "2C"}, {100, "AcDbEnpity"}, {8, "TAGS"}}))),
         "missing subclass marker AcDbEntity", {{100, "AcDbEntity"}, {8, "TAGS"}, {0, "ENDSEC"}}, ""},
        // Codes of the list interface are none of a file's: passed over, and said.
        {"a header variable with a value of code -1",
         dxftest::binaryDxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {9, "$RIXVAR"},
                             {70, "3"}, {-1, "\xFF\xFF"}, {0, "ENDSEC"}, {0, "EOF"}}, true),
         "group code -1 is none a drawing file has; passed over", {{9, "$RIXVAR"}, {70, "3"}, {0, "ENDSEC"}}, ""},
        // A handle's padding goes in a binary file as in an ASCII one.
        {"a binary LINE with a padded text of a handle code",
         dxftest::binaryDxf(with(r2000, lineWith({{5, "2F"}, {8, "0"}, {326, " \tRIX "}})), true), "",
         {{326, "RIX"}}, ""},
        {"a binary comment", dxftest::binaryDxf(with(r2000, lineWith({{5, "2F"}, {999, "a comment"}, {8, "0"}})), true),
         "", {}, "a comment"},
    };
    for (const Case& c : cases) {
        DxfLoadReport report;
        std::unique_ptr<AcDbDatabase> db = dxfReadMemory(c.bytes, "damaged.dxf", report);
        ASSERT_TRUE(db) << c.what << ": " << report.error;
        if (!c.warning.empty())
            EXPECT_TRUE(warned(report, c.warning)) << c.what << "\n" << ::testing::PrintToString(report.warnings);
        const AcDb::AcDbDwgVersion version = db->originalFileVersion();
        std::string first, second, error;
        ASSERT_TRUE(dxfWriteString(db.get(), version, first, error)) << c.what << ": " << error;
        if (!c.written.empty()) EXPECT_TRUE(holds(first, c.written)) << c.what << "\n" << first.substr(first.size() / 2);
        if (!c.notWritten.empty()) EXPECT_EQ(first.find(c.notWritten), std::string::npos) << c.what;
        DxfLoadReport again;
        std::unique_ptr<AcDbDatabase> reread = dxfReadMemory(first, "written.dxf", again);
        ASSERT_TRUE(reread) << c.what << ": " << again.error;
        ASSERT_TRUE(dxfWriteString(reread.get(), version, second, error)) << c.what << ": " << error;
        EXPECT_EQ(second, first) << c.what;
    }
}

// An entity of no known class read from a space's block carries no 67, or
// one of the other space; written among the entities, it must say its
// space or it moves to the other one on the next load (found by fuzz_dxf_binary).
TEST(DxfDatabaseReader, UnknownEntitiesOfTheSpaceBlocksStayInTheirSpace) {
    struct Case {
        std::string version;
        std::string block;
        std::vector<Pair> thing;
    };
    const std::vector<Case> cases = {
        {"AC1009", "*Paper_Space", {{0, "RIXTHING"}, {5, "31"}, {8, "0"}, {10, "0"}, {20, "0"}}},
        {"AC1015", "*Paper_Space",
         {{0, "RIXTHING"}, {5, "31"}, {100, "AcDbEntity"}, {8, "0"}, {100, "RixThing"}, {10, "0"}, {20, "0"}}},
        // The first 67 is the one read: a later one must not take its place.
        {"AC1009", "*Model_Space", {{0, "RIXTHING"}, {5, "31"}, {67, "1"}, {67, "1"}, {8, "0"}, {10, "0"}}},
    };
    for (const Case& c : cases) {
        std::vector<Pair> pairs = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, c.version}, {0, "ENDSEC"},
                                   {0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {8, "0"}, {2, c.block},
                                   {70, "0"}, {10, "0"}, {20, "0"}};
        pairs.insert(pairs.end(), c.thing.begin(), c.thing.end());
        pairs.insert(pairs.end(), {{0, "ENDBLK"}, {8, "0"}, {0, "ENDSEC"}, {0, "EOF"}});
        std::string text = dxftest::asciiDxf(pairs);
        for (int load = 0; load < 3; ++load) {
            DxfLoadReport report;
            std::unique_ptr<AcDbDatabase> db = dxfReadMemory(text, "space.dxf", report);
            ASSERT_TRUE(db) << c.version << ": " << report.error;
            AcDbObjectId id;
            ASSERT_EQ(db->getAcDbObjectId(id, false, AcDbHandle(0x31)), Acad::eOk) << c.version;
            AcDbObject* thing = nullptr;
            ASSERT_EQ(acdbOpenObject(thing, id, AcDb::kForRead), Acad::eOk);
            EXPECT_EQ(thing->ownerId(), c.block == "*Paper_Space" ? db->paperSpaceId() : db->modelSpaceId())
                << c.version << " " << c.block << ", load " << load;
            thing->close();
            std::string error;
            ASSERT_TRUE(dxfWriteString(db.get(), db->originalFileVersion(), text, error)) << error;
        }
    }
}
