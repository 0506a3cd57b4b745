// A command that appends lines to a drawing, with no inspector and with the
// inspector window open, its object activity log in one pane and its tree
// following what the command added. The two kinds of run alternate, so the
// host's growing tables weigh on both alike. A run counts the command and
// the work it leaves to the event loop (the views' layout and repaint), in
// the thread's processor time (which a loaded machine distorts least) and
// in wall time. Prints the command's own time, the time with logging and
// the tree follow-up, what they add, and how long appending a line to a
// list of that many lines takes at the end.
//   bench_object_activity [lines] [runs]
// Prints medians and the spread of the runs.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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
#include "bench/support/BenchTiming.h"
#include "bench/support/inspector/BenchResources.h"

namespace {

// Wall time and the thread's processor time since it was made.
struct Clock {
    static double threadSeconds() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    double wallSince() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    }
    double cpuSince() const { return threadSeconds() - cpu; }

    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double cpu = threadSeconds();
};

// The times of the runs of one kind.
struct Runs {
    std::vector<double> cpu, wall, atEnd;
    void add(const Clock& clock, double commandEnd) {
        cpu.push_back(clock.cpuSince());
        wall.push_back(clock.wallSince());
        atEnd.push_back(commandEnd);
    }
};

void print(const char* what, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::printf("%s: %.1f ms median (%.1f to %.1f ms)\n", what, median(values) * 1e3, values.front() * 1e3,
                values.back() * 1e3);
}

// The command: its start and end as the host tells them, the lines
// appended to model space between. Returns the processor time of the
// command's end, where the reactors bring the tree up to date.
double appendCommand(AcDbDatabase* db, long count) {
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
    const Clock end;
    acedEditor->send([](AcEditorReactor* r) { r->commandEnded("BENCHLINES"); });
    return end.cpuSince();
}

// Runs what is waiting in the event loop: layouts, repaints.
void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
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
    registerInspectorResources(argv[0]);

    // The inspector as the module starts it: handlers, views, the tree
    // follow-up's reactors. The window is opened for each followed run.
    RixDwgProbix* registry = RixDwgProbix::instance();
    rixRegisterClassHandlers(*registry);
    registry->addUiHandler(AcDbObject::desc(), new RixAcDbObjectUiHandler);
    RixUiDwgProbixFrame::serveRegistryHooks(true);
    RixReactors::commandClosed = new RixAcEditorReactorCommandClosed;
    RixReactors::appendDelete = new RixDatabaseReactorAppendDelete;

    Runs plain, followed;
    std::vector<double> appends, relayouts;
    int listed = 0, nodes = 0;
    for (int run = 0; run < 2 * runs; ++run) {
        if (run % 2 == 0) {
            // The command's own time: no window, no log, no tree.
            AcApDocument* doc = newDrawing("plain.dxf");
            settle();
            const Clock clock;
            const double atEnd = appendCommand(doc->database(), count);
            settle();
            plain.add(clock, atEnd);
            acDocManagerPtr()->closeDocument(doc);
            continue;
        }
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
        settle();
        const int entriesBefore = frame->dwgProbixTreeControl()->entryCount();
        const Clock clock;
        const double atEnd = appendCommand(doc->database(), count);
        settle();
        followed.add(clock, atEnd);
        listed = list->GetCount();
        nodes = frame->dwgProbixTreeControl()->entryCount() - entriesBefore;

        // More lines at the end of a full list, then the view told of them.
        const Clock one;
        for (int i = 0; i < 1000; ++i) list->AddString("objectModified (doc = 'followed.dxf', object = AcDbLine)");
        appends.push_back(one.cpuSince() / 1000);
        const Clock told;
        settle();
        relayouts.push_back(told.cpuSince());

        RixUiDwgProbixFrame::destroyInstance();
        doc->database()->removeReactor(RixReactors::appendDelete);
        acDocManagerPtr()->closeDocument(doc);
    }

    std::printf("a command appending %ld lines, %d runs of each kind, in processor time:\n", count, runs);
    print("  alone", plain.cpu);
    std::printf("  with the object activity log (%d lines listed) and the tree following (%d nodes added):\n", listed,
                nodes);
    print("  followed", followed.cpu);
    print("    of which the command's end (the tree follow-up)", followed.atEnd);
    const double own = median(plain.cpu), with = median(followed.cpu);
    std::printf("  logging and the tree follow-up add %.2fx the command's own time (target at most 2x)\n",
                (with - own) / own);
    const double ownWall = median(plain.wall), withWall = median(followed.wall);
    std::printf("in wall time: alone %.1f ms, followed %.1f ms median: %.2fx added\n", ownWall * 1e3, withWall * 1e3,
                (withWall - ownWall) / ownWall);
    std::printf("appending a line to a list of %d lines: %.2f us median; the view told of 1,000 of them at once: "
                "%.2f ms median\n",
                listed, median(appends) * 1e6, median(relayouts) * 1e3);

    delete RixReactors::appendDelete;
    RixReactors::appendDelete = nullptr;
    delete RixReactors::commandClosed;
    RixReactors::commandClosed = nullptr;
    RixUiDwgProbixFrame::serveRegistryHooks(false);
    RixDwgProbix::deInit();
    return 0;
}
