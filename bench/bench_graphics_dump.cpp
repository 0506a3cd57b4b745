// Graphics dumps of a million-entity drawing (lines, arcs, polylines, text
// and block references): the capture into a binary dump in lines per second,
// beside the same bytes written with one fwrite per record in the same run;
// reading the dump back (records, and whole images) in MB per second; and
// comparing two dumps of a million entities each (the second with one line
// moved). Each figure is the median of five runs.
//
//   bench_graphics_dump [ENTITIES] [DIRECTORY]   (defaults 1000000, /dev/shm or /tmp)
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/RixCFileDump.h"
#include "graphics/RixCFileDumpImage.h"
#include "graphics/RixStreamDump.h"
#include "host/aec/AecDbUtil.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/entities/AcDbText.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/mfc/files/CStdioFile.h"
#include "bench/support/BenchDrawing.h"
#include "bench/support/BenchTiming.h"

namespace {
// The drawing of the drawing-stream benchmark: 40 % lines, 20 % arcs, 15 %
// polylines, 10 % text, 15 % references of a block of four lines and a circle.
// `lean` makes lines and four-sided polylines only, for the comparison, whose
// images hold every line twice over.
std::unique_ptr<AcDbDatabase> makeDrawing(long count, bool lean, AcDbObjectId* firstLine) {
    auto db = std::make_unique<AcDbDatabase>(true, true);
    // Made before the loop, because every reference needs the id of this block.
    AcDbObjectId symbol = makeSymbolBlock(db.get());
    AcDbBlockTableRecord* model = nullptr;
    // There is nothing to time without a drawing, so a failure here or in an append ends the whole
    // program.
    if (acdbOpenObject(model, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) std::exit(1);
    for (long i = 0; i < count; ++i) {
        const double x = double(i % 1000), y = double(i / 1000);
        AcDbEntity* e = nullptr;
        // The lean mix takes three lines and two polylines out of every five: i = 0, 1, 2 give
        // kind 0, and i = 3, 4 give kind 12. A million entities are then 600 000 lines and 400 000
        // four-sided polylines, or 2.2 million lines in all.
        const int kind = lean ? (i % 5 < 3 ? 0 : 12) : int(i % 20);
        switch (kind) {
            case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7:
                e = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 0.8, y + 0.3, 0));
                break;
            case 8: case 9: case 10: case 11:
                e = new AcDbArc(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, 0.4, 0.0, 2.0);
                break;
            case 12: case 13: case 14: {
                auto* p = new AcDbPolyline();
                p->addVertexAt(0, AcGePoint2d(x, y));
                // Without the bulge all four sides are straight, so a lean polyline needs no arc
                // split into short lines.
                p->addVertexAt(1, AcGePoint2d(x + 0.5, y), lean ? 0.0 : 0.4);
                p->addVertexAt(2, AcGePoint2d(x + 0.5, y + 0.5));
                p->addVertexAt(3, AcGePoint2d(x, y + 0.5));
                p->setClosed(true);
                e = p;
                break;
            }
            case 15: case 16:
                e = new AcDbText(AcGePoint3d(x, y, 0), "A-12", AcDbObjectId::kNull, 0.2);
                break;
            default: {
                auto* r = new AcDbBlockReference(AcGePoint3d(x, y, 0), symbol);
                r->setScaleFactors(AcGeScale3d(0.2));
                e = r;
            }
        }
        AcDbObjectId id;
        if (model->appendAcDbEntity(id, e) != Acad::eOk) std::exit(1);
        // Entity 0 is a line in both mixes, so the caller may open this id as an AcDbLine. A null
        // pointer means the caller does not need it.
        if (i == 0 && firstLine) *firstLine = id;
        e->close();
    }
    // Closed before the database is handed over, so that no write access is left open when a
    // capture begins.
    model->close();
    return db;
}

// Times the whole job: making the stream, opening the file, capturing and closing. The same path
// is used for every run, and the file of the last one is read afterwards.
double capture(AcDbDatabase* db, const std::string& path) {
    auto t = std::chrono::steady_clock::now();
    RixStreamDump stream(db);
    if (!stream.openDumpFile(path.c_str(), false)) std::exit(1);
    stream.captureDrawing();
    stream.closeDumpFile();
    return seconds(t);
}

