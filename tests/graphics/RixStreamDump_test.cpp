// The capture stream over the host's entity graphics: what a drawing's
// entities write into a dump, record by record.
#include "graphics/RixStreamDump.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "host/rx/AcRxClass.h"
#include "host/aec/AecDbDispConfig.h"
#include "host/aec/AecDbDispSet.h"
#include "host/aec/AecDbUtil.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/dxf/DxfFile.h"
#include "tests/graphics/DumpTestSupport.h"
#include "tests/support/db/TestDrawing.h"

namespace {
std::string handleOf(AcDbObjectId id) {
    // Room for the 16 hexadecimal digits of a 64-bit handle and the terminating zero.
    char text[17];
    id.handle().getIntoAsciiBuffer(text);
    return text;
}

AcDbObjectId addLine(AcDbDatabase* db, const AcGePoint3d& a, const AcGePoint3d& b, AcDbObjectId layer, int color) {
    auto* line = new AcDbLine(a, b);
    // The defaults come first because they set layer and colour too; called later, they would
    // overwrite the values given below.
    line->setDatabaseDefaults(db);
    // A null layer id leaves the line on the layer the defaults gave it.
    if (!layer.isNull()) {
        EXPECT_EQ(line->setLayer(layer), Acad::eOk);
    }
    line->setColorIndex(static_cast<Adesk::UInt16>(color));
    AcDbObjectId id;
    EXPECT_EQ(AecDbUtil::addToDatabase(line, db, &id), Acad::eOk);
    return id;
}

// The record name of a text-form line ("kPushColor" of "kPushColor: 3").
std::string opcodeOf(const std::string& line) { return line.substr(0, line.find(':')); }

// The records without those of the block begin and end markers, entities
// of every block that draw nothing.
std::vector<std::string> withoutBlockMarkers(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    // True from a marker's kEntityBegin to its kEntityEnd. The first kEntityEnd clears it, which
    // is enough because entity records do not nest.
    bool marker = false;
    for (const std::string& l : lines) {
        // The comma belongs to the compared text, so a class whose name merely starts like a
        // marker's is kept.
        const bool begins = l.rfind("kEntityBegin: AcDbBlockBegin,", 0) == 0 || l.rfind("kEntityBegin: AcDbBlockEnd,", 0) == 0;
        if (begins) marker = true;
        if (marker && opcodeOf(l) == "kWcsLine") ADD_FAILURE() << "a block marker drew " << l;
        // Tested before the flag is cleared on the next line, so that the marker's own kEntityEnd
        // is dropped as well.
        if (!marker) kept.push_back(l);
        if (marker && opcodeOf(l) == "kEntityEnd") marker = false;
    }
    return kept;
}

class RixStreamDumpTest : public testing::Test {
protected:
    void SetUp() override { db = std::make_unique<AcDbDatabase>(true, true); }
    // Each call writes the same file anew, so a test can capture, change the drawing and capture
    // again.
    std::vector<std::string> capture() { return withoutBlockMarkers(captureLines(db.get(), m_dir.file("c.rgd"))); }

    DumpTestDir m_dir;
    std::unique_ptr<AcDbDatabase> db;
};
}  // namespace

