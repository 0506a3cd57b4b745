// Entity graphics: a million mixed entities (lines, arcs, polylines, text,
// block references) drawn through the drawing stream, traits included, into
// a sink that counts the lines. Prints lines per second.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "AcDbArc.h"
#include "AcDbBlockReference.h"
#include "AcDbBlockTable.h"
#include "AcDbBlockTableRecord.h"
#include "AcDbCircle.h"
#include "AcDbDatabase.h"
#include "AcDbGiContext.h"
#include "AcDbLine.h"
#include "AcDbPolyline.h"
#include "AcDbStub.h"
#include "AcDbText.h"
#include "AcGiLineStream.h"

namespace {
class CountingSink : public AcGiStreamSink {
public:
    std::uint64_t lines = 0;
    double checksum = 0.0;  // keeps the lines from being optimised away
    void wcsLine(const AcGePoint3d& a, const AcGePoint3d& b) override {
        ++lines;
        checksum += a.x + b.y;
    }
};

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

AcDbObjectId makeBlock(AcDbDatabase* db) {
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForWrite) != Acad::eOk) return {};
    auto* block = new AcDbBlockTableRecord();
    block->setName("SYMBOL");
    AcDbObjectId id;
    table->add(id, block);
    table->close();
    for (int i = 0; i < 4; ++i) {
        auto* l = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i + 1, 1, 0));
        l->setColorIndex(0);
        block->appendAcDbEntity(l);
        l->close();
    }
    auto* c = new AcDbCircle(AcGePoint3d(2, 0.5, 0), AcGeVector3d::kZAxis, 0.5);
    block->appendAcDbEntity(c);
    c->close();
    block->close();
    return id;
}
}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
    const int flags = argc > 2 ? std::atoi(argv[2]) : AcGiLineStream::kDrawWithTraits;
    auto* db = new AcDbDatabase();
    AcDbObjectId symbol = makeBlock(db);
    AcDbBlockTableRecord* model = nullptr;
    if (acdbOpenObject(model, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return 1;
    long kinds[5] = {0, 0, 0, 0, 0};
    for (long i = 0; i < count; ++i) {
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
                p->addVertexAt(1, AcGePoint2d(x + 0.5, y), 0.4);
                p->addVertexAt(2, AcGePoint2d(x + 0.5, y + 0.5));
                p->addVertexAt(3, AcGePoint2d(x, y + 0.5));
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
        e->close();
    }
    const std::vector<AcDbObjectId> ids = model->entityIds();
    model->close();

    CountingSink sink;
    AcDbGiContext context(db);
    AcGiLineStream stream(&sink, &context);
    AcDbIdTable& table = AcDbIdTable::instance();
    auto t = std::chrono::steady_clock::now();
    for (AcDbObjectId id : ids) {
        AcDbStub* s = table.stub(id);
        if (s && s->object) stream.drawEntity(s->object, flags);
    }
    const double elapsed = seconds(t);
    std::printf("entities: %ld (lines %ld, arcs %ld, polylines %ld, texts %ld, references %ld)\n", count, kinds[0],
                kinds[1], kinds[2], kinds[3], kinds[4]);
    std::printf("lines drawn: %llu in %.3f s (checksum %.0f)\n", static_cast<unsigned long long>(sink.lines), elapsed,
                sink.checksum);
    std::printf("lines per second: %.1f M (target 20 M)\n", double(sink.lines) / elapsed / 1e6);
    std::printf("entities per second: %.2f M\n", double(count) / elapsed / 1e6);
    std::printf("size of a line: %zu bytes\n", sizeof(AcDbLine));
    delete db;
    return 0;
}