// Where each record of a binary dump begins and how long it is, and how many
// lines it holds.
struct Records {
    // Start and length of each record as offsets into the string given to split, so they are of
    // use only together with those bytes.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    long lines = 0;
};

// Walks the dump without the library's reader, which gives fwriteRecords its record borders and
// main a count to check that reader against. A record is a two-byte code, a payload whose size
// follows from the code, and two closing bytes.
Records split(const std::string& bytes) {
    Records r;
    std::size_t at = RixCFileDump::kDataOffset;
    // Moves the position to just past the zero byte that ends the string.
    auto skipString = [&](std::size_t& p) { p = bytes.find('\0', p) + 1; };
    while (at + 2 <= bytes.size()) {
        const std::size_t start = at;
        // The low byte comes first: 0x34 0x12 reads as 0x1234. The casts keep bytes of 0x80 and
        // above from turning negative where char is signed.
        const int code = static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
        at += 2;
        switch (code) {
            // A whole line record takes 2 + 48 + 2 = 52 bytes.
            case kWcsLine: at += 48; ++r.lines; break;
            case kPushViewDir: at += 24; break;
            case kPushXform: at += 128; break;
            case kPushLineTypeScale: at += 8; break;
            case kPushPlotStyle: at += 8; break;
            case kPushBodyEdgeColorMode: case kPushBodyFaceColorMode: case kPushColor: case kPushFillType:
            case kPushGsMarker: case kPushLineWeight: case kPushRenderMode: at += 4; break;
            case kPushEnt: case kPushLayer: case kPushLinetype: case kPushViewConfig: case kPushViewParams:
            case kPushViewRep: case kPushViewSet: skipString(at); break;
            // Two strings lie one after the other, and the second can be found only by skipping
            // the first.
            case kEntityBegin: case kEntityEnd: skipString(at); skipString(at); break;
            // Any other code is taken to have no payload, which makes its record four bytes long.
            // A new record kind with a payload needs a case above, or all later borders will be
            // wrong.
            default: break;
        }
        at += 2;
        r.spans.emplace_back(start, at - start);
    }
    return r;
}

// The yardstick for capture: the bytes and their borders are ready in memory, so the time holds
// only opening, one fwrite per record and closing.
double fwriteRecords(const std::string& bytes, const Records& records, const std::string& path) {
    auto t = std::chrono::steady_clock::now();
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::exit(1);
    // The part before the first record is not in the spans, so it is written on its own to give
    // the peer file the same beginning as the dump.
    std::fwrite(bytes.data(), 1, RixCFileDump::kDataOffset, out);
    for (const auto& [start, length] : records.spans) std::fwrite(bytes.data() + start, 1, length, out);
    std::fclose(out);
    return seconds(t);
}

std::string readAll(const std::string& path) {
    std::string bytes;
    if (FILE* in = std::fopen(path.c_str(), "rb")) {
        char buffer[1 << 16];
        // A short read is appended with its true length n, and a read of nothing ends the loop. A
        // file that cannot be opened gives an empty string.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) bytes.append(buffer, n);
        std::fclose(in);
    }
    return bytes;
}