TEST_F(RixStreamDumpTest, ALineIsItsTraitsAroundItsWorldLine) {
    const AcDbObjectId walls = addTestLayer(*db, "Walls");
    const std::string h = handleOf(addLine(db.get(), AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0.5, 0), walls, 1));
    const std::vector<std::string> lines = capture();
    // Guards the access to lines[7] below; an assertion, since a shorter list would be read past
    // its end.
    ASSERT_GE(lines.size(), 9u);
    // The plot style is the id's run-time number, different in every run.
    const std::string plotStyle = lines[7];
    // The line is put into the expected list as it was found and would match itself there, so its
    // record name is checked here.
    EXPECT_EQ(opcodeOf(plotStyle), "kPushPlotStyle");
    // The traits are popped in the reverse order of their pushes, with the world line between
    // them.
    const std::vector<std::string> expected = {
        "kEntityBegin: AcDbLine, " + h,
        "kPushEnt: AcDbLine",
        "kPushLayer: Walls",
        "kPushColor: 1",
        "kPushLinetype: ByLayer",
        "kPushLineWeight: -1",
        "kPushLineTypeScale:  1",
        plotStyle,
        "kWcsLine:  0,  0,  0, 10, 0.5,  0",
        "kPopPlotStyle: ",
        "kPopLineTypeScale: ",
        "kPopLineWeight: ",
        "kPopLinetype: ",
        "kPopColor: ",
        "kPopLayer: ",
        "kPopEnt: ",
        "kEntityEnd: AcDbLine, " + h,
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(RixStreamDumpTest, BlockReferencesDrawTheirBlockInsideTheirTransform) {
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db->getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
    auto* block = new AcDbBlockTableRecord;
    block->setName("B");
    AcDbObjectId blockId;
    ASSERT_EQ(table->add(blockId, block), Acad::eOk);
    // Table, block and line are closed before the capture, since an object still open for write
    // cannot be opened for reading.
    table->close();
    auto* inBlock = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    inBlock->setColorIndex(0);  // by block
    AcDbObjectId inBlockId;
    ASSERT_EQ(block->appendAcDbEntity(inBlockId, inBlock), Acad::eOk);
    inBlock->close();
    block->close();
    auto* ref = new AcDbBlockReference(AcGePoint3d(10, 20, 0), blockId);
    ref->setDatabaseDefaults(db.get());
    ref->setColorIndex(3);
    AcDbObjectId refId;
    ASSERT_EQ(AecDbUtil::addToDatabase(ref, db.get(), &refId), Acad::eOk);

    const std::vector<std::string> lines = capture();
    // The framework lists every entity: the block's own line first (it joined
    // the drawing first), drawn where the block defines it, then the reference.
    std::vector<std::string> begins, worldLines;
    for (const std::string& l : lines) {
        if (opcodeOf(l) == "kEntityBegin") begins.push_back(l);
        if (opcodeOf(l) == "kWcsLine") worldLines.push_back(l);
    }
    // The nested line has no kEntityBegin inside the reference, only a kPushEnt; two begins are
    // all there are.
    EXPECT_EQ(begins, (std::vector<std::string>{"kEntityBegin: AcDbLine, " + handleOf(inBlockId),
                                                "kEntityBegin: AcDbBlockReference, " + handleOf(refId)}));
    // One line drawn twice: first as the block defines it, then moved by the insertion point, 0 +
    // 10 and 0 + 20 for its start, 1 + 10 and 0 + 20 for its end.
    EXPECT_EQ(worldLines, (std::vector<std::string>{"kWcsLine:  0,  0,  0,  1,  0,  0",
                                                    "kWcsLine: 10, 20,  0, 11, 20,  0"}));
    // Inside the reference: its transform, then the nested line with its own traits.
    auto at = [&](const std::string& line, std::size_t from) {
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i] == line) return i;
        // Not found gives the size of the list. Each later search starts from there and returns it
        // too, so the single check at the end covers the whole chain and its order.
        return lines.size();
    };
    const std::size_t refBegin = at("kEntityBegin: AcDbBlockReference, " + handleOf(refId), 0);
    // The matrix is written row by row, so the shift stands at the end of the rows: 10 as the
    // fourth number, 20 as the eighth.
    const std::size_t xform = at("kPushXform:  1,  0,  0, 10,  0,  1,  0, 20,  0,  0,  1,  0,  0,  0,  0,  1", refBegin);
    const std::size_t nested = at("kPushEnt: AcDbLine", xform);
    // The colour is recorded as the line has it, 0 for by block, not replaced by the reference's
    // 3.
    const std::size_t nestedColor = at("kPushColor: 0", nested);
    // Coordinates are already in world space, although the transform was pushed before them; a
    // reader must not apply it again.
    const std::size_t line = at("kWcsLine: 10, 20,  0, 11, 20,  0", nestedColor);
    const std::size_t popXform = at("kPopXform: ", line);
    const std::size_t refEnd = at("kEntityEnd: AcDbBlockReference, " + handleOf(refId), popXform);
    EXPECT_LT(refEnd, lines.size()) << testing::PrintToString(lines);
}

