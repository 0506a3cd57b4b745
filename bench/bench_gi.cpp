// Entity graphics: a million mixed entities (lines, arcs, polylines, text,
// block references) drawn through the drawing stream into a sink that counts
// the lines: with their traits pushed (taken at once, as the drawing view
// does, and one by one, as a capture does) and lines only. Prints lines per
// second for each.
#include <chrono>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbGiContext.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/entities/AcDbText.h"
#include "host/gi/AcGiLineStream.h"
#include "host/gi/AcGiSubEntityTraits.h"
#include "bench/support/BenchDrawing.h"
#include "bench/support/BenchTiming.h"

namespace {
// Builds a mixed drawing in memory, draws every entity through an AcGiLineStream into a
// CountingSink, and reports the best of three passes for each of three modes. The sink ends the
// stream and does the measuring: it counts the lines, and its flag decides whether entity pushes
// and pops stop there or go on to the base class. The model record is closed before drawing
// starts. The database must outlive all passes, because the drawn objects are reached through the
// stubs of the id table.
class CountingSink : public AcGiStreamSink {
public:
    explicit CountingSink(bool takesEntitiesAtOnce) : m_atOnce(takesEntitiesAtOnce) {}
    std::uint64_t lines = 0;
    double checksum = 0.0;  // keeps the lines from being optimised away
    void wcsLine(const AcGePoint3d& a, const AcGePoint3d& b) override {
        ++lines;
        checksum += a.x + b.y;
    }
    // A sink that keeps no trait records takes each drawable's in one call.
    void pushEntity(const AcGiDrawable* entity, const AcGiEntityTraits* traits) override {
        if (!m_atOnce) AcGiStreamSink::pushEntity(entity, traits);
    }
    void popEntity(bool isEntity) override {
        // Must make the same choice as pushEntity, so that the base class sees a pop for each push
        // it was given and none besides.
        if (!m_atOnce) AcGiStreamSink::popEntity(isEntity);
    }

private:
    bool m_atOnce;
};

}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
    auto* db = new AcDbDatabase();
    // The block is made first because the references below need its id.
    AcDbObjectId symbol = makeSymbolBlock(db);
    AcDbBlockTableRecord* model = nullptr;
    if (acdbOpenObject(model, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return 1;
    long kinds[5] = {0, 0, 0, 0, 0};
    for (long i = 0; i < count; ++i) {
        // Lays the entities out on a grid 1000 wide, one unit apart. The integer division gives
        // the row: entity 2500 lands at x = 500, y = 2.
        const double x = double(i % 1000), y = double(i / 1000);
        AcDbEntity* e = nullptr;
        // 40 % lines, 20 % arcs, 15 % polylines, 10 % text, 15 % references.
        switch (i % 20) {
            case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7:
                e = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 0.8, y + 0.3, 0));
                ++kinds[0];
                break;
            case 8: case 9: case 10: case 11:
                e = new AcDbArc(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, 0.4, 0.0, 2.0);
                ++kinds[1];
                break;
            case 12: case 13: case 14: {
                auto* p = new AcDbPolyline();
                p->addVertexAt(0, AcGePoint2d(x, y));
                // The bulge of 0.4 bends the side that starts at this vertex into an arc of 4 *
                // atan(0.4), about 87 degrees, so the polyline mixes straight and curved sides.
                p->addVertexAt(1, AcGePoint2d(x + 0.5, y), 0.4);
                p->addVertexAt(2, AcGePoint2d(x + 0.5, y + 0.5));
                p->addVertexAt(3, AcGePoint2d(x, y + 0.5));
                // Closing adds the fourth side, from the last vertex back to the first.
                p->setClosed(true);
                e = p;
                ++kinds[2];
                break;
            }
            case 15: case 16:
                e = new AcDbText(AcGePoint3d(x, y, 0), "A-12", AcDbObjectId::kNull, 0.2);
                ++kinds[3];
                break;
            default: {
                auto* r = new AcDbBlockReference(AcGePoint3d(x, y, 0), symbol);
                r->setScaleFactors(AcGeScale3d(0.2));
                e = r;
                ++kinds[4];
            }
        }
        if (model->appendAcDbEntity(e) != Acad::eOk) return 1;
        // An appended entity stays open until it is closed. The database owns it from the append
        // on, so it is not deleted here.
        e->close();
    }
    // A copy of the ids, taken while the record is still open, lets the timed loops run without
    // touching the record again.
    const std::vector<AcDbObjectId> ids = model->entityIds();
    model->close();

    std::printf("entities: %ld (lines %ld, arcs %ld, polylines %ld, texts %ld, references %ld)\n", count, kinds[0],
                kinds[1], kinds[2], kinds[3], kinds[4]);
    AcDbIdTable& table = AcDbIdTable::instance();
    struct Mode {
        const char* what;
        int flags;
        bool atOnce;
    };
    // The first two modes differ only in the sink's flag, so the gap between their times is the
    // cost of passing the traits on one by one. The third changes the drawing flags.
    const Mode modes[] = {
        {"traits pushed, taken at once (the drawing view)", AcGiLineStream::kDrawWithTraits, true},
        {"traits pushed one by one (a capture stream)", AcGiLineStream::kDrawWithTraits, false},
        {"lines only", AcGiLineStream::kDrawPlain, true},
    };
    for (const Mode& mode : modes) {
        // The best of three passes over the drawing, so other work on the machine counts least.
        double best = 1e30;
        std::uint64_t lines = 0;
        for (int pass = 0; pass < 3; ++pass) {
            // Sink, context and stream are new for each pass, so the count starts at zero and
            // nothing is carried over. They are built before the clock starts and stay out of the
            // time.
            CountingSink sink(mode.atOnce);
            AcDbGiContext context(db);
            AcGiLineStream stream(&sink, &context);
            auto t = std::chrono::steady_clock::now();
            for (AcDbObjectId id : ids) {
                AcDbStub* s = table.stub(id);
                // An id without a stub, or whose stub holds no object, is skipped. The lookup is
                // part of the timed work.
                if (s && s->object) stream.drawEntity(s->object, mode.flags);
            }
            best = std::min(best, seconds(t));
            // Every pass draws the same entities in the same way, so the count of the last one
            // serves for the best time as well.
            lines = sink.lines;
        }
        std::printf("%s: %llu lines in %.3f s: %.1f M lines per second (target 20 M), %.2f M entities per second\n",
                    mode.what, static_cast<unsigned long long>(lines), best, double(lines) / best / 1e6,
                    double(count) / best / 1e6);
    }
    std::printf("size of a line: %zu bytes\n", sizeof(AcDbLine));
    // Comes after the last pass, since the stubs point to objects of this database.
    delete db;
    return 0;
}
