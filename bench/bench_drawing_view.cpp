// Redraws a drawing of 1,000,000 lines in the host's drawing view offscreen:
// seen whole (zoomed to its extents) and zoomed in to 1 % of its area and to
// 1 % of its width, reporting milliseconds per frame; also the time to make
// the drawing and to draw every entity into the view's cache once. Then the
// same with fills and linetypes at work: every tenth cell a filled SOLID,
// the lines on a dashed linetype and shown with their lineweights.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <random>

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbSolid.h"
#include "host/db/tables/AcDbLinetypeTable.h"
#include "host/db/tables/AcDbLinetypeTableRecord.h"
#include "host/app/window/HostDrawingCache.h"
#include "host/app/window/HostDrawingView.h"

namespace {
constexpr int kSide = 1000;  // kSide x kSide cells, one line each
constexpr int kFrames = 10;

double milliseconds(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// A linetype of dashes half a cell long with gaps of a quarter.
AcDbObjectId dashedLinetype(AcDbDatabase& db) {
    AcDbLinetypeTable* table = nullptr;
    AcDbObjectId id;
    if (db.getSymbolTable(table, AcDb::kForWrite) != Acad::eOk) return id;
    auto* record = new AcDbLinetypeTableRecord();
    record->setName("BENCHDASH");
    record->setNumDashes(2);
    record->setDashLengthAt(0, 0.5);
    record->setDashLengthAt(1, -0.25);
    record->setPatternLength(0.75);
    if (table->add(id, record) == Acad::eOk) record->close();
    else delete record;
    table->close();
    return id;
}

// Lines in random directions, 0.3 to 3 cells long, in the first seven
// colours; dressed, every tenth cell holds a SOLID instead and the lines
// are dashed and 0.5 mm wide.
void fill(AcDbDatabase& db, bool dressed) {
    AcDbObjectId dashed = dressed ? dashedLinetype(db) : AcDbObjectId();
    if (dressed) db.setLwdisplay(true);
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return;
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> angle(0, 2 * M_PI), length(0.3, 3.0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            double a = angle(rng), l = length(rng);
            AcDbEntity* entity = nullptr;
            if (dressed && (x + y * kSide) % 10 == 0) {
                entity = new AcDbSolid(AcGePoint3d(x, y, 0), AcGePoint3d(x + 0.8, y, 0), AcGePoint3d(x, y + 0.8, 0),
                                       AcGePoint3d(x + 0.8, y + 0.8, 0));
            } else {
                entity = new AcDbLine(AcGePoint3d(x + 0.5, y + 0.5, 0),
                                      AcGePoint3d(x + 0.5 + l * std::cos(a), y + 0.5 + l * std::sin(a), 0));
            }
            entity->setDatabaseDefaults(&db);
            entity->setColorIndex(static_cast<Adesk::UInt16>(1 + (x + y) % 7));
            if (dressed && !dashed.isNull()) {
                entity->setLinetype(dashed);
                entity->setLineWeight(AcDb::kLnWt050);
            }
            if (space->appendAcDbEntity(entity) == Acad::eOk) entity->close();
            else delete entity;
        }
    space->close();
}

double perFrame(HostDrawingView& view, QImage& image) {
    view.render(image);  // warm
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kFrames; ++i) view.render(image);
    return milliseconds(t) / kFrames;
}

void measure(bool dressed) {
    QElapsedTimer t;
    t.start();
    AcDbDatabase db(true, true);
    fill(db, dressed);
    double make = milliseconds(t);

    HostDrawingView view(&db);
    view.resize(1600, 1000);
    t.restart();
    view.cache().refresh();
    double cache = milliseconds(t);
    std::printf("drawing: %zu entities, %zu lines, %zu fills; made in %.0f ms, drawn into the view's cache in %.0f ms\n",
                view.cache().entityCount(), view.cache().lineCount(), view.cache().fillCount(), make, cache);

    QImage image;
    view.zoomExtents();
    std::printf("full extents (1600 x 1000 pixels): %.1f ms per frame (target <= 100)\n", perFrame(view, image));

    HostBox e = view.cache().extents();
    double cx = (e.minX + e.maxX) / 2, cy = (e.minY + e.maxY) / 2;
    double w = e.width() / 10, h = e.height() / 10;
    view.zoomTo(HostBox(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2));
    std::printf("zoomed to 1 %% of the area: %.2f ms per frame (target <= 10)\n", perFrame(view, image));
    w = e.width() / 100;
    h = e.height() / 100;
    view.zoomTo(HostBox(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2));
    std::printf("zoomed to 1 %% of the width: %.2f ms per frame\n", perFrame(view, image));

    t.restart();
    int picked = 0;
    for (int i = 0; i < 1000; ++i) picked += !view.entityAt(QPoint(i % 1600, (i * 7) % 1000)).isNull();
    std::printf("picking at 1 %% of the width: %.3f ms per click (%d of 1000 clicks hit)\n", milliseconds(t) / 1000,
                picked);
}
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    for (bool dressed : {false, true}) {
        std::printf("%s\n", dressed ? "with fills, dashed linetypes and lineweights:" : "plain lines:");
        measure(dressed);
    }
    return 0;
}
