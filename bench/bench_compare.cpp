// The drawing compare and the effective-properties view on large drawings:
//   bench_compare [entities] [edits] [nested] [runs]
// Two drawings of `entities` lines (1,000,000) built alike, so their handles
// match, the second then differing in `edits` objects (1,000: a third moved,
// a third erased, a third added); prints the median time of the compare and
// the memory it takes beside the two drawings. Then an insert of a block of
// `nested` entities (100,000) in nested inserts, ByBlock, ByLayer and on
// layer "0": the median time for its effective-properties lines and a list
// box filled with them, as the view shows them. No peer has either: ezdxf
// compares no drawings and resolves no effective properties.
#include <QApplication>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchTiming.h"
#include "bench/support/inspector/BenchResources.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/mfc/windows/CWnd.h"
#include "tools/RixDrawingCompare.h"
#include "ui/controls/RixUiCrtlHListBox.h"
#include "views/RixAcDbObjectViewEffectiveProperties.h"

namespace {
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// Medians of the wall time and of the processor time of the runs: on a
// busy machine the second says what the work itself takes.
struct Medians {
    double wall, cpu;
};
template <class Run>
Medians median(int runs, Run run) {
    std::vector<double> wall, cpu;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = cpuSeconds();
        run();
        cpu.push_back(cpuSeconds() - cpuStart);
        wall.push_back(seconds(start));
    }
    return {::median(wall), ::median(cpu)};
}

// Resident and peak resident memory of the process, in MB.
double statusMegabytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + std::strlen(key)) / 1024.0;
    return 0.0;
}
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::unique_ptr<AcDbDatabase> lines(int count) {
    auto db = std::make_unique<AcDbDatabase>(true);
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < count; ++i) {
        AcDbObjectId id;
        auto* line = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0));
        if (space->appendAcDbEntity(id, line) == Acad::eOk) line->close();
    }
    space->close();
    return db;
}

void edit(AcDbDatabase& db, int entities, int edits) {
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
    const std::vector<AcDbObjectId> ids = space->entityIds();
    const int step = std::max(1, entities / std::max(1, edits));
    for (int e = 0; e < edits; ++e) {
        const AcDbObjectId id = ids[static_cast<std::size_t>(e) * step % ids.size()];
        AcDbLine* line = nullptr;
        if (e % 3 == 2) {
            AcDbObjectId added;
            auto* fresh = new AcDbLine(AcGePoint3d(e, 5, 0), AcGePoint3d(e, 6, 0));
            if (space->appendAcDbEntity(added, fresh) == Acad::eOk) fresh->close();
        } else if (acdbOpenObject(line, id, AcDb::kForWrite) == Acad::eOk) {
            if (e % 3 == 0) line->setEndPoint(AcGePoint3d(e, 2, 0));
            else line->erase();
            line->close();
        }
    }
    space->close();
}

AcDbObjectId addLayer(AcDbDatabase& db, const char* name, int color) {
    AcDbLayerTable* table = nullptr;
    db.getLayerTable(table, AcDb::kForWrite);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(name);
    AcCmColor c;
    c.setColorIndex(static_cast<std::int16_t>(color));
    layer->setColor(c);
    AcDbObjectId id;
    if (table->add(id, layer) == Acad::eOk) layer->close();
    table->close();
    return id;
}

