// The inspector's two hot paths on a drawing of 1,000,000 lines: expanding
// the whole tree below its document node, and describing every entity.
//   bench_inspector [entities]
// Prints nodes per second and objects per second, and how long one printf
// of a real takes here, to tell a slow machine from slow code.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/aec/AecResourceManager.h"
#include "host/aec/AecSettingsStore.h"
#include "host/aec/AecWarning.h"
#include "handlers/RixClassHandlers.h"
#include "core/RixDesc.h"
#include "core/RixDwgProbix.h"
#include "core/RixDwgTree.h"
#include "core/RixDwgTreeNodes.h"
#include "core/RixResourceString.h"
#include "bench/support/inspector/BenchResources.h"

namespace {

// Keeps what the expansion asks of the control (info and parent per node),
// inserts without looking for duplicates, and counts.
class CountingNodes : public RixDwgTreeNodes {
public:
    int insertNode(const char*, const RixTreeInfo& info, void* parent, bool, void*& item) override {
        m_nodes.push_back({info, parent});
        item = reinterpret_cast<void*>(m_nodes.size());
        return kInserted;
    }
    RixTreeInfo nodeInfo(void* item) const override { return node(item).info; }
    void* parentNode(void* item) const override { return node(item).parent; }
    std::size_t count() const { return m_nodes.size(); }

private:
    struct Node {
        RixTreeInfo info;
        void* parent;
    };
    const Node& node(void* item) const { return m_nodes[reinterpret_cast<std::size_t>(item) - 1]; }
    std::vector<Node> m_nodes;
};

// Wall-clock time and this thread's processor time since construction;
// on a busy machine the processor time is the steadier figure.
class Stopwatch {
public:
    Stopwatch() : m_wall(std::chrono::steady_clock::now()), m_cpu(cpuNow()) {}
    double wall() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wall).count(); }
    double cpu() const { return cpuNow() - m_cpu; }

private:
    static double cpuNow() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    std::chrono::steady_clock::time_point m_wall;
    double m_cpu;
};

void report(const char* what, std::size_t count, const char* unit, double target, const Stopwatch& watch) {
    const double wall = watch.wall(), cpu = watch.cpu();
    std::printf("%s: %zu %s in %.3f s (%.3f s processor) = %.2f M %s/s, %.2f M/s by processor time "
                "(target >= %g M/s)\n",
                what, count, unit, wall, cpu, static_cast<double>(count) / wall / 1e6, unit,
                static_cast<double>(count) / cpu / 1e6, target);
}

}  // namespace

int main(int argc, char** argv) {
    const long entities = argc > 1 ? std::atol(argv[1]) : 1000000;
    const std::string settings = (std::filesystem::temp_directory_path() / "rix-bench-inspector.ini").string();
    AecSettingsStore::setFilePath(settings.c_str());
    aecSetWarningSink([](const char* text) { std::fprintf(stderr, "warning: %s\n", text); });
    registerInspectorResources(argv[0]);
    rixRegisterClassHandlers(*RixDwgProbix::instance());

    Stopwatch build;
    auto owned = std::make_unique<AcDbDatabase>(true);
    AcDbDatabase* db = owned.get();
    {
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
        for (long i = 0; i < entities; ++i) {
            const double x = static_cast<double>(i % 1000), y = static_cast<double>(i / 1000);
            auto* line = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 0.5, y + 0.5, 0));
            space->appendAcDbEntity(line);
            line->close();
        }
        space->close();
    }
    AcApDocument* document = acDocManagerPtr()->addDocument(std::move(owned), "bench.dxf", false);
    std::printf("drawing of %ld lines built in %.2f s\n", entities, build.wall());

    // The whole tree below the document node.
    {
        CountingNodes nodes;
        RixDwgTree tree(&nodes);
        Stopwatch watch;
        RixTreeInfo info(RixTreeInfo::kDocument, document);
        tree.addItem("bench.dxf", info, nullptr, nullptr);
        tree.expandAll(false);
        report("tree", nodes.count(), "nodes", 2, watch);
    }

    // The description of every entity, as the summary view asks for it.
    {
        std::vector<AcDbObjectId> ids;
        {
            AcDbBlockTableRecord* space = nullptr;
            acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead);
            ids = space->entityIds();
            space->close();
        }
        RixDesc desc;
        std::size_t lines = 0;
        Stopwatch watch;
        for (AcDbObjectId id : ids) {
            AcDbObject* object = nullptr;
            if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
            desc.reset();
            RixDwgProbix::instance()->summaryInfo(object, desc);
            lines += static_cast<std::size_t>(desc.count());
            object->close();
        }
        report("summary", ids.size(), "objects", 1, watch);
        std::printf("summary: %zu description lines\n", lines);
    }

    // How fast this machine is at the moment: the same printf call the
    // figures above would need about a dozen times per entity.
    {
        char text[64];
        double value = 1.0;
        std::size_t length = 0;
        Stopwatch watch;
        for (int i = 0; i < 1000000; ++i) {
            value += 1e-7;
            length += static_cast<std::size_t>(std::snprintf(text, sizeof text, "%12.8lg", value));
        }
        std::printf("machine: snprintf(\"%%12.8lg\") takes %.0f ns (%.0f ns processor; %zu bytes)\n",
                    watch.wall() * 1e3, watch.cpu() * 1e3, length);
    }

    acDocManagerPtr()->closeDocument(document);
    RixDwgProbix::deInit();
    std::filesystem::remove(settings);
    return 0;
}