TEST_F(RixStreamDumpTest, TheDisplaySetOfTheCurrentConfigurationWrapsTheDrawing) {
    // No configuration: entities only. A new drawing: its block markers only.
    const std::vector<std::string> markers = captureLines(db.get(), m_dir.file("c.rgd"));
    EXPECT_FALSE(markers.empty());
    EXPECT_EQ(markers.front().rfind("kEntityBegin: AcDbBlockBegin, ", 0), 0u) << markers.front();
    EXPECT_TRUE(capture().empty());

    AcDbObjectId setId, configId;
    auto* set = new AecDbDispSet("Plan");
    ASSERT_EQ(AecDbDispSet::addToDatabase(db.get(), set, setId), Acad::eOk);
    set->close();
    auto* config = new AecDbDispConfig("Standard");
    ASSERT_EQ(AecDbDispConfig::addToDatabase(db.get(), config, configId), Acad::eOk);
    // The set has to be in the database first, as the configuration refers to it by its id.
    config->setDefaultDisplaySet(setId);
    config->close();
    // The pair is written even when no entity draws between it. Nothing here selects the
    // configuration explicitly; being there under this name is enough.
    EXPECT_EQ(capture(), (std::vector<std::string>{"kPushViewSet: Plan", "kPopViewSet: "}));

    const std::string h = handleOf(addLine(db.get(), AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcDbObjectId(), 256));
    const std::vector<std::string> lines = capture();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "kPushViewSet: Plan");
    // The block markers come first; the line joined the drawing after them.
    EXPECT_EQ(lines[1], "kEntityBegin: AcDbLine, " + h);
    EXPECT_EQ(lines.back(), "kPopViewSet: ");
}

TEST_F(RixStreamDumpTest, NamesThatCannotBeHadAndTheStreamsAnswers) {
    RixStreamDump stream(db.get());
    // True asks for the text form, so the records can be compared as plain text below.
    ASSERT_TRUE(stream.openDumpFile(m_dir.file("n.rgd").c_str(), true));
    stream.pushLayer(db->namedObjectsDictionaryId());  // not a symbol table record
    // A null id still gets its record, with the same placeholder name as an object of the wrong
    // kind.
    stream.pushLinetype(AcDbObjectId());
    EXPECT_TRUE(stream.drawsEntityTraits());
    EXPECT_TRUE(stream.drawsDisplayContext());
    EXPECT_FALSE(stream.isForSelection());
    EXPECT_FALSE(stream.isActive());  // not drawing
    EXPECT_EQ(stream.currentViewSet(), nullptr);
    EXPECT_EQ(stream.currentViewRep(), nullptr);
    // The deviation is the fixed 0.5, and the scale factor stays 1 whatever is passed in, here 3.
    EXPECT_EQ(stream.deviation(kAcGiMaxDevForCircle), 0.5);
    EXPECT_EQ(stream.linetypeScaleFactor(3.0), 1.0);
    EXPECT_TRUE(stream.drawsProxyGraphics());
    EXPECT_FALSE(stream.isHideOrShade());
    EXPECT_FALSE(stream.isRender());
    stream.setDragging(true);
    EXPECT_TRUE(stream.isDragging());
    // The file is read only after closing, when everything has been written to it.
    stream.closeDumpFile();
    EXPECT_EQ(dumpReadFile(m_dir.file("n.rgd")),
              std::string(RixCFileDump::kTextHeader) + "kPushLayer: *???*\nkPushLinetype: *???*\n");
    EXPECT_STREQ(stream.isA()->name(), "RixStreamDump");
    EXPECT_STREQ(RixStreamDump::desc()->myParent()->name(), "AecStreamAcad");
}