double fileMegabytes(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? double(st.st_size) / 1e6 : 0.0;
}
}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
    // /dev/shm is held in memory, which keeps the speed of a disk out of the figures; /tmp is used
    // when it is not writable.
    std::string dir = argc > 2 ? argv[2] : (::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
    // The process id keeps runs going on at the same time in separate directories. mkdir fails on
    // an existing one, and the program then stops.
    dir += "/bench_graphics_dump." + std::to_string(::getpid());
    if (::mkdir(dir.c_str(), 0700) != 0) return 1;
    const std::string dump = dir + "/capture.rgd", peer = dir + "/fwrite.rgd";
    // An odd number, so the middle value is the time of an actual run.
    constexpr int kRuns = 5;

    {
        // The block around this part frees the first drawing, its bytes and its spans before the
        // second drawing is built.
        std::unique_ptr<AcDbDatabase> db = makeDrawing(count, false, nullptr);
        const double captureTime = medianOf(kRuns, [&] { return capture(db.get(), dump); });
        const std::string bytes = readAll(dump);
        const Records records = split(bytes);
        const double fwriteTime = medianOf(kRuns, [&] { return fwriteRecords(bytes, records, peer); });
        std::printf("drawing: %ld entities, dump %.1f MB, %zu records, %ld lines\n", count, fileMegabytes(dump),
                    records.spans.size(), records.lines);
        std::printf("capture into a binary dump: %.3f s, %.2f M lines per second (target 2)\n", captureTime,
                    double(records.lines) / captureTime / 1e6);
        std::printf("same bytes, one fwrite per record: %.3f s; capture takes %.2f times as long (target at most 3)\n",
                    fwriteTime, captureTime / fwriteTime);

        // Every run opens the file anew and moves past its header with seekToData before the first
        // readRecord.
        const double readTime = medianOf(kRuns, [&] {
            auto t = std::chrono::steady_clock::now();
            RixCFileDump file;
            if (!file.Open(dump.c_str(), CFile::modeRead | CFile::typeBinary | CFile::shareDenyWrite) ||
                !file.seekToData())
                std::exit(1);
            DumpRecord record;
            std::size_t n = 0;
            while (file.readRecord(record)) ++n;
            // The reading loop also ends on a broken record, so damage is checked afterwards. The
            // count must match the one from split as well, which shows that both ways of reading
            // agree on the borders.
            if (file.damaged() || n != records.spans.size()) std::exit(1);
            return seconds(t);
        });
        const double imageTime = medianOf(kRuns, [&] {
            auto t = std::chrono::steady_clock::now();
            RixCFileDumpImage image;
            if (!image.load(dump.c_str())) std::exit(1);
            return seconds(t);
        });
        std::printf("reading the dump back record by record: %.3f s, %.0f MB per second (target 100)\n", readTime,
                    fileMegabytes(dump) / readTime);
        std::printf("reading it into an image: %.3f s, %.0f MB per second\n", imageTime, fileMegabytes(dump) / imageTime);
        // Removed early to make room for the two dumps that follow, which matters when the
        // directory is in memory.
        std::remove(peer.c_str());
    }

    {
        AcDbObjectId firstLine;
        std::unique_ptr<AcDbDatabase> db = makeDrawing(count, true, &firstLine);
        const std::string a = dir + "/a.rgd", b = dir + "/b.rgd";
        // Called for its file alone; the time it returns is not used here or for the second dump.
        capture(db.get(), a);
        AcDbLine* line = nullptr;
        if (acdbOpenObject(line, firstLine, AcDb::kForWrite) != Acad::eOk) return 1;
        // The line ran from (0, 0) to (0.8, 0.3). Only its start moves, so the second dump differs
        // from the first in this one entity.
        line->setStartPoint(AcGePoint3d(-5, -5, 0));
        // The edit must be finished and the line closed before the second capture begins.
        line->close();
        capture(db.get(), b);
        // Both dumps are on file by now, so the drawing is freed before two complete images are
        // loaded.
        db.reset();
        RixCFileDumpImage first, second;
        if (!first.load(a.c_str()) || !second.load(b.c_str())) return 1;
        long lines = 0;
        // Adds up the entries of all entities in the first image; the report prints this sum as
        // the lines of each dump.
        for (const RixEntityGraphics& e : first.m_entities) lines += static_cast<long>(e.m_entries.size());
        int mask = 0, percent = 0;
        const std::string logPath = dir + "/QA-log.htm";
        const double compareTime = medianOf(kRuns, [&] {
            CStdioFile log;
            // The log is created afresh for every run. It is opened before the clock starts and
            // closed after it stops, so only what compare itself writes is timed.
            if (!log.Open(logPath.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) std::exit(1);
            auto t = std::chrono::steady_clock::now();
            // Both images stay loaded and are compared again in each run. The mask and percentage
            // printed below are those left by the last run.
            first.compare(second, mask, percent, log);
            const double s = seconds(t);
            log.Close();
            return s;
        });
        std::printf("comparing two dumps of %zu entities (%ld lines each), one line moved: %.3f s (target under 1), "
                    "mask %04x, %d %%\n",
                    first.m_entities.size(), lines, compareTime, mask, percent);
        std::remove(a.c_str());
        std::remove(b.c_str());
        std::remove(logPath.c_str());
    }
    // rmdir removes only an empty directory, so this last file has to go first.
    std::remove(dump.c_str());
    ::rmdir(dir.c_str());
    return 0;
}