AcDbObjectId addBlock(AcDbDatabase& db, const char* name) {
    AcDbBlockTable* table = nullptr;
    db.getBlockTable(table, AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(name);
    AcDbObjectId id;
    if (table->add(id, block) == Acad::eOk) block->close();
    table->close();
    return id;
}

void append(AcDbObjectId block, AcDbEntity* entity) {
    AcDbBlockTableRecord* record = nullptr;
    acdbOpenObject(record, block, AcDb::kForWrite);
    AcDbObjectId id;
    if (record->appendAcDbEntity(id, entity) == Acad::eOk) entity->close();
    record->close();
}

// An insert of OUTER (colour 5 on layer L) holding INNER by block, which
// holds `nested` lines by block, by layer and on layers "0" and M.
AcDbObjectId nestedInsert(AcDbDatabase& db, int nested) {
    const AcDbObjectId layerL = addLayer(db, "L", 3), layerM = addLayer(db, "M", 6);
    AcDbLayerTable* layers = nullptr;
    db.getLayerTable(layers, AcDb::kForRead);
    AcDbObjectId layerZero;
    layers->getAt("0", layerZero);
    layers->close();
    const AcDbObjectId inner = addBlock(db, "INNER"), outer = addBlock(db, "OUTER");
    AcDbBlockTableRecord* record = nullptr;
    acdbOpenObject(record, inner, AcDb::kForWrite);
    for (int i = 0; i < nested - 1; ++i) {
        auto* line = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0));
        line->setColorIndex(i % 3 == 0 ? 0 : 256);
        line->setLayer(i % 2 ? layerM : layerZero);
        AcDbObjectId id;
        if (record->appendAcDbEntity(id, line) == Acad::eOk) line->close();
    }
    record->close();
    auto* in = new AcDbBlockReference(AcGePoint3d(), inner);
    in->setColorIndex(0);
    in->setLayer(layerZero);
    append(outer, in);
    auto* out = new AcDbBlockReference(AcGePoint3d(), outer);
    out->setColorIndex(5);
    out->setLayer(layerL);
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    if (space->appendAcDbEntity(id, out) == Acad::eOk) out->close();
    space->close();
    return id;
}
}  // namespace

int main(int argc, char** argv) {
    const int entities = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int edits = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int nested = argc > 3 ? std::atoi(argv[3]) : 100000;
    const int runs = argc > 4 ? std::atoi(argv[4]) : 5;

    const double before = statusMegabytes("VmRSS:");
    auto current = lines(entities);
    auto other = lines(entities);
    edit(*other, entities, edits);
    const double drawings = statusMegabytes("VmRSS:") - before;

    std::size_t found = 0;
    double peakExtra = 0.0;
    const Medians compare = median(runs, [&] {
        const double resident = statusMegabytes("VmRSS:");
        resetPeak();
        RixDrawingDifferences d = RixDrawingCompare::compare(current.get(), other.get());
        found = d.objects.size();
        peakExtra = std::max(peakExtra, statusMegabytes("VmHWM:") - resident);
    });
    std::printf("compare of two %d-entity drawings differing in %d objects: median %.3f s (processor %.3f s) over "
                "%d runs, %zu differences found\n",
                entities, edits, compare.wall, compare.cpu, runs, found);
    std::printf("memory: the two drawings %.0f MB, the compare's peak beyond them %.0f MB: %.2fx the drawings\n",
                drawings, peakExtra, (drawings + peakExtra) / drawings);
    std::printf("peer: none (ezdxf has no drawing compare)\n");
    current.reset();
    other.reset();

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerInspectorResources(argv[0]);
    AcDbDatabase db(true);
    const AcDbObjectId insert = nestedInsert(db, nested);
    AcDbEntity* entity = nullptr;
    acdbOpenObject(entity, insert, AcDb::kForRead);
    CWnd frame;
    frame.CreateEx(0, "RixWnd", "pane", WS_OVERLAPPEDWINDOW, 0, 0, 500, 400, nullptr, nullptr);
    RixAcDbObjectViewEffectiveProperties view;
    CWnd* list = view.createWndDisplay("", &frame, 1);
    std::size_t shown = 0;
    const Medians resolve = median(runs, [&] {
        view.updateView(entity, "", list);
        shown = static_cast<std::size_t>(static_cast<RixUiCrtlHListBox*>(list)->GetCount());
    });
    entity->close();
    std::printf("effective properties of an insert with %d nested entities: median %.1f ms (processor %.1f ms) over "
                "%d runs (%zu lines shown)\n",
                nested, resolve.wall * 1000.0, resolve.cpu * 1000.0, runs, shown);
    std::printf("peer: none (ezdxf resolves no effective properties)\n");
    delete list;
    return 0;
}
