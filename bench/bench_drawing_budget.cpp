// The drawings that have no end to what they draw, in the host's drawing
// view offscreen with its default budget: forty levels of blocks each
// inserting the next twice (2^40 lines), one MINSERT of 32767 x 32767
// copies, one TEXT of 50 MB. For each: the load, the first draw into the
// view's cache (stopped at the budget), and the redraw per frame seen whole
// and zoomed in to 1 % of the width (medians of 7 frames), beside the same
// cached lines rasterized one by one, unmerged, in the same run.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchTiming.h"
#include "host/app/window/HostDrawingCache.h"
#include "host/app/window/HostDrawingView.h"
#include "host/app/window/HostLineRasterizer.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/dxf/DxfFile.h"

namespace {
constexpr int kFrames = 7;
constexpr int kWidth = 1600, kHeight = 1000;

std::string pair(int code, const std::string& value) { return std::to_string(code) + "\n" + value + "\n"; }

std::string insert(const std::string& block, int columns = 1, int rows = 1) {
    std::string s = pair(0, "INSERT") + pair(8, "0") + pair(2, block) + pair(10, "0") + pair(20, "0") + pair(30, "0");
    if (columns > 1 || rows > 1)
        s += pair(70, std::to_string(columns)) + pair(71, std::to_string(rows)) + pair(44, "1") + pair(45, "1");
    return s;
}

std::string line() { return pair(0, "LINE") + pair(8, "0") + pair(10, "0") + pair(20, "0") + pair(11, "1") + pair(21, "1"); }

std::string drawing(const std::string& blocks, const std::string& entities) {
    return pair(0, "SECTION") + pair(2, "BLOCKS") + blocks + pair(0, "ENDSEC") + pair(0, "SECTION") +
           pair(2, "ENTITIES") + entities + pair(0, "ENDSEC") + pair(0, "EOF");
}

std::string block(const std::string& name, const std::string& content) {
    return pair(0, "BLOCK") + pair(8, "0") + pair(2, name) + pair(70, "0") + pair(10, "0") + pair(20, "0") +
           pair(30, "0") + content + pair(0, "ENDBLK") + pair(8, "0");
}

std::string nestedBlocks() {
    std::string blocks;
    for (int level = 0; level < 40; ++level) {
        const std::string next = "B" + std::to_string(level + 1);
        blocks += block("B" + std::to_string(level), level < 39 ? insert(next) + insert(next) : line());
    }
    return drawing(blocks, insert("B0"));
}

std::string minsert() { return drawing(block("CELL", line()), insert("CELL", 32767, 32767)); }

std::string hugeText() {
    return drawing("", pair(0, "TEXT") + pair(8, "0") + pair(10, "0") + pair(20, "0") + pair(40, "1") +
                           pair(1, std::string(50'000'000, 'W')));
}

double milliseconds(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// Milliseconds per frame, after a first frame that makes the merged lines of this zoom.
double perFrame(const std::function<void()>& frame) {
    frame();
    return medianSeconds(kFrames, frame) * 1e3;
}

// The cached lines as the view would draw them without merging.
void rasterizeUnmerged(HostDrawingView& view, QImage& image) {
    image.fill(0);
    HostLineRasterizer raster(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                              static_cast<int>(image.bytesPerLine() / 4));
    double x0, y0, x1, y1;
    view.toWorld(QPointF(0, 0), x0, y0);
    view.toWorld(QPointF(1, 0), x1, y1);
    const double s = 1.0 / (x1 - x0), ox = -x0 * s, oy = y0 * s;
    for (const HostDrawingCache::Entity& e : view.cache().entities())
        for (const HostViewLine& l : e.lines) {
            const double ax = ox + l.x1 * s, ay = oy - l.y1 * s, bx = ox + l.x2 * s, by = oy - l.y2 * s;
            if (std::fabs(bx - ax) < 1.0 && std::fabs(by - ay) < 1.0) raster.point(ax, ay, 0xFF000000u | l.rgb);
            else raster.line(ax, ay, bx, by, 0xFF000000u | l.rgb);
        }
}

void measure(const char* what, const std::string& dxf) {
    QElapsedTimer t;
    t.start();
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db = dxfReadMemory(dxf, "budget.dxf", report);
    const double load = milliseconds(t);
    if (!db) {
        std::printf("%s: not loaded: %s\n", what, report.error.c_str());
        return;
    }
    HostDrawingView view(db.get());
    view.resize(kWidth, kHeight);
    t.restart();
    view.cache().refresh();
    const double cache = milliseconds(t);
    std::printf("%s: loaded in %.0f ms; drawn into the cache in %.0f ms, %zu lines (%zu entities stopped)\n", what, load,
                cache, view.cache().lineCount(), view.cache().stoppedCount());
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    view.zoomExtents();
    const double whole = perFrame([&] { view.render(image); });
    const double wholeUnmerged = perFrame([&] { rasterizeUnmerged(view, image); });
    const HostBox e = view.cache().extents();
    const double cx = (e.minX + e.maxX) / 2, cy = (e.minY + e.maxY) / 2, w = e.width() / 200, h = e.height() / 200;
    view.zoomTo(HostBox(cx - w, cy - h, cx + w, cy + h));
    const double zoomed = perFrame([&] { view.render(image); });
    const double zoomedUnmerged = perFrame([&] { rasterizeUnmerged(view, image); });
    std::printf("  seen whole: %.2f ms per frame (the cached lines unmerged: %.2f ms, %.1fx)\n", whole, wholeUnmerged,
                wholeUnmerged / whole);
    std::printf("  zoomed to 1 %% of the width: %.2f ms per frame (unmerged: %.2f ms, %.1fx)\n", zoomed,
                zoomedUnmerged, zoomedUnmerged / zoomed);
}
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AcEdCommandLine::instance().setOutput([](const std::string&) {});
    std::printf("view %d x %d pixels, default budget, medians of %d frames\n", kWidth, kHeight, kFrames);
    measure("40 nested block levels (2^40 lines)", nestedBlocks());
    measure("MINSERT of 32767 x 32767 copies", minsert());
    measure("TEXT of 50 MB", hugeText());
    return 0;
}
