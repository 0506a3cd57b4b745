// Drawing database figures: appending a million lines to model space,
// opening and closing every object once, walking model space, and the
// resident memory each entity costs.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"

namespace {
// The second field of statm is the resident size in pages, hence the multiplication by the page
// size. If the file can't be opened or parsed the result is 0.
long residentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Wall-clock and processor time of a phase: on a busy machine the second
// shows what the code costs, the first what a user waits.
struct Clock {
    // The member initialisers start both clocks, so constructing a Clock starts a phase and
    // assigning a fresh Clock() restarts it.
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    std::clock_t cpu = std::clock();
    void print(const char* what, long count) const {
        double w = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
        double c = double(std::clock() - cpu) / CLOCKS_PER_SEC;
        // A phase too short for std::clock() to advance has c = 0, and its processor rate prints
        // as 0.0 instead of dividing by zero.
        std::printf("%-21s %.2f M objects/s (%.2f M/s of processor time)\n", what, count / w / 1e6,
                    c > 0 ? count / c / 1e6 : 0.0);
    }
};
}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
    auto* db = new AcDbDatabase();
    // Read after the empty database exists, so its fixed cost is left out of the bytes per entity.
    const long before = residentBytes();

    std::printf("entities:             %ld\n", count);
    Clock clock;
    AcDbBlockTableRecord* model = nullptr;
    if (acdbOpenObject(model, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return 1;
    for (long i = 0; i < count; ++i) {
        auto* line = new AcDbLine(AcGePoint3d(double(i), 0, 0), AcGePoint3d(double(i), 1, 0));
        if (model->appendAcDbEntity(line) != Acad::eOk) return 1;
        line->close();
    }
    // The write open ends here, before the later phases open model space for reading.
    model->close();
    clock.print("append:", count);
    // Read before the other phases so that what they allocate isn't charged to the entities.
    const long after = residentBytes();

    clock = Clock();
    long opened = 0;
    // Goes through the ids of the whole database, not just the lines, so the rate uses the number
    // actually opened instead of count.
    for (std::size_t i = 0; i < db->numIds(); ++i) {
        AcDbObject* object = nullptr;
        if (acdbOpenAcDbObject(object, db->idAt(i), AcDb::kForRead) != Acad::eOk) continue;
        object->close();
        ++opened;
    }
    clock.print("open+close:", opened);

    clock = Clock();
    long walked = 0;
    acdbOpenObject(model, db->modelSpaceId(), AcDb::kForRead);
    AcDbBlockTableRecordIterator* it = nullptr;
    model->newIterator(it);
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        entity->close();
        ++walked;
    }
    // The caller owns the iterator and frees it while the record it walks is still open.
    delete it;
    model->close();
    clock.print("iterate model space:", walked);
    std::printf("resident per entity:  %.0f bytes\n", double(after - before) / double(count));
    delete db;
    return 0;
}
