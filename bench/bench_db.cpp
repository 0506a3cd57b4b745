// Drawing database figures: appending a million lines to model space,
// opening and closing every object once, walking model space, and the
// resident memory each entity costs.
#include <chrono>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "AcDbBlockTableRecord.h"
#include "AcDbDatabase.h"
#include "AcDbLine.h"

namespace {
long residentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}
}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
    auto* db = new AcDbDatabase();
    const long before = residentBytes();

    auto t = std::chrono::steady_clock::now();
    AcDbBlockTableRecord* model = nullptr;
    if (acdbOpenObject(model, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return 1;
    for (long i = 0; i < count; ++i) {
        auto* line = new AcDbLine(AcGePoint3d(double(i), 0, 0), AcGePoint3d(double(i), 1, 0));
        if (model->appendAcDbEntity(line) != Acad::eOk) return 1;
        line->close();
    }
    model->close();
    const double append = seconds(t);
    const long after = residentBytes();

    t = std::chrono::steady_clock::now();
    long opened = 0;
    for (std::size_t i = 0; i < db->numIds(); ++i) {
        AcDbObject* object = nullptr;
        if (acdbOpenAcDbObject(object, db->idAt(i), AcDb::kForRead) != Acad::eOk) continue;
        object->close();
        ++opened;
    }
    const double openClose = seconds(t);

    t = std::chrono::steady_clock::now();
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
    delete it;
    model->close();
    const double iterate = seconds(t);

    std::printf("entities:             %ld\n", count);
    std::printf("append:               %.2f M objects/s\n", count / append / 1e6);
    std::printf("open+close:           %.2f M objects/s (%ld objects)\n", opened / openClose / 1e6, opened);
    std::printf("iterate model space:  %.2f M entities/s (opened each, %ld)\n", walked / iterate / 1e6, walked);
    std::printf("resident per entity:  %.0f bytes\n", double(after - before) / double(count));
    delete db;
    return 0;
}