TEST_F(RixStreamDumpTest, EveryEntityOfADrawingWrittenByThePeer) {
    if (!writePeerDrawings(m_dir.path())) GTEST_SKIP() << "ezdxf is not installed";
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> drawing = dxfReadFile(m_dir.file("every_entity.dxf"), report);
    ASSERT_TRUE(drawing) << report.error;
    // Block markers stay in this list, so it can be matched index by index with the binary dump
    // further down.
    const std::vector<std::string> lines = captureLines(drawing.get(), m_dir.file("all.rgd"));

    // Per entity class: how many lines its entities drew; pushes and pops
    // balanced inside every entity.
    std::map<std::string, int> drawn;
    std::string open;
    // Pushes minus pops by the name behind the prefix, so kPushLayer and kPopLayer share the key
    // Layer. It shows that the numbers agree, not that the nesting order is right.
    std::map<std::string, int> depth;
    for (const std::string& l : lines) {
        const std::string op = opcodeOf(l);
        if (op == "kEntityBegin") {
            ASSERT_TRUE(open.empty()) << l;
            // Cuts the class name out between the colon and the comma. In "kEntityBegin: AcDbLine,
            // 2A" the name starts at 12 + 2 = 14 and the comma stands at 22, which leaves 22 - 12
            // - 2 = 8 characters.
            open = l.substr(op.size() + 2, l.find(',') - op.size() - 2);
            // Enters a class even if it draws nothing, and leaves the count alone if the class has
            // occurred before.
            drawn.emplace(open, 0);
        } else if (op == "kEntityEnd") {
            for (const auto& [kind, n] : depth) EXPECT_EQ(n, 0) << open << " " << kind;
            // Cleared at the end of an entity and not at its beginning, so a push ahead of the
            // first entity would count against that entity.
            depth.clear();
            open.clear();
        } else if (op == "kWcsLine") {
            ++drawn[open];
        } else if (op.rfind("kPush", 0) == 0) {
            ++depth[op.substr(5)];
        } else if (op.rfind("kPop", 0) == 0) {
            --depth[op.substr(4)];
        }
    }
    EXPECT_TRUE(open.empty());
    for (const char* cls : {"AcDbLine", "AcDbCircle", "AcDbArc", "AcDbEllipse", "AcDbPolyline", "AcDb2dPolyline",
                            "AcDb3dPolyline", "AcDbPoint", "AcDbText", "AcDbMText", "AcDbSolid", "AcDbTrace",
                            "AcDbFace", "AcDbSpline", "AcDbHatch", "AcDbRay", "AcDbXline", "AcDbLeader",
                            "AcDbBlockReference", "AcDbAttribute", "AcDbRotatedDimension"}) {
        SCOPED_TRACE(cls);
        // Looked up before drawn[cls] is used, because the subscript would insert a missing class.
        ASSERT_TRUE(drawn.count(cls));
        EXPECT_GT(drawn[cls], 0);
    }

    // The binary form holds the same records in the same order.
    RixStreamDump stream(drawing.get());
    ASSERT_TRUE(stream.openDumpFile(m_dir.file("all-bin.rgd").c_str(), false));
    stream.captureDrawing();
    stream.closeDumpFile();
    RixCFileDump file;
    ASSERT_TRUE(file.Open(m_dir.file("all-bin.rgd").c_str(), CFile::modeRead));
    ASSERT_TRUE(file.seekToData());
    DumpRecord record;
    // Declared outside the loop because the number of records read is compared with the number of
    // lines afterwards.
    std::size_t i = 0;
    for (; file.readRecord(record); ++i) {
        // Stops before lines[i] would be read past the end if the binary dump held more records
        // than the text.
        ASSERT_LT(i, lines.size());
        // Only the record names are compared, not their values.
        EXPECT_EQ(dumpOpcodeName(record.m_opcode), opcodeOf(lines[i]));
    }
    EXPECT_FALSE(file.damaged()) << file.damage();
    // Catches a binary dump that ends early, which the loop alone would accept.
    EXPECT_EQ(i, lines.size());
}
