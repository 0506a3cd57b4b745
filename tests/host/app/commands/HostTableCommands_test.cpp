/*
 * Drives the host's -LAYER and LAYOUT commands in batch mode and checks what they leave behind.
 * The layer test reads the result from the listing that "-LAYER ?" prints, before and after undo.
 * The layout test saves the drawing, reads the file back with dxfReadFile and looks up which
 * layout's block holds each line, so it covers the switch of the current layout and the saved file
 * together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/objects/AcDbLayout.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/dxf/DxfFile.h"
#include "tests/host/app/session/HostRun.h"

// The Layers panel's changes are -LAYER commands: they change the layer,
// and U takes them back.
TEST(HostTableCommands, LayerChangesOfThePanelAreUndoneByU) {
    // Three changes are made: New, _OFF and _Color. The two U take back the colour and then the
    // off state, so the layer itself is still there for the second listing; the listing in between
    // must not use up an undo step.
    HostRun r = HostRun::run("--batch --no-module",
                             "-LAYER New Walls\n\n"
                             "(command \"_.-LAYER\" \"_OFF\" \"Walls\" \"\")\n"
                             "(command \"_.-LAYER\" \"_Color\" \"3\" \"Walls\" \"\")\n"
                             "-LAYER ? Walls\n\n"
                             "U\nU\n"
                             "-LAYER ? Walls\n\n");
    EXPECT_EQ(r.status, 0) << r.output;
    // The newline and the blank around the name pick out the layer's row in a listing and pass
    // over the echoed commands, where Walls is not at the start of a line.
    std::size_t first = r.output.find("\nWalls ");
    ASSERT_NE(first, std::string::npos) << r.output;
    std::size_t second = r.output.find("\nWalls ", first + 1);
    ASSERT_NE(second, std::string::npos) << r.output;
    // Cuts the row from its W up to the end of the line, without the newline.
    std::string changed = r.output.substr(first + 1, r.output.find('\n', first + 1) - first - 1);
    std::string undone = r.output.substr(second + 1, r.output.find('\n', second + 1) - second - 1);
    EXPECT_NE(changed.find("Off"), std::string::npos) << changed;
    // The colour number is the last thing in the row: 3 as set by _Color, and 7 again after the
    // undo.
    EXPECT_EQ(changed.substr(changed.size() - 1), "3") << changed;
    EXPECT_NE(undone.find("On"), std::string::npos) << undone;
    EXPECT_EQ(undone.substr(undone.size() - 1), "7") << undone;
}

// LAYOUT lists the paper layouts in tab order and Set makes one current:
// CTAB names it and what is drawn then goes into that layout's own block.
// A name with a blank is typed quoted, as a blank ends the answer.
TEST(HostTableCommands, LayoutSetMakesEachOfTwoPaperLayoutsCurrent) {
    const std::string drawing = std::string(RIX_SOURCE_DIR) + "/tests/data/dxf/two_layouts_r2000.dxf";
    HostRun r = HostRun::run("--batch --no-module '" + drawing + "'",
                             "LAYOUT\n?\n"
                             "LAYOUT\nSet\n\"Sheet B\"\n(getvar \"CTAB\")\n"
                             "LINE 0,0 3,3\n\n"
                             "LAYOUT\nSet\nLayout1\n(getvar \"CTAB\")\n"
                             "LINE 0,0 4,4\n\n"
                             "LAYOUT\nSet\n\"No such sheet\"\n(getvar \"CTAB\")\n"
                             "SAVEAS out.dxf\n");
    // An unknown layout name is answered with a message but leaves the status at 0.
    EXPECT_EQ(r.status, 0) << r.output;
    // The last "Layout1" comes from the CTAB query after the failed Set, so a refused name keeps
    // the layout that was current.
    EXPECT_TRUE(r.inOrder({"Layout1\n", "Sheet B\n", "\"Sheet B\"", "\"Layout1\"",
                           "Layout \"No such sheet\" not found.", "\"Layout1\""}))
        << r.output;
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> saved = dxfReadFile(r.dir + "/out.dxf", report);
    ASSERT_TRUE(saved) << report.error;
    // Each line in the block of the layout current when it was drawn.
    auto layoutOf = [&](double end) {
        // Stays empty if no line ends at that x, which then fails the comparison with a layout
        // name.
        std::string found;
        AcDbBlockTable* blocks = nullptr;
        if (saved->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return found;
        AcDbBlockTableIterator* it = nullptr;
        blocks->newIterator(it);
        for (; it && !it->done(); it->step()) {
            AcDbBlockTableRecord* block = nullptr;
            if (it->getRecord(block, AcDb::kForRead) != Acad::eOk) continue;
            AcDbBlockTableRecordIterator entities(block->objectId());
            for (entities.start(); !entities.done(); entities.step()) {
                AcDbObjectId id;
                AcDbEntity* e = nullptr;
                if (entities.getEntityId(id) != Acad::eOk || acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
                // Comparing doubles with == works here because 3 and 4 are exact; the end point's
                // x is what tells the two lines apart.
                if (auto* line = AcDbLine::cast(e); line && line->endPoint().x == end) {
                    AcDbLayout* layout = nullptr;
                    // The block knows its layout only by id, so the layout is opened to get the
                    // name, which is copied into found before the layout is closed.
                    if (acdbOpenObject(layout, block->getLayoutId(), AcDb::kForRead) == Acad::eOk) {
                        const char* name = nullptr;
                        layout->getLayoutName(name);
                        found = name ? name : "";
                        layout->close();
                    }
                }
                e->close();
            }
            block->close();
        }
        // The iterator from newIterator belongs to the caller and is deleted here, before the
        // table it walks is closed.
        delete it;
        blocks->close();
        return found;
    };
    EXPECT_EQ(layoutOf(3.0), "Sheet B");
    EXPECT_EQ(layoutOf(4.0), "Layout1");
}
