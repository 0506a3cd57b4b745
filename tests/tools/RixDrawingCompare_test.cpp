/*
 * Checks the drawing compare in two ways. The first tests run a Python script that writes a base
 * drawing and edited variants, and prints the handles its edits touch; they compare each variant
 * with the base and are skipped when the script fails. The later tests build two like drawings in
 * memory, change one through the database calls, and check tolerance and references. Both rest on
 * objects being paired by handle, so expected results are stated in handles.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/dxf/DxfFile.h"
#include "tools/RixDrawingCompare.h"

namespace {
namespace fs = std::filesystem;

// The ezdxf drawings of the compare, written once per run, and the handles their edits touch.
struct PeerPairs {
    // The process id in the name keeps test programs running at the same time out of each other's
    // files.
    fs::path dir;
    std::map<std::string, std::string> handles;
    // Stays false when the script could not be started or ended with an error; tests must check it
    // before using the files or handles.
    bool ok = false;

    // Runs the script and reads its output as pairs of words, a name and then a handle.
    PeerPairs() {
        dir = fs::temp_directory_path() / ("rix-compare-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        const std::string command = "/usr/bin/python3 " + std::string(RIX_SOURCE_DIR) +
                                    "/tests/peer/make_compare_drawings.py '" + dir.string() + "'";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return;
        char line[256];
        std::string text;
        while (std::fgets(line, sizeof line, pipe)) text += line;
        // The output is read to its end first, then pclose waits for the script, so the drawings
        // are written before any test loads them.
        ok = ::pclose(pipe) == 0;
        std::istringstream in(text);
        std::string name, handle;
        while (in >> name >> handle) handles[name] = handle;
    }
    ~PeerPairs() {
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // Returns null after a failed load, with the reader's error already reported; callers still
    // need their own ASSERT to stop.
    std::unique_ptr<AcDbDatabase> load(const std::string& name) const {
        DxfLoadReport report;
        auto db = dxfReadFile((dir / (name + ".dxf")).string(), report);
        EXPECT_TRUE(db) << report.error;
        return db;
    }
};

// Built on the first call and shared by the tests after it, so the script runs once; the folder is
// removed when the program ends.
const PeerPairs& peer() {
    // at() throws for a name the script did not print, so a missing handle fails the test instead
    // of comparing against empty text.
    static PeerPairs pairs;
    return pairs;
}

const char* kindName(RixObjectChange::Kind kind) {
    switch (kind) {
        case RixObjectChange::kAdded: return "added";
        case RixObjectChange::kRemoved: return "removed";
        case RixObjectChange::kMoved: return "moved";
        case RixObjectChange::kChanged: return "changed";
    }
    // Reached only for a value outside the four kinds.
    return "?";
}

// "kind handle: label before -> after; ..." per object.
std::set<std::string> described(const RixDrawingDifferences& d) {
    // A set makes the comparison independent of the order in which the differences are reported.
    std::set<std::string> lines;
    for (const RixObjectChange& o : d.objects) {
        std::string line = std::string(kindName(o.kind)) + " " + RixDrawingCompare::handleText(o.handle);
        for (const RixFieldChange& f : o.fields)
            line += "; " + std::string(f.extendedData ? "xdata " : "") + f.label + " " + f.before + " -> " + f.after;
        lines.insert(line);
    }
    return lines;
}
}  // namespace

TEST(RixDrawingCompare, EachEditOfAnEzdxfDrawingIsReportedOnceAndNothingElse) {
    const PeerPairs& p = peer();
    if (!p.ok) GTEST_SKIP() << "ezdxf is not available";
    auto h = [&](const char* name) { return p.handles.at(name); };
    // The drawing's name and the complete set of lines expected for it. The moved line gives one
    // entry with two fields, since both its end points shift by (1, 1, 0); base against itself
    // must give none.
    const std::map<std::string, std::set<std::string>> expected = {
        {"base", {}},
        {"moved", {"changed " + h("line") + "; Point3d (0, 0, 0) -> (1, 1, 0); Point3d (10, 0, 0) -> (11, 1, 0)"}},
        {"erased", {"removed " + h("gone")}},
        {"added", {"added " + h("new")}},
        {"renamed", {"changed " + h("walls") + "; String WALLS -> PARTITIONS"}},
        {"xdata", {"changed " + h("circle") + "; xdata Double 1.5 -> 2.5"}},
    };
    auto base = p.load("base");
    ASSERT_TRUE(base);
    for (const auto& [name, lines] : expected) {
        SCOPED_TRACE(name);
        auto edited = p.load(name);
        ASSERT_TRUE(edited);
        RixDrawingDifferences d = RixDrawingCompare::compare(base.get(), edited.get());
        EXPECT_EQ(described(d), lines);
        // Guards against an empty result passing for the wrong reason: the base case would also
        // show no differences if nothing had been compared.
        EXPECT_GT(d.compared, 30u);
    }
}

TEST(RixDrawingCompare, AnEntityMovedToAnotherBlockIsAnOwnershipMoveOnly) {
    const PeerPairs& p = peer();
    if (!p.ok) GTEST_SKIP() << "ezdxf is not available";
    auto base = p.load("base");
    auto edited = p.load("reblocked");
    ASSERT_TRUE(base && edited);
    RixDrawingDifferences d = RixDrawingCompare::compare(base.get(), edited.get());
    ASSERT_EQ(d.objects.size(), 1u) << *described(d).begin();
    const RixObjectChange& moved = d.objects[0];
    EXPECT_EQ(moved.kind, RixObjectChange::kMoved);
    EXPECT_EQ(RixDrawingCompare::handleText(moved.handle), p.handles.at("point"));
    // The handle stays the same while the owner differs, which is what makes this a move and not a
    // removal plus an addition.
    EXPECT_NE(moved.ownerBefore, moved.ownerAfter);
    // The owner must be the only field reported; the point's own data is unchanged.
    ASSERT_EQ(moved.fields.size(), 1u);
    EXPECT_EQ(moved.fields[0].kind, RixFieldChange::kOwner);
    EXPECT_EQ(moved.fields[0].position, 1u);
}

TEST(RixDrawingCompare, AllEditsTogetherAndTheOtherWayRound) {
    const PeerPairs& p = peer();
    if (!p.ok) GTEST_SKIP() << "ezdxf is not available";
    auto base = p.load("base");
    auto edited = p.load("all");
    ASSERT_TRUE(base && edited);
    RixDrawingDifferences d = RixDrawingCompare::compare(base.get(), edited.get());
    // The counts match the single edits tested above: one added, one removed, one moved, and three
    // changed for the line, the walls and the circle.
    EXPECT_EQ(d.count(RixObjectChange::kAdded), 1u);
    EXPECT_EQ(d.count(RixObjectChange::kRemoved), 1u);
    EXPECT_EQ(d.count(RixObjectChange::kMoved), 1u);
    EXPECT_EQ(d.count(RixObjectChange::kChanged), 3u);
    // Backwards, what was added is removed and the rest stays.
    RixDrawingDifferences back = RixDrawingCompare::compare(edited.get(), base.get());
    EXPECT_EQ(back.count(RixObjectChange::kAdded), 1u);
    EXPECT_EQ(back.count(RixObjectChange::kRemoved), 1u);
    EXPECT_EQ(back.count(RixObjectChange::kMoved), 1u);
    EXPECT_EQ(back.count(RixObjectChange::kChanged), 3u);
    for (const RixObjectChange& o : back.objects)
        if (o.kind == RixObjectChange::kAdded) {
            // What the edit erased is what appears when going back, so the added object must carry
            // the erased one's handle.
            EXPECT_EQ(RixDrawingCompare::handleText(o.handle), p.handles.at("gone"));
        }
}

namespace {
// Two drawings made alike, so their objects have the same handles: a layer
// and a line in each.
struct DrawingAndCopy {
    AcDbObjectId line, layer;  // of the current drawing, made last
    // The order of these members matters. make() stores into line and layer, so they must be
    // declared before the databases, and the second call overwrites the ids of the first, leaving
    // those of current.
    std::unique_ptr<AcDbDatabase> copy = make();
    std::unique_ptr<AcDbDatabase> current = make();

    // Both calls take the same steps in the same order, which is what gives matching objects equal
    // handles. A step that depended on the call would break the pairing.
    std::unique_ptr<AcDbDatabase> make() {
        auto db = std::make_unique<AcDbDatabase>(true);
        AcDbLayerTable* layers = nullptr;
        db->getLayerTable(layers, AcDb::kForWrite);
        auto* record = new AcDbLayerTableRecord;
        record->setName("OTHER");
        layers->add(layer, record);
        record->close();
        layers->close();
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
        auto* l = new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(1000, 2, 0));
        if (space->appendAcDbEntity(line, l) == Acad::eOk) l->close();
        space->close();
        return db;
    }
    // Ids belong to one database, so the copy's line is found through the handle it shares with
    // the current one. It comes back open for write and the caller must close it; null when the
    // handle is not found.
    AcDbLine* copiedLine() {
        AcDbObjectId id;
        AcDbLine* l = nullptr;
        if (copy->getAcDbObjectId(id, false, line.handle()) == Acad::eOk) acdbOpenObject(l, id, AcDb::kForWrite);
        return l;
    }
};
}  // namespace

TEST(RixDrawingCompare, RealsMatchWithinARelativeTolerance) {
    struct Case {
        double endX;
        bool changed;
    };
    // The tolerance is pinned between two cases. At 1000, a factor of 1 + 5e-13 moves the end by
    // 5e-10 and must be ignored, while 1 + 5e-12 moves it by 5e-9 and must be reported.
    for (Case c : {Case{1000.0, false}, Case{1000.0 * (1 + 5e-13), false}, Case{1000.0 * (1 + 5e-12), true},
                   Case{1000.001, true}}) {
        SCOPED_TRACE(c.endX);
        DrawingAndCopy d;
        AcDbLine* l = d.copiedLine();
        ASSERT_TRUE(l);
        l->setEndPoint(AcGePoint3d(c.endX, 2, 0));
        // Closed before comparing, so the line is not still open for write when its data is read.
        l->close();
        RixDrawingDifferences diff = RixDrawingCompare::compare(d.current.get(), d.copy.get());
        ASSERT_EQ(diff.objects.size(), c.changed ? 1u : 0u);
        if (c.changed) {
            // Only the end point was set, so the start point and the rest must not be reported
            // along with it.
            EXPECT_EQ(diff.objects[0].fields.size(), 1u);
        }
    }
}

TEST(RixDrawingCompare, AReferenceToAnotherObjectIsShownAsSuch) {
    DrawingAndCopy d;
    AcDbObjectId otherLayer;
    // d.layer is an id of the current drawing; the copy's line needs the id of the same layer in
    // its own database.
    ASSERT_EQ(d.copy->getAcDbObjectId(otherLayer, false, d.layer.handle()), Acad::eOk);
    AcDbLine* l = d.copiedLine();
    ASSERT_TRUE(l);
    l->setLayer(otherLayer);
    l->close();
    RixDrawingDifferences diff = RixDrawingCompare::compare(d.current.get(), d.copy.get());
    ASSERT_EQ(diff.objects.size(), 1u);
    // Changing the layer must show as one field. The layer record itself is alike in both drawings
    // and must not appear as a changed object.
    ASSERT_EQ(diff.objects[0].fields.size(), 1u);
    const RixFieldChange& f = diff.objects[0].fields[0];
    EXPECT_EQ(f.kind, RixFieldChange::kReference);
    EXPECT_TRUE(diff.objects[0].changesReferences());
    // The reference is shown as the target's handle and class, not as a raw id, which would differ
    // between databases. The current drawing's handle serves here because both layers have the
    // same one.
    EXPECT_EQ(f.after, RixDrawingCompare::handleText(d.layer.handle().value()) + " (AcDbLayerTableRecord)");
}
