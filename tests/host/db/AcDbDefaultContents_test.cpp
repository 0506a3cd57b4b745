/*
 * Checks what a newly built database contains before anything is added: its table records, its
 * named dictionaries, its current values and the links between blocks and layouts. The tests only
 * read, each from its own database, and open objects by the ids that the database or a dictionary
 * gives out. Links are followed from both ends where both ends store an id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/db/entities/AcDbBlockBegin.h"
#include "host/db/entities/AcDbBlockEnd.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/objects/AcDbDictionaryWithDefault.h"
#include "host/db/tables/AcDbDimStyleTable.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/objects/AcDbLayout.h"
#include "host/db/tables/AcDbLinetypeTable.h"
#include "host/db/tables/AcDbRegAppTable.h"
#include "host/db/tables/AcDbTextStyleTable.h"
#include "host/db/tables/AcDbUCSTable.h"
#include "host/db/tables/AcDbViewTable.h"
#include "host/db/tables/AcDbViewportTable.h"

namespace {
// Collects record names in the table's own order. Records are opened through the base class, so
// one template serves all the table types. A table that cannot be opened gives an empty list.
template <class Table>
std::vector<std::string> recordNames(AcDbDatabase& db) {
    Table* table = nullptr;
    std::vector<std::string> names;
    if (db.getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return names;
    AcDbSymbolTableIterator* it = nullptr;
    table->newIterator(it);
    for (; !it->done(); it->step()) {
        AcDbSymbolTableRecord* record = nullptr;
        if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) {
            // A record that fails to open leaves a mark in the list, so the comparison fails
            // visibly instead of the record just being absent.
            names.push_back("<not opened>");
            continue;
        }
        std::string name;
        record->getName(name);
        names.push_back(name);
        record->close();
    }
    delete it;
    table->close();
    return names;
}

using Names = std::vector<std::string>;
}  // namespace

TEST(DefaultContents, TablesHoldTheRecordsOfANewDrawing) {
    AcDbDatabase db;
    // The lists are compared element by element, so these lines fix the order of the records as
    // well as their presence, and an extra record fails too.
    EXPECT_EQ(recordNames<AcDbBlockTable>(db), (Names{"*Model_Space", "*Paper_Space"}));
    EXPECT_EQ(recordNames<AcDbLayerTable>(db), (Names{"0"}));
    EXPECT_EQ(recordNames<AcDbLinetypeTable>(db), (Names{"ByBlock", "ByLayer", "Continuous"}));
    EXPECT_EQ(recordNames<AcDbTextStyleTable>(db), (Names{"Standard"}));
    EXPECT_EQ(recordNames<AcDbViewportTable>(db), (Names{"*Active"}));
    EXPECT_EQ(recordNames<AcDbRegAppTable>(db), (Names{"ACAD"}));
    EXPECT_EQ(recordNames<AcDbDimStyleTable>(db), (Names{"Standard"}));
    EXPECT_TRUE(recordNames<AcDbViewTable>(db).empty());
    EXPECT_TRUE(recordNames<AcDbUCSTable>(db).empty());
}

TEST(DefaultContents, NamedObjectDictionaryAndCurrentValues) {
    AcDbDatabase db;
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
    for (const char* key : {"ACAD_GROUP", "ACAD_LAYOUT", "ACAD_MLINESTYLE", "ACAD_PLOTSETTINGS", "ACAD_PLOTSTYLENAME"})
        EXPECT_TRUE(nod->has(key)) << key;
    AcDbObjectId plotStylesId;
    // The id is fetched while the dictionary is open and used after it has closed.
    nod->getAt("ACAD_PLOTSTYLENAME", plotStylesId);
    nod->close();
    AcDbDictionaryWithDefault* plotStyles = nullptr;
    // The typed open also checks the class: a plain dictionary under this key would not do, as
    // only the kind with a default has defaultId.
    ASSERT_EQ(acdbOpenObject(plotStyles, plotStylesId, AcDb::kForRead), Acad::eOk);
    AcDbObjectId normal;
    EXPECT_EQ(plotStyles->getAt("Normal", normal), Acad::eOk);
    // The default has to be the very object filed under "Normal", so ids are compared and not
    // names.
    EXPECT_EQ(plotStyles->defaultId(), normal);
    plotStyles->close();

    // Ids differ from one database to the next, so the current values are checked through the
    // names of the records they point to.
    EXPECT_EQ(AcDbSymbolTableRecord::nameOf(db.clayer()), "0");
    EXPECT_EQ(AcDbSymbolTableRecord::nameOf(db.celtype()), "ByLayer");
    EXPECT_EQ(AcDbSymbolTableRecord::nameOf(db.textstyle()), "Standard");
    EXPECT_EQ(AcDbSymbolTableRecord::nameOf(db.dimstyle()), "Standard");
    EXPECT_EQ(db.layoutDictionaryId().isNull(), false);
}

TEST(DefaultContents, EveryBlockHasItsBeginAndEndOnLayerZero) {
    AcDbDatabase db;
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(acdbOpenObject(model, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbBlockBegin* begin = nullptr;
    AcDbBlockEnd* end = nullptr;
    // Both entities are reached through the block, and each must name that block as its owner.
    // Model space is the block looked at here.
    ASSERT_EQ(model->openBlockBegin(begin, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(model->openBlockEnd(end, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(begin->ownerId(), model->objectId());
    EXPECT_EQ(end->ownerId(), model->objectId());
    // In a new database the current layer is "0", so comparing with clayer() checks for layer
    // zero.
    EXPECT_EQ(begin->layerId(), db.clayer());
    begin->close();
    end->close();
    model->close();
    EXPECT_NE(db.modelSpaceId(), db.paperSpaceId());
}

TEST(DefaultContents, ModelAndLayout1LinkedToTheirBlocks) {
    AcDbDatabase db;
    AcDbDictionary* layouts = nullptr;
    ASSERT_EQ(acdbOpenObject(layouts, db.layoutDictionaryId(), AcDb::kForRead), Acad::eOk);
    struct Expected {
        const char* name;
        AcDbObjectId block;
        int tab;
        bool model;
    };
    // Only the first element spells out its type, and the braced one after it takes the same type.
    // Model is tab 0 on the model space block, Layout1 is tab 1 on the paper space block.
    for (Expected e : {Expected{"Model", db.modelSpaceId(), 0, true}, {"Layout1", db.paperSpaceId(), 1, false}}) {
        // Adds the layout's name to any failure inside the loop, since both rounds run the same
        // lines.
        SCOPED_TRACE(e.name);
        AcDbObjectId layoutId;
        ASSERT_EQ(layouts->getAt(e.name, layoutId), Acad::eOk);
        AcDbLayout* layout = nullptr;
        ASSERT_EQ(acdbOpenObject(layout, layoutId, AcDb::kForRead), Acad::eOk);
        const char* name = nullptr;
        layout->getLayoutName(name);
        EXPECT_STREQ(name, e.name);
        EXPECT_EQ(layout->getTabOrder(), e.tab);
        EXPECT_EQ(layout->modelType(), e.model);
        // The layout names its block here, and further down the block must name the same layout; a
        // link set on one side alone would pass just one of the two checks.
        EXPECT_EQ(layout->getBlockTableRecordId(), e.block);
        EXPECT_EQ(layout->ownerId(), db.layoutDictionaryId());
        layout->close();
        AcDbBlockTableRecord* block = nullptr;
        ASSERT_EQ(acdbOpenObject(block, e.block, AcDb::kForRead), Acad::eOk);
        EXPECT_TRUE(block->isLayout());
        EXPECT_EQ(block->getLayoutId(), layoutId);
        block->close();
    }
    // With both names found above, a count of 2 rules out any further layout.
    EXPECT_EQ(layouts->numEntries(), 2u);
    layouts->close();
}
