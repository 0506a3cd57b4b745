// The inspector's two hot paths on a drawing of 1,000,000 lines: expanding
// the whole tree below its document node, and describing every entity.
//   bench_inspector [entities]
// Prints nodes per second and objects per second.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AcApDocManager.h"
#include "AcApDocument.h"
#include "AcDbBlockTableRecord.h"
#include "AcDbDatabase.h"
#include "AcDbLine.h"
#include "AecResourceManager.h"
#include "AecSettingsStore.h"
#include "AecWarning.h"
#include "RixClassHandlers.h"
#include "RixDesc.h"
#include "RixDwgProbix.h"
#include "RixDwgTree.h"
#include "RixDwgTreeNodes.h"
#include "RixResourceString.h"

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

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The module's English strings when they are built beside this program,
// else the test resources.
void registerResources(const char* argv0) {
    const std::filesystem::path bin = std::filesystem::absolute(argv0).parent_path();
    const std::filesystem::path tests = bin.parent_path() / "tests" / "inspector" / "resources";
    if (std::filesystem::exists(bin / "RixProbix45Enu.dll"))
        AecResourceManager::instance().registerModule(resourceModuleName(), "RixProbix45Enu.dll", bin.c_str());
    else
        AecResourceManager::instance().registerModule(resourceModuleName(), "RixProbix45TestEnu.dll", tests.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const long entities = argc > 1 ? std::atol(argv[1]) : 1000000;
    const std::string settings = (std::filesystem::temp_directory_path() / "rix-bench-inspector.ini").string();
    AecSettingsStore::setFilePath(settings.c_str());
    aecSetWarningSink([](const char* text) { std::fprintf(stderr, "warning: %s\n", text); });
    registerResources(argv[0]);
    rixRegisterClassHandlers(*RixDwgProbix::instance());

    auto start = std::chrono::steady_clock::now();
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
    std::printf("drawing of %ld lines built in %.2f s\n", entities, seconds(start));

    // The whole tree below the document node.
    {
        CountingNodes nodes;
        RixDwgTree tree(&nodes);
        start = std::chrono::steady_clock::now();
        RixTreeInfo info(RixTreeInfo::kDocument, document);
        tree.addItem("bench.dxf", info, nullptr, nullptr);
        tree.expandAll(false);
        const double s = seconds(start);
        std::printf("tree: %zu nodes in %.3f s = %.2f M nodes/s (target >= 2 M nodes/s)\n", nodes.count(), s,
                    static_cast<double>(nodes.count()) / s / 1e6);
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
        start = std::chrono::steady_clock::now();
        for (AcDbObjectId id : ids) {
            AcDbObject* object = nullptr;
            if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
            desc.reset();
            RixDwgProbix::instance()->summaryInfo(object, desc);
            lines += static_cast<std::size_t>(desc.count());
            object->close();
        }
        const double s = seconds(start);
        std::printf("summary: %zu objects (%zu lines) in %.3f s = %.2f M objects/s (target >= 1 M objects/s)\n",
                    ids.size(), lines, s, static_cast<double>(ids.size()) / s / 1e6);
    }

    acDocManagerPtr()->closeDocument(document);
    RixDwgProbix::deInit();
    std::filesystem::remove(settings);
    return 0;
}
