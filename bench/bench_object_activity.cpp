// A command that appends lines to a drawing, first with no inspector, then
// with the inspector window open, its object activity log in one pane and
// its tree following what the command added. Prints the command's own time,
// the time with logging and the tree follow-up, and what they add, and how
// long appending a line to a list of that many lines takes at the end.
//   bench_object_activity [lines] [runs]
// Prints medians and the spread of the runs.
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
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/aec/AecResourceManager.h"
#include "host/aec/AecSettingsStore.h"
#include "host/aec/AecWarning.h"
#include "core/RixDwgProbix.h"
#include "core/RixResourceString.h"
#include "handlers/RixClassHandlers.h"
#include "ui/RixUiDwgProbixFrame.h"
#include "ui/RixUiDwgProbixView.h"
#include "ui/controls/RixUiCrtlHListBox.h"
#include "ui/controls/RixUiCtrlDwgTree.h"
#include "views/RixAcDbObjectUiHandler.h"
#include "views/RixAcEditorReactorCommandClosed.h"
#include "views/RixDatabaseReactorAppendDelete.h"
#include "views/RixReactors.h"
#include "views/RixTreeFollowUp.h"

namespace {

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

struct Spread {
    double median, low, high;
};

Spread spread(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

// The command: its start and end as the host tells them, the lines
// appended to model space between.
void appendCommand(AcDbDatabase* db, long count) {
    acedEditor->send([](AcEditorReactor* r) { r->commandWillStart("BENCHLINES"); });
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
    for (long i = 0; i < count; ++i) {
        const double x = static_cast<double>(i % 1000), y = static_cast<double>(i / 1000);
        auto* line = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 0.5, y + 0.5, 0));
        AcDbObjectId id;
        space->appendAcDbEntity(id, line);
        line->close();
    }
    space->close();
    acedEditor->send([](AcEditorReactor* r) { r->commandEnded("BENCHLINES"); });
}

AcApDocument* newDrawing(const char* name) {
    AcApDocument* doc = acDocManagerPtr()->addDocument(std::make_unique<AcDbDatabase>(true), name, false);
    acDocManagerPtr()->setCurDocument(doc);
    acdbHostApplicationServices()->setWorkingDatabase(doc->database());
    return doc;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long count = argc > 1 ? std::atol(argv[1]) : 100000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::string settings = (std::filesystem::temp_directory_path() / "rix-bench-activity.ini").string();
    std::filesystem::remove(settings);
    AecSettingsStore::setFilePath(settings.c_str());
    aecSetWarningSink([](const char* text) { std::fprintf(stderr, "warning: %s\n", text); });
    const std::filesystem::path bin = std::filesystem::absolute(argv[0]).parent_path();
    AecResourceManager::instance().registerModule(resourceModuleName(), "RixProbix45Enu.dll", bin.c_str());

    // The command's own time: no inspector at all.
    std::vector<double> plain;
    for (int run = 0; run < runs; ++run) {
        AcApDocument* doc = newDrawing("plain.dxf");
        const auto start = std::chrono::steady_clock::now();
        appendCommand(doc->database(), count);
        plain.push_back(seconds(start));
        acDocManagerPtr()->closeDocument(doc);
    }

    // The inspector as the module starts it: handlers, views, the tree
    // follow-up's reactors, the window with the object activity log.
    RixDwgProbix* registry = RixDwgProbix::instance();
    rixRegisterClassHandlers(*registry);
    registry->addUiHandler(AcDbObject::desc(), new RixAcDbObjectUiHandler);
    RixUiDwgProbixFrame::serveRegistryHooks(true);
    RixReactors::commandClosed = new RixAcEditorReactorCommandClosed;
    RixReactors::appendDelete = new RixDatabaseReactorAppendDelete;

    std::vector<double> followed, appends;
    int listed = 0, nodes = 0;
    for (int run = 0; run < runs; ++run) {
        AcApDocument* doc = newDrawing("followed.dxf");
        doc->database()->addReactor(RixReactors::appendDelete);
        RixUiDwgProbixFrame* frame = RixUiDwgProbixFrame::createInstance();
        RixUiDwgProbixView* pane = frame ? frame->dwgProbixView(0) : nullptr;
        if (!pane) {
            std::printf("the window could not be made\n");
            return 1;
        }
        pane->setCurrentViewName(rixResourceString(RixString::kObjectActivityView));
        auto* list = dynamic_cast<RixUiCrtlHListBox*>(pane->displayWindow());
        if (!list) {
            std::printf("the object activity pane has no list\n");
            return 1;
        }
        const int entriesBefore = frame->dwgProbixTreeControl()->entryCount();
        const auto start = std::chrono::steady_clock::now();
        appendCommand(doc->database(), count);
        followed.push_back(seconds(start));
        listed = list->GetCount();
        nodes = frame->dwgProbixTreeControl()->entryCount() - entriesBefore;

        // One more line at the end of a full list.
        const auto one = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i) list->AddString("objectModified (doc = 'followed.dxf', object = AcDbLine)");
        appends.push_back(seconds(one) / 1000);

        RixUiDwgProbixFrame::destroyInstance();
        doc->database()->removeReactor(RixReactors::appendDelete);
        acDocManagerPtr()->closeDocument(doc);
    }

    const Spread own = spread(plain), with = spread(followed), append = spread(appends);
    std::printf("command appending %ld lines: %.0f ms median (%.0f to %.0f ms, %d runs)\n", count, own.median * 1e3,
                own.low * 1e3, own.high * 1e3, runs);
    std::printf("with the object activity log (%d lines listed) and the tree following (%d nodes added): "
                "%.0f ms median (%.0f to %.0f ms)\n",
                listed, nodes, with.median * 1e3, with.low * 1e3, with.high * 1e3);
    std::printf("logging and tree follow-up add %.2fx the command's own time (target at most 2x)\n",
                (with.median - own.median) / own.median);
    std::printf("appending a line to a list of %d lines: %.2f us median\n", listed, append.median * 1e6);

    delete RixReactors::appendDelete;
    RixReactors::appendDelete = nullptr;
    delete RixReactors::commandClosed;
    RixReactors::commandClosed = nullptr;
    RixUiDwgProbixFrame::serveRegistryHooks(false);
    RixDwgProbix::deInit();
    return 0;
}
