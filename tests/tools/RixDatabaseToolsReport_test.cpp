// The database report over drawings built in code: what it counts, the
// objects it finds open or on locked layers with their paths, and that it
// leaves the drawing as it was.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/RixDesc.h"
#include "core/RixDwgProbix.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDatabaseReactor.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/objects/AcDbXrecord.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "tests/support/InspectorTestSupport.h"
#include "tools/RixDatabaseTools.h"

namespace {

// Everything the drawing tells its reactors about changes.
struct ChangeCounter : AcDbDatabaseReactor {
    // Both notifications raise the same counter, so 0 proves that neither arrived.
    int changes = 0;
    void objectOpenedForModify(const AcDbDatabase*, const AcDbObject*) override { ++changes; }
    void objectModified(const AcDbDatabase*, const AcDbObject*) override { ++changes; }
};

class ReportTest : public InspectorTest {
protected:
    // Appends a line to a block and returns its id. Line and block are closed again, as the report
    // would otherwise list them as open. A null layer leaves the line on the layer it gets by
    // default.
    AcDbObjectId addLine(AcDbObjectId space, AcDbObjectId layer = AcDbObjectId::kNull) {
        AcDbBlockTableRecord* block = nullptr;
        EXPECT_EQ(acdbOpenObject(block, space, AcDb::kForWrite), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
        EXPECT_EQ(block->appendAcDbEntity(line), Acad::eOk);
        if (!layer.isNull()) line->setLayer(layer);
        // Taken after the append, because the line has no id before it belongs to a database.
        const AcDbObjectId id = line->objectId();
        line->close();
        block->close();
        return id;
    }
    // Call it once per database: the name is fixed and a layer table holds a name once.
    AcDbObjectId addLockedLayer() {
        AcDbLayerTable* table = nullptr;
        EXPECT_EQ(m_db.getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
        auto* layer = new AcDbLayerTableRecord;
        layer->setName("Locked");
        layer->setIsLocked(true);
        AcDbObjectId id;
        EXPECT_EQ(table->add(id, layer), Acad::eOk);
        layer->close();
        table->close();
        return id;
    }
    // The report's lines as label -> value, and the finding lines in order.
    std::map<std::string, std::string> report(std::vector<std::string>* findings = nullptr) {
        RixDatabaseTools tools;
        RixDesc desc;
        EXPECT_TRUE(tools.report(&m_db, desc));
        // Lines with the same label collapse into one entry here, so repeated findings have to be
        // read from the vector.
        std::map<std::string, std::string> lines;
        AecRmCString label, value;
        for (int i = 0; i < desc.count(); ++i) {
            desc.getLabel(i, label);
            desc.getValue(i, value);
            lines[label.GetString()] = value.GetString();
            // The statistics are the last eight lines and everything before them is a finding.
            // With 11 lines, indices 0 to 2 are findings. A change in the number of statistics
            // lines must be made here too.
            if (findings && i < desc.count() - 8) findings->push_back(std::string(label) + ": " + value.GetString());
        }
        return lines;
    }
    static int count(const std::map<std::string, std::string>& lines, const char* label) {
        auto found = lines.find(label);
        // A missing label gives -1, so it cannot pass for a count of 0. Base 0 accepts the 0x
        // prefix of the default hexadecimal display. Zero-padded decimal would be read as octal,
        // 00000010 as 8, so keep the integer preference at hexadecimal when counting.
        return found == lines.end() ? -1 : std::stoi(found->second, nullptr, 0);
    }
    static std::string handleOf(AcDbObjectId id) {
        char hex[17];
        id.handle().getIntoAsciiBuffer(hex);
        return hex;
    }
    // The true asks for a default drawing, which supplies the symbol tables, model space and paper
    // space used below.
    AcDbDatabase m_db{true};
};

TEST_F(ReportTest, ACleanDrawingGivesOnlyTheStatisticsAndCountsWhatItHolds) {
    std::vector<std::string> findings;
    const auto before = report(&findings);
    // The message is evaluated when the check fails, and then there is a first element.
    EXPECT_TRUE(findings.empty()) << findings.front();
    // Eight labels and no finding, so none of the statistics lines share a label.
    ASSERT_EQ(before.size(), 8u);
    // Block, layer, linetype, text style, dimension style, view, UCS, viewport and registered
    // application tables.
    EXPECT_EQ(count(before, "Scanned symbol tables"), 9);
    EXPECT_EQ(count(before, "Objects open for write"), 0);
    EXPECT_EQ(count(before, "Objects open for read"), 0);
    EXPECT_EQ(before.at("Statistics"), "") << "a database without a document has no title";

    // Three lines in model space, two in paper space, a dictionary of three
    // entries in the named-object dictionary, a layer.
    for (int i = 0; i < 3; ++i) addLine(m_db.modelSpaceId());
    for (int i = 0; i < 2; ++i) addLine(m_db.paperSpaceId());
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(m_db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
    auto* mine = new AcDbDictionary;
    AcDbObjectId mineId;
    // The new dictionary stays open after it is added, so that its entries can be set before it is
    // closed.
    ASSERT_EQ(named->setAt("MINE", mine, mineId), Acad::eOk);
    for (const char* key : {"A", "B", "C"}) {
        AcDbObjectId id;
        auto* record = new AcDbXrecord;
        ASSERT_EQ(mine->setAt(key, record, id), Acad::eOk);
        record->close();
    }
    // Both dictionaries must be closed before the next report, which would otherwise find them
    // open.
    mine->close();
    named->close();
    addLockedLayer();

    const auto after = report();
    // The counts are compared with those of the untouched drawing, because a default drawing has
    // contents of its own. Three lines and two lines make the 5.
    EXPECT_EQ(count(after, "Scanned entities") - count(before, "Scanned entities"), 5);
    // The new entry of the named-object dictionary; the entries of a
    // dictionary inside it are not walked.
    EXPECT_EQ(count(after, "Scanned dictionaries") - count(before, "Scanned dictionaries"), 1);
    // The one new record is the locked layer. The lines went into blocks that already existed, so
    // the number of block table records stays the same.
    EXPECT_EQ(count(after, "Scanned symbol table records") - count(before, "Scanned symbol table records"), 1);
    EXPECT_EQ(count(after, "Scanned block table records"), count(before, "Scanned block table records"));
    EXPECT_EQ(count(after, "Scanned symbol tables"), 9);
}

TEST_F(ReportTest, ObjectsHeldOpenAndEntitiesOnLockedLayersAreFoundWithTheirPaths) {
    const AcDbObjectId locked = addLine(m_db.modelSpaceId(), addLockedLayer());
    const AcDbObjectId forWrite = addLine(m_db.modelSpaceId());
    const AcDbObjectId forRead = addLine(m_db.paperSpaceId());
    AcDbObject* writer = nullptr;
    AcDbObject* reader = nullptr;
    // These two stay open during the report and are what it should find.
    ASSERT_EQ(acdbOpenAcDbObject(writer, forWrite, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(acdbOpenAcDbObject(reader, forRead, AcDb::kForRead), Acad::eOk);

    ChangeCounter counter;
    // Added after the objects were opened, so that opening one for write is not counted.
    m_db.addReactor(&counter);
    std::vector<std::string> findings;
    const auto lines = report(&findings);
    // Removed before the writer is closed, and before the counter goes out of scope while the
    // database lives on.
    m_db.removeReactor(&counter);
    // The order is part of the check: model space before paper space, and within a block the order
    // in which the lines were added. An object open for read can still be opened and named, so its
    // line carries class and handle.
    EXPECT_EQ(findings, (std::vector<std::string>{
                            "AcDbBlockTable - *Model_Space - AcDbEntity - AcDbLine (Handle = " + handleOf(locked) +
                                "): On locked Layer",
                            // Held for write, it cannot be opened to be named.
                            "AcDbBlockTable - *Model_Space - AcDbEntity: Open for Write",
                            "AcDbBlockTable - *Paper_Space - AcDbEntity - AcDbLine (Handle = " + handleOf(forRead) +
                                "): Open for Read",
                        }));
    EXPECT_EQ(count(lines, "Objects open for write"), 1);
    EXPECT_EQ(count(lines, "Objects open for read"), 1);
    EXPECT_EQ(counter.changes, 0) << "the report changes nothing and tells nobody of changes";

    // What the others opened is still theirs, as they opened it.
    AcDbObject* again = nullptr;
    // The status returned tells how the object is held at the moment, so these two calls show that
    // the report closed neither object nor changed its mode.
    EXPECT_EQ(acdbOpenAcDbObject(again, forWrite, AcDb::kForRead), Acad::eWasOpenedForWrite);
    EXPECT_EQ(acdbOpenAcDbObject(again, forRead, AcDb::kForWrite), Acad::eWasOpenedForRead);
    writer->close();
    reader->close();
    std::vector<std::string> none;
    // With both objects closed, the line on the locked layer is the remaining finding, as its
    // state did not depend on anyone holding it open.
    report(&none);
    EXPECT_EQ(none.size(), 1u) << "only the locked layer's entity is left";
}

TEST_F(ReportTest, TheObjectDisplayPreferenceNamesTheObjectsAndNoDatabaseWritesNothing) {
    addLine(m_db.modelSpaceId(), addLockedLayer());
    RixDwgProbix::instance()->setObjectDisplay(RixDwgProbix::kNameOnly);
    std::vector<std::string> findings;
    report(&findings);
    // The path stays the same and the object loses its handle, so the text is known in advance.
    EXPECT_EQ(findings, (std::vector<std::string>{"AcDbBlockTable - *Model_Space - AcDbEntity - AcDbLine: On locked Layer"}));

    RixDatabaseTools tools;
    RixDesc desc;
    // Without a database the report returns false and leaves the list empty, without even the
    // statistics.
    EXPECT_FALSE(tools.report(nullptr, desc));
    EXPECT_EQ(desc.count(), 0);
}

}  // namespace
