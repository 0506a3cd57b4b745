// The inspector window on a drawing of 1,000,000 lines, offscreen: the
// drawing's whole tree built into the window's tree control, the window
// opened (tree, panes and views), and selecting a line's node with the
// summary pane filled.
//   bench_inspector_window [entities] [runs]
// Prints the median and the spread of the runs.
#include <QApplication>
#include <algorithm>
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
#include "views/RixAcDbObjectUiHandler.h"
#include "handlers/RixClassHandlers.h"
#include "core/RixDwgProbix.h"
#include "core/RixDwgTree.h"
#include "core/RixResourceString.h"
#include "ui/controls/RixUiCtrlDwgTree.h"
#include "ui/RixUiDwgProbixFrame.h"
#include "ui/RixUiDwgProbixView.h"
#include "host/mfc/controls/CEdit.h"

namespace {

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Low and high are the fastest and slowest run, kept beside the median to show how far the runs
// scatter.
struct Spread {
    double median, low, high;
};

// Takes its own copy to sort, so the caller's values keep their order. The list must not be empty.
// An even count gives the upper of the two middle values: four runs yield the third smallest.
Spread spread(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

// A relative argv0 is resolved against the current directory, and the resource module is looked
// for beside the program.
void registerResources(const char* argv0) {
    const std::filesystem::path bin = std::filesystem::absolute(argv0).parent_path();
    AecResourceManager::instance().registerModule(resourceModuleName(), "RixProbix45Enu.dll", bin.c_str());
}

AcDbObjectIdArray buildLines(AcDbDatabase* db, long count) {
    AcDbObjectIdArray ids(0, 8);
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
    for (long i = 0; i < count; ++i) {
        const double x = static_cast<double>(i % 1000), y = static_cast<double>(i / 1000);
        auto* line = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 0.5, y + 0.5, 0));
        AcDbObjectId id;
        space->appendAcDbEntity(id, line);
        ids.append(id);
        // Once appended, the line belongs to the database, so it is closed here and not deleted.
        line->close();
    }
    space->close();
    return ids;
}

}  // namespace

