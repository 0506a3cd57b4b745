/*
 * Checks the lookup that answers, for one database object, which others refer to it, by what kind
 * of reference and in which DXF field. The helpers build small drawings and turn each answer into
 * a line of text, so a test can compare a whole list at once, order included. The index comes into
 * being with the first question, and some tests change the drawing after that to see whether the
 * answers keep up. Changed objects are closed before a question is put, because referencesTo opens
 * the referrers itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbReferenceFields.h"
#include "host/db/core/AcDbReferenceIndex.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbText.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/objects/AcDbXrecord.h"
#include "host/db/resbuf/AcDbDxfResbuf.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/tables/AcDbDimStyleTable.h"
#include "host/db/tables/AcDbDimStyleTableRecord.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/tables/AcDbTextStyleTable.h"
#include "host/db/tables/AcDbTextStyleTableRecord.h"
#include "tests/host/db/DbTestSupport.h"
#include "tests/support/db/TestDrawing.h"

namespace {
using Lines = std::vector<std::string>;

AcDbObjectId addRecord(AcDbObjectId tableId, AcDbSymbolTableRecord* record, const char* name) {
    AcDbSymbolTable* table = nullptr;
    if (acdbOpenObject(table, tableId, AcDb::kForWrite) != Acad::eOk) return {};
    record->setName(name);
    AcDbObjectId id;
    // A record the table took belongs to the database and only needs closing; a refused one has no
    // owner and is deleted here.
    if (table->add(id, record) == Acad::eOk) record->close();
    else delete record;
    table->close();
    return id;
}

AcDbObjectId lineOn(AcDbDatabase& db, AcDbObjectId layer) {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    line->setLayer(layer);
    return appendTestEntity(db, line);
}

// Returns nothing because ASSERT_EQ needs a void function; a failure leaves this helper only, and
// the calling test runs on.
void setErased(AcDbObjectId id, bool erased) {
    AcDbObject* o = nullptr;
    // The last argument lets an erased object be opened, which erase(false) needs.
    ASSERT_EQ(acdbOpenAcDbObject(o, id, AcDb::kForWrite, true), Acad::eOk);
    EXPECT_EQ(o->erase(erased), Acad::eOk);
    o->close();
}

// "<handle> <kind> <field>" per reference to target, as the index lists them.
Lines referencesTo(AcDbDatabase& db, AcDbObjectId target) {
    Lines lines;
    std::vector<AcDbReference> refs = AcDbReferenceIndex::of(&db)->referencesTo(target);
    for (std::size_t i = 0; i < refs.size(); ++i) {
        AcDbObject* o = nullptr;
        if (acdbOpenAcDbObject(o, refs[i].from, AcDb::kForRead) != Acad::eOk) {
            lines.push_back(handleText(refs[i].from) + " not open");
            continue;
        }
        std::vector<std::string> fields = acdbReferenceFields(o, target);
        std::size_t nth = 0;  // this reference's place among the referrer's to target
        // Counts back over the entries just before this one with the same referrer, so those must
        // lie side by side and in the order of fields. With referrers M, D, D, the entry at i = 2
        // meets D at 1 and M at 0, so nth is 1 and it takes fields[1].
        for (std::size_t k = i; k > 0 && refs[k - 1].from == refs[i].from; --k) ++nth;
        o->close();
        lines.push_back(handleText(refs[i].from) + " " + acdbReferenceKindName(refs[i].kind) + " " +
                        (nth < fields.size() ? fields[nth] : "-"));
    }
    return lines;
}

std::string line(AcDbObjectId from, const std::string& kindAndField) { return handleText(from) + " " + kindAndField; }
}  // namespace

TEST(ReferenceIndex, LayerIsReferredToByItsEntitiesAndItsTable) {
    AcDbDatabase db;
    AcDbObjectId walls = addTestLayer(db, "Walls");
    AcDbObjectId a = lineOn(db, walls);
    auto* circle = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 2.0);
    circle->setLayer(walls);
    AcDbObjectId b = appendTestEntity(db, circle);
    lineOn(db, AcDbObjectId::kNull);  // layer 0: not among them

    EXPECT_FALSE(AcDbReferenceIndex::exists(&db)) << "no index before the first question";
    // The whole list is compared: the table comes first, then the entities in the order they were
    // appended, and the line on the other layer would show as an extra entry.
    EXPECT_EQ(referencesTo(db, walls), (Lines{line(db.layerTableId(), "hard ownership (no DXF field)"),
                                              line(a, "hard pointer 8 (AcDbEntity)"),
                                              line(b, "hard pointer 8 (AcDbEntity)")}));
    EXPECT_TRUE(AcDbReferenceIndex::exists(&db));
}

TEST(ReferenceIndex, FollowsEraseUneraseAppendAndChangedReferences) {
    AcDbDatabase db;
    AcDbObjectId walls = addTestLayer(db, "Walls");
    AcDbObjectId doors = addTestLayer(db, "Doors");
    AcDbObjectId a = lineOn(db, walls);
    AcDbObjectId b = lineOn(db, walls);
    const std::string table = line(db.layerTableId(), "hard ownership (no DXF field)");
    const std::string onLayer = "hard pointer 8 (AcDbEntity)";
    // This first question builds the index, so everything below tests how it follows changes, not
    // how it is built. The three are the table and the two lines.
    ASSERT_EQ(referencesTo(db, walls).size(), 3u);

    setErased(a, true);
    EXPECT_EQ(referencesTo(db, walls), (Lines{table, line(b, onLayer)})) << "an erased object refers to nothing";
    EXPECT_EQ(referencesTo(db, a), Lines{}) << "its block no longer files it";
    setErased(a, false);
    // The restored line comes back ahead of b, in its old place, and not at the end as the latest
    // change.
    EXPECT_EQ(referencesTo(db, walls), (Lines{table, line(a, onLayer), line(b, onLayer)}));
    EXPECT_EQ(referencesTo(db, a), (Lines{line(db.modelSpaceId(), "hard ownership (no DXF field)")}));

    AcDbEntity* moved = nullptr;
    ASSERT_EQ(acdbOpenObject(moved, b, AcDb::kForWrite), Acad::eOk);
    moved->setLayer(doors);
    moved->close();
    AcDbObjectId c = lineOn(db, walls);
    EXPECT_EQ(referencesTo(db, walls), (Lines{table, line(a, onLayer), line(c, onLayer)}));
    EXPECT_EQ(referencesTo(db, doors), (Lines{line(db.layerTableId(), "hard ownership (no DXF field)"),
                                              line(b, onLayer)}));

    // A layer erased leaves its table's filing, so the table no longer refers to it.
    setErased(doors, true);
    // An erased target can still be asked about: the line on it keeps its reference, and only the
    // table's is gone.
    EXPECT_EQ(referencesTo(db, doors), (Lines{line(b, onLayer)}));
}

TEST(ReferenceIndex, BlockIsReferredToByItsInserts) {
    AcDbDatabase db;
    AcDbObjectId block = addTestBlock(db, "Door");
    AcDbObjectId first = appendTestEntity(db, new AcDbBlockReference(AcGePoint3d(0, 0, 0), block));
    AcDbObjectId second = appendTestEntity(db, new AcDbBlockReference(AcGePoint3d(5, 0, 0), block), db.paperSpaceId());
    Lines refs = referencesTo(db, block);
    const Lines inserts{line(first, "hard pointer 2 (AcDbBlockReference)"), line(second, "hard pointer 2 (AcDbBlockReference)")};
    // Each insert is searched for on its own, so the order of the list and other referrers of the
    // block are left open.
    for (const std::string& insert : inserts)
        EXPECT_NE(std::find(refs.begin(), refs.end(), insert), refs.end()) << insert;
    EXPECT_NE(std::find(refs.begin(), refs.end(), line(db.blockTableId(), "hard ownership (no DXF field)")), refs.end());
}

TEST(ReferenceIndex, TextStyleIsReferredToByTextsAndDimensionStyles) {
    AcDbDatabase db;
    AcDbObjectId style = addRecord(db.textStyleTableId(), new AcDbTextStyleTableRecord(), "Notes");
    AcDbObjectId text = appendTestEntity(db, new AcDbText(AcGePoint3d(0, 0, 0), "door", style));
    auto* dimStyle = new AcDbDimStyleTableRecord();
    // The dimension style gets its text style through a buffer of code 340 that carries an id. The
    // buffer stays the test's after setDimVar, so it is released below.
    resbuf* dimtxsty = acutNewRb(340);
    acdbSetResbufObjectId(dimtxsty, style);
    ASSERT_EQ(dimStyle->setDimVar(dimtxsty), Acad::eOk);
    acutRelRb(dimtxsty);
    AcDbObjectId dims = addRecord(db.dimStyleTableId(), dimStyle, "Plans");
    EXPECT_EQ(referencesTo(db, style), (Lines{line(db.textStyleTableId(), "hard ownership (no DXF field)"),
                                              line(text, "hard pointer 7 (AcDbText)"),
                                              line(dims, "hard pointer 340 (AcDbDimStyleTableRecord)")}));
}

// A dictionary refers to its entries; an extension dictionary and its
// object refer to each other; a reactor and extended-data handles count.
TEST(ReferenceIndex, DictionaryEntriesReactorsAndExtendedData) {
    AcDbDatabase db;
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbXrecord();
    AcDbObjectId entry;
    ASSERT_EQ(named->setAt("RIX_NOTES", record, entry), Acad::eOk);
    record->close();
    named->close();
    const Lines entryRefs = referencesTo(db, entry);
    ASSERT_EQ(entryRefs.size(), 1u);
    // rfind with position 0 tests only the start of the string. The empty second part leaves the
    // blank after the handle, so a handle 1F is not taken for 1F0.
    EXPECT_EQ(entryRefs[0].rfind(line(db.namedObjectsDictionaryId(), ""), 0), 0u) << entryRefs[0];
    // Passes for soft and hard ownership alike, with a field code that starts with 3: "soft
    // ownership 350" and "hard ownership 360" both match, "hard ownership (no DXF field)" does
    // not.
    EXPECT_NE(entryRefs[0].find("ownership 3"), std::string::npos) << entryRefs[0];

    AcDbObjectId walls = addTestLayer(db, "Walls");
    // The line stays off Walls, so its only tie to that layer is the handle put in its extended
    // data below.
    AcDbObjectId a = lineOn(db, AcDbObjectId::kNull);
    AcDbObject* o = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(o, a, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(o->createExtensionDictionary(), Acad::eOk);
    ASSERT_EQ(o->addPersistentReactor(entry), Acad::eOk);
    resbuf* xdata = acutBuildList(1001, "RIX", 1005, handleText(walls).c_str(), 0);
    ASSERT_EQ(o->setXData(xdata), Acad::eOk);
    acutRelRb(xdata);
    const AcDbObjectId dictionary = o->extensionDictionary();
    o->close();

    // The extension dictionary refers to its object twice, as owner and as reactor. For such pairs
    // referencesTo counts places: the first entry takes field 0, the second field 1.
    EXPECT_EQ(referencesTo(db, a), (Lines{line(db.modelSpaceId(), "hard ownership (no DXF field)"),
                                          line(dictionary, "owner 330 (owner)"),
                                          line(dictionary, "reactor 330 ({ACAD_REACTORS)")}));
    EXPECT_EQ(referencesTo(db, dictionary), (Lines{line(a, "extension dictionary 360 ({ACAD_XDICTIONARY)")}));
    Lines toEntry = referencesTo(db, entry);
    EXPECT_EQ(toEntry.back(), line(a, "reactor 330 ({ACAD_REACTORS)"));
    Lines toWalls = referencesTo(db, walls);
    EXPECT_EQ(toWalls.back(), line(a, "extended data handle 1005 (extended data of RIX)"));
}

// An index goes with its database; a new database at the same place starts without one.
TEST(ReferenceIndex, GoesWithItsDatabase) {
    auto db = std::make_unique<AcDbDatabase>();
    ASSERT_NE(AcDbReferenceIndex::of(db.get()), nullptr);
    const std::uint32_t number = db->tableIndex();
    db.reset();
    auto again = std::make_unique<AcDbDatabase>();
    // This asks exists and not of, since of would make an index and hide whether one was left
    // over.
    EXPECT_FALSE(AcDbReferenceIndex::exists(again.get())) << number;
    EXPECT_EQ(AcDbReferenceIndex::of(nullptr), nullptr);
}
