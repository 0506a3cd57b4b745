// The whole tree of every bundled drawing and test fixture, read by the DXF
// reader: it ends, and its top levels follow the drawing's containers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/dxf/DxfFile.h"
#include "tests/support/InspectorTestSupport.h"
#include "core/RixDwgTree.h"

namespace {

namespace fs = std::filesystem;

// Collects the .dxf files of both directories, without descending into subdirectories. The
// error_code overload turns a directory that cannot be opened into an empty range instead of an
// exception, so the other directory still counts. The extension test respects case: a file ending
// in .DXF is passed over.
std::vector<std::string> drawings() {
    std::vector<std::string> files;
    for (const char* dir : {RIX_SOURCE_DIR "/samples", RIX_SOURCE_DIR "/tests/data/dxf"}) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.path().extension() == ".dxf") files.push_back(entry.path().string());
    }
    // directory_iterator gives no particular order; sorting makes every run visit the drawings in
    // the same sequence.
    std::sort(files.begin(), files.end());
    return files;
}

// Gives -1 when the block cannot be opened. The caller compares the result with a count of tree
// nodes, which is at least 0, so a failed open shows up as a mismatch and not as an empty block.
int liveEntities(AcDbDatabase* db, AcDbObjectId blockId) {
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return -1;
    int count = 0;
    // Erased ids stay out of the count: three ids with one erased give 2.
    for (AcDbObjectId id : block->entityIds()) count += id.isErased() ? 0 : 1;
    block->close();
    (void)db;
    return count;
}

class SampleTreeTest : public InspectorTest {};

TEST_F(SampleTreeTest, EveryDrawingExpandsCompletelyAndInOrder) {
    const std::vector<std::string> files = drawings();
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        DxfLoadReport report;
        std::unique_ptr<AcDbDatabase> db = dxfReadFile(file, report);
        ASSERT_NE(db, nullptr) << report.error;
        // Taken before the move below, which leaves db null; the entity count at the end of the
        // loop still needs the database.
        AcDbDatabase* raw = db.get();
        AcApDocument* document = acDocManagerPtr()->addDocument(std::move(db), file, true);
        TestTreeNodes nodes;
        RixDwgTree tree(&nodes);
        RixTreeInfo info(RixTreeInfo::kDocument, document);
        const int root = TestTreeNodes::indexOf(tree.addItem("drawing", info, nullptr, nullptr));
        tree.expandAll(false);
        EXPECT_EQ(nodes.childLabels(root),
                  (std::vector<std::string>{"Named object dictionary", "Block table", "Layer table",
                                            "Text style table", "Linetype table", "View table", "UCS table",
                                            "Viewport table", "Registered application table",
                                            "Dimension style table"}));
        const int blocks = nodes.findChild(root, "Block table");
        const int model = nodes.findChild(blocks, "*Model_Space");
        ASSERT_GE(model, 0);
        // The block's own object children (reactors, extension dictionary,
        // extended data) come first, then begin, end and every live entity.
        const std::vector<std::string> children = nodes.childLabels(model);
        // The position is searched for because the number of object children before it differs
        // between drawings.
        const auto begin = std::find(children.begin(), children.end(), "AcDbBlockBegin");
        ASSERT_NE(begin, children.end());
        // Guards the dereference of begin + 1 in the next check.
        ASSERT_NE(begin + 1, children.end());
        EXPECT_EQ(*(begin + 1), "AcDbBlockEnd");
        // Whatever follows the begin and end nodes must be entities: with begin at index 1 of 6
        // children, 6 - 3 leaves 3 to match.
        EXPECT_EQ(children.end() - (begin + 2), liveEntities(raw, raw->modelSpaceId()));
        acDocManagerPtr()->closeDocument(document);
    }
}

}  // namespace