// One drawing serves all three measurements. The tree control is timed first, by itself; then the
// window is opened repeatedly, and the last one opened is used for the selections.
int main(int argc, char** argv) {
    // Has to come before QApplication is constructed, which reads the variable to pick its
    // platform. A value already set is kept, so the run can also be put on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long entities = argc > 1 ? std::atol(argv[1]) : 1000000;
    // At least one run, even for 0 or text that is no number: spread() needs a value and the
    // selections need an open window.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::string settings = (std::filesystem::temp_directory_path() / "rix-bench-window.ini").string();
    // Settings left behind by an earlier run would otherwise carry over into this one. A missing
    // file is no error.
    std::filesystem::remove(settings);
    AecSettingsStore::setFilePath(settings.c_str());
    aecSetWarningSink([](const char* text) { std::fprintf(stderr, "warning: %s\n", text); });
    registerResources(argv[0]);
    RixDwgProbix* registry = RixDwgProbix::instance();
    rixRegisterClassHandlers(*registry);
    registry->addUiHandler(AcDbObject::desc(), new RixAcDbObjectUiHandler);
    RixUiDwgProbixFrame::serveRegistryHooks(true);

    auto owned = std::make_unique<AcDbDatabase>(true);
    // Taken before the move below, which leaves the unique_ptr empty.
    AcDbDatabase* db = owned.get();
    const AcDbObjectIdArray lines = buildLines(db, entities);
    AcApDocument* document = acDocManagerPtr()->addDocument(std::move(owned), "bench.dxf", false);
    acdbHostApplicationServices()->setWorkingDatabase(db);
    std::printf("drawing of %ld lines\n", entities);

    // The tree alone, into a tree control window of its own.
    {
        std::vector<double> times;
        int items = 0;
        for (int run = 0; run < runs; ++run) {
            // Each run gets a fresh parent and control, so no run starts with nodes from the one
            // before. Only addDocumentNode is timed, not the making and destroying of the windows.
            CWnd parent;
            parent.CreateEx(0, "RixWnd", "bench", WS_OVERLAPPED, 0, 0, 400, 600, nullptr, nullptr);
            auto tree = std::make_unique<RixUiCtrlDwgTree>();
            tree->Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 400, 600),
                         &parent, 181);
            const auto start = std::chrono::steady_clock::now();
            tree->addDocumentNode(document, true);
            times.push_back(seconds(start));
            items = static_cast<int>(tree->GetCount());
            // The child window goes before its parent, while the control object still exists to
            // destroy it.
            tree->DestroyWindow();
            tree.reset();
            parent.DestroyWindow();
        }
        const Spread s = spread(times);
        std::printf("tree control: %d nodes built in %.0f ms median (%.0f to %.0f ms, %d runs; target < 1500 ms)\n",
                    items, s.median * 1e3, s.low * 1e3, s.high * 1e3, runs);
    }

    // The whole window: tree, panes and their views.
    std::vector<double> opens;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        RixUiDwgProbixFrame* frame = RixUiDwgProbixFrame::createInstance();
        opens.push_back(seconds(start));
        if (!frame) {
            std::printf("the window could not be made\n");
            return 1;
        }
        // Closes every window but the last, outside the timed part. With 5 runs, the fifth stays
        // open for the selections below.
        if (run + 1 < runs) RixUiDwgProbixFrame::destroyInstance();
    }
    const Spread open = spread(opens);
    std::printf("window: opened with the whole tree in %.0f ms median (%.0f to %.0f ms)\n", open.median * 1e3,
                open.low * 1e3, open.high * 1e3);

    // Selecting line nodes spread over the drawing; the summary pane shows
    // each line's description.
    RixUiDwgProbixFrame* frame = RixUiDwgProbixFrame::instance();
    RixUiCtrlDwgTree* tree = frame->dwgProbixTreeControl();
    RixUiDwgProbixView* summary = frame->dwgProbixView(0);
    std::vector<double> selections;
    const int picks = 200;
    std::size_t textLength = 0;
    // With no lines the loop is skipped, which also keeps the remainder below from dividing by
    // zero.
    for (int i = 0; i < picks && !lines.isEmpty(); ++i) {
        // Steps 1,037,389 lines at a time, wrapping at the end: with 1,000,000 lines the picks are
        // 0, 37389, 74778 and so on, all different. With fewer than 200 lines some repeat.
        const AcDbObjectId id = lines[static_cast<int>((static_cast<long>(i) * 7919 * 131) % lines.length())];
        const auto start = std::chrono::steady_clock::now();
        tree->selectObject(id);
        selections.push_back(seconds(start));
        // Read after the time is taken, so fetching the text does not count towards the selection.
        if (summary && summary->displayWindow()) textLength += summary->displayWindow()->GetWindowText().size();
    }
    if (!selections.empty()) {
        // The first pick opens *Model_Space, which shows its children to the
        // control's view for the first time.
        std::printf("select: the first line's node in %.2f ms (opens *Model_Space: the view looks only at the rows in sight)\n",
                    selections.front() * 1e3);
        // The first pick is reported separately; left in, its one-time cost could pass for the
        // slowest ordinary selection. The median is then taken over 199 picks.
        selections.erase(selections.begin());
        const Spread s = spread(selections);
        std::printf("select: a line's node with the summary filled in %.2f ms median (%.2f to %.2f ms, %d picks, "
                    "%zu characters shown; target < 20 ms)\n",
                    s.median * 1e3, s.low * 1e3, s.high * 1e3, picks - 1, textLength);
    }

    // The window goes first, while the document and the registry it was opened on still exist. The
    // settings file goes last, so anything written to it during the shutdown is removed too.
    RixUiDwgProbixFrame::destroyInstance();
    RixUiDwgProbixFrame::serveRegistryHooks(false);
    acDocManagerPtr()->closeDocument(document);
    RixDwgProbix::deInit();
    std::filesystem::remove(settings);
    return 0;
}
