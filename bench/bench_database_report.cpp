// The database report and the find-string filter on a drawing of 1,000,000
// lines:
//   bench_database_report [entities] [runs]
// Prints the median of the runs for the report over the whole drawing and
// for filtering the labels of the drawing's whole tree by a pattern, as
// the find-string picker does on every key.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/RixDesc.h"
#include "core/RixDwgProbix.h"
#include "core/RixDwgTree.h"
#include "core/RixDwgTreeNodes.h"
#include "core/RixResourceString.h"
#include "handlers/RixClassHandlers.h"
#include "host/aec/AecResourceManager.h"
#include "host/aec/AecSettingsStore.h"
#include "host/aec/AecWarning.h"
#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "tools/RixDatabaseTools.h"
#include "ui/RixStringFilter.h"
#include "bench/support/BenchTiming.h"
#include "bench/support/inspector/BenchResources.h"

namespace {

// Keeps every node's label, as the tree control would show it.
class LabelNodes : public RixDwgTreeNodes {
public:
    // The handle given out in item is the node's position in m_nodes counted from 1, so the first
    // node gets 1 and no node gets a null handle. The node is stored before the size is read;
    // node() takes the 1 off again.
    int insertNode(const char* label, const RixTreeInfo& info, void* parent, bool, void*& item) override {
        m_nodes.push_back({info, parent});
        labels.emplace_back(label ? label : "");
        item = reinterpret_cast<void*>(m_nodes.size());
        return kInserted;
    }
    RixTreeInfo nodeInfo(void* item) const override { return node(item).info; }
    void* parentNode(void* item) const override { return node(item).parent; }
    // Grows in step with m_nodes: the label of handle n is labels[n - 1]. A null label is kept as
    // an empty string so that the positions still agree.
    std::vector<std::string> labels;

private:
    struct Node {
        RixTreeInfo info;
        void* parent;
    };
    // Expects a handle that insertNode gave out; there is no range check, and null would not map
    // to an entry.
    const Node& node(void* item) const { return m_nodes[reinterpret_cast<std::size_t>(item) - 1]; }
    // Handles are positions and not addresses because push_back may move the nodes when the vector
    // grows.
    std::vector<Node> m_nodes;
};

}  // namespace

int main(int argc, char** argv) {
    const long entities = argc > 1 ? std::atol(argv[1]) : 1000000;
    // At least one run, also when the argument is 0 or not a number.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::string settings = (std::filesystem::temp_directory_path() / "rix-bench-report.ini").string();
    AecSettingsStore::setFilePath(settings.c_str());
    aecSetWarningSink([](const char* text) { std::fprintf(stderr, "warning: %s\n", text); });
    registerInspectorResources(argv[0]);
    rixRegisterClassHandlers(*RixDwgProbix::instance());

    // The build time runs until the document has been added, not just until the last line is
    // appended.
    const auto build = std::chrono::steady_clock::now();
    auto owned = std::make_unique<AcDbDatabase>(true);
    // Taken before the move into addDocument empties owned; the report below still needs it.
    AcDbDatabase* db = owned.get();
    {
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
        for (long i = 0; i < entities; ++i) {
            // A grid 1000 lines wide: i = 2345 starts at x = 345, y = 2. Each line spans half a
            // cell, so none reaches its neighbour.
            const double x = static_cast<double>(i % 1000), y = static_cast<double>(i / 1000);
            auto* line = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 0.5, y + 0.5, 0));
            space->appendAcDbEntity(line);
            line->close();
        }
        space->close();
    }
    AcApDocument* document = acDocManagerPtr()->addDocument(std::move(owned), "bench.dxf", false);
    std::printf("drawing of %ld lines built in %.2f s\n", entities, seconds(build));

    int lines = 0;
    const double report = medianSeconds(runs, [&] {
        // Made anew in each run, so the count is that of one report and not a running total.
        RixDatabaseTools tools;
        RixDesc desc;
        tools.report(db, desc);
        lines = desc.count();
    });
    std::printf("report: %ld entities, %d lines, median of %d runs %.3f s (target < 1 s)\n", entities, lines, runs,
                report);

    // Declared outside the block below, so the labels outlive the tree that filled them.
    LabelNodes nodes;
    {
        RixDwgTree tree(&nodes);
        RixTreeInfo info(RixTreeInfo::kDocument, document);
        tree.addItem("bench.dxf", info, nullptr, nullptr);
        tree.expandAll(false);
    }
    RixStringFilter filter;
    for (const std::string& label : nodes.labels) filter.addCandidate(label.c_str());
    for (const char* pattern : {"*LINE", "acdbl", "*layer", "*no such label"}) {
        std::size_t matches = 0;
        const double time = medianSeconds(runs, [&] {
            // Setting the pattern is part of the timed work, along with the filtering.
            filter.setPattern(pattern);
            matches = filter.filter().size();
        });
        std::printf("find string \"%s\": %zu tree labels, %zu matches, median of %d runs %.3f s (target < 0.2 s)\n",
                    pattern, nodes.labels.size(), matches, runs, time);
    }

    acDocManagerPtr()->closeDocument(document);
    RixDwgProbix::deInit();
    std::filesystem::remove(settings);
    return 0;
}
