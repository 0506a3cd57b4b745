// The incoming-reference index: building it over a drawing of N entities,
// one query (an entity, a layer, a block), what keeping it current adds to
// appending N entities, and the query that the index answers done as the
// framework's scan of the drawing instead.
//
//   bench_reference_index [ENTITIES [RUNS]]     (1,000,000 and 5 by default)
//
// The drawing: lines on 100 layers, every tenth entity a text in one of 10
// styles, every hundredth an insert of one of 10 blocks. Figures are
// medians of the runs; appending with and without the index take turns,
// twice each per run.
// Times are wall-clock except appending's, which is processor time.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "host/aec/AecDbRelationService.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbReferenceIndex.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbText.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbTextStyleTableRecord.h"

namespace {
using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

struct Drawing {
    std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>();
    std::vector<AcDbObjectId> layers, styles, blocks, entities;
};

std::vector<AcDbObjectId> addRecords(AcDbObjectId tableId, const char* prefix, int count,
                                     AcDbSymbolTableRecord* (*make)()) {
    std::vector<AcDbObjectId> ids;
    AcDbSymbolTable* table = nullptr;
    if (acdbOpenObject(table, tableId, AcDb::kForWrite) != Acad::eOk) return ids;
    for (int i = 0; i < count; ++i) {
        AcDbSymbolTableRecord* record = make();
        record->setName((prefix + std::to_string(i)).c_str());
        AcDbObjectId id;
        if (table->add(id, record) != Acad::eOk) {
            delete record;
            continue;
        }
        record->close();
        ids.push_back(id);
    }
    table->close();
    return ids;
}

Drawing makeTables() {
    Drawing d;
    d.layers = addRecords(d.db->layerTableId(), "L", 100, [] { return static_cast<AcDbSymbolTableRecord*>(new AcDbLayerTableRecord()); });
    d.styles = addRecords(d.db->textStyleTableId(), "S", 10, [] { return static_cast<AcDbSymbolTableRecord*>(new AcDbTextStyleTableRecord()); });
    d.blocks = addRecords(d.db->blockTableId(), "B", 10, [] { return static_cast<AcDbSymbolTableRecord*>(new AcDbBlockTableRecord()); });
    return d;
}

// Appends the entities, as a command does: model space open for write, each entity closed.
bool appendEntities(Drawing& d, long count) {
    AcDbBlockTableRecord* model = nullptr;
    if (acdbOpenObject(model, d.db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return false;
    d.entities.reserve(std::size_t(count));
    for (long i = 0; i < count; ++i) {
        AcDbEntity* entity;
        const AcGePoint3d at(double(i), 0, 0);
        if (i % 100 == 99) entity = new AcDbBlockReference(at, d.blocks[std::size_t(i / 100) % d.blocks.size()]);
        else if (i % 10 == 9) entity = new AcDbText(at, "note", d.styles[std::size_t(i / 10) % d.styles.size()]);
        else entity = new AcDbLine(at, AcGePoint3d(double(i), 1, 0));
        entity->setLayer(d.layers[std::size_t(i) % d.layers.size()]);
        AcDbObjectId id;
        if (model->appendAcDbEntity(id, entity) != Acad::eOk) return false;
        entity->close();
        d.entities.push_back(id);
    }
    model->close();
    return true;
}

// Median time of one query over the targets, in microseconds, and the references it found.
double queryMicros(AcDbReferenceIndex* index, const std::vector<AcDbObjectId>& targets, std::size_t& found) {
    std::vector<double> times;
    found = 0;
    for (AcDbObjectId target : targets) {
        auto start = Clock::now();
        found += index->referencesTo(target).size();
        times.push_back(seconds(start) * 1e6);
    }
    return median(times);
}
}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    std::printf("entities: %ld, runs: %d\n", count, runs);
    {
        // The process's id table grows by doubling and never shrinks: grown
        // here to what the runs will need, so that no append below pays a
        // doubling the other kind of append does not.
        AcDbDatabase reserve(false);
        AcDbObjectId id;
        for (long i = 1; i <= (runs * 5L + 1) * count + 100000; ++i)
            reserve.getAcDbObjectId(id, true, AcDbHandle(std::uint64_t(i)));
    }
    std::vector<double> build, entityQuery, layerQuery, blockQuery, spaceQuery, plain, indexed, catchUp;
    std::size_t perLayer = 0, perBlock = 0, inSpace = 0, perEntity = 0;
    for (int run = 0; run < runs; ++run) {
        {
            Drawing d = makeTables();
            if (!appendEntities(d, count)) return 1;
            auto start = Clock::now();
            AcDbReferenceIndex* index = AcDbReferenceIndex::of(d.db.get());
            build.push_back(seconds(start));
            std::vector<AcDbObjectId> sample;
            for (std::size_t i = 0; i < 1000 && !d.entities.empty(); ++i)
                sample.push_back(d.entities[(i * 7919) % d.entities.size()]);
            entityQuery.push_back(queryMicros(index, sample, perEntity));
            layerQuery.push_back(queryMicros(index, d.layers, perLayer));
            blockQuery.push_back(queryMicros(index, d.blocks, perBlock));
            spaceQuery.push_back(queryMicros(index, {d.db->modelSpaceId()}, inSpace));
        }
        // Appending to a drawing with no index, and to one whose index was
        // built while its model space was empty (so that every append is
        // watched), in the order bare, watched, watched, bare, so that what
        // the place in the order costs (the heap, the id table growing)
        // falls on both alike. Processor time, as the machine may be busy.
        double bareTime = 0, watchedTime = 0;
        for (int turn = 0; turn < 4; ++turn) {
            const bool watch = turn == 1 || turn == 2;
            Drawing d = makeTables();
            if (watch) AcDbReferenceIndex::of(d.db.get());
            const std::clock_t start = std::clock();
            if (!appendEntities(d, count)) return 1;
            (watch ? watchedTime : bareTime) += double(std::clock() - start) / CLOCKS_PER_SEC / 2;
            if (turn == 1) {
                auto first = Clock::now();
                AcDbReferenceIndex::of(d.db.get())->referencesTo(d.layers[0]);
                catchUp.push_back(seconds(first));
            }
        }
        plain.push_back(bareTime);
        indexed.push_back(watchedTime);
    }
    const double added = median(indexed) / median(plain) - 1.0;
    std::printf("build the index:                 %8.3f s   (target < 1 s)\n", median(build));
    std::printf("query an entity:                 %8.2f us  (%zu references per 1000 queries; target < 1 ms)\n",
                median(entityQuery), perEntity);
    std::printf("query a layer:                   %8.2f us  (%zu references)\n", median(layerQuery), perLayer / 100);
    std::printf("query a block:                   %8.2f us  (%zu inserts and its table)\n", median(blockQuery), perBlock / 10);
    std::printf("query model space:               %8.2f us  (%zu references: every entity's owner)\n", median(spaceQuery), inSpace);
    std::printf("append, no index:                %8.3f s   (processor time)\n", median(plain));
    std::printf("append, index kept current:      %8.3f s   (+%.1f %%; target at most +10 %%)\n", median(indexed),
                added * 100.0);
    std::printf("first query after the appends:   %8.3f s   (files what the appends marked)\n", median(catchUp));

    // The same question answered by the framework's scan of every object.
    Drawing d = makeTables();
    if (!appendEntities(d, count)) return 1;
    AecDbRelationService service(d.db.get());
    std::vector<double> scans;
    for (int run = 0; run < std::min(runs, 3); ++run) {
        AcDbObject* layer = nullptr;
        if (acdbOpenAcDbObject(layer, d.layers[0], AcDb::kForRead) != Acad::eOk) return 1;
        AcDbObjectIdArray ids;
        AcArray<Adesk::Int32> codes;
        auto start = Clock::now();
        service.getReferencedBy(layer, ids, codes);
        scans.push_back(seconds(start) * 1e6);
        layer->close();
    }
    std::printf("a layer by the framework's scan: %8.0f us  (%.0fx the index's query)\n", median(scans),
                median(scans) / std::max(median(layerQuery), 1e-3));
    return 0;
}
