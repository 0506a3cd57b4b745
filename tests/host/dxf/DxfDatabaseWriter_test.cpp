#include "host/dxf/DxfDatabaseWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/dxf/DxfFile.h"
#include "host/dxf/DxfFormatInOrder.h"
#include "host/dxf/DxfTokenWriter.h"
#include "tests/host/dxf/DxfTestFiles.h"

namespace {

std::string written(AcDbDatabase* db, AcDb::AcDbDwgVersion version, unsigned threads, std::size_t chunk) {
    DxfTokenWriter out;
    DxfTextCodec utf8;
    utf8.setUtf8();
    out.setCodec(utf8);
    DxfDatabaseWriter writer(db, version);
    writer.setParallelism(threads, chunk);
    writer.write(out);
    return std::string(out.text());
}

}  // namespace

// Chunks formatted on several threads are appended in order whatever order
// they finish in: the text is the serial one.
TEST(DxfFormatInOrder, AppendsTheChunksInOrder) {
    auto format = [](DxfTokenWriter& out, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            out.writeInt(90, static_cast<std::int64_t>(i));
            // Uneven work, so that later chunks often finish first.
            if (i % 7 == 0) out.writeString(1, std::string(500 + i % 300, 'x'));
        }
    };
    DxfTokenWriter serial;
    format(serial, 0, 5000);
    for (unsigned threads : {2u, 3u, 8u})
        for (std::size_t chunk : {1u, 13u, 4999u}) {
            DxfTokenWriter out;
            out.setCrLf(false);
            dxfFormatInOrder(out, 5000, chunk, threads, format);
            EXPECT_EQ(out.text(), serial.text()) << threads << " threads, " << chunk << " a chunk";
        }
}

// Every drawing at hand (other programs', the samples, and the peer's with
// an entity of each standard class) saves to the same bytes on one thread and
// on several, in chunks small enough that each drawing is split many times.
TEST(DxfDatabaseWriter, SavesTheSameBytesOnSeveralThreads) {
    std::vector<std::string> drawings = dxftest::sharedDrawings();
    for (const auto& entry : std::filesystem::directory_iterator(std::string(RIX_SOURCE_DIR) + "/samples"))
        if (entry.path().extension() == ".dxf") drawings.push_back(entry.path().string());
    for (const std::string& path : dxftest::peerClassDrawings()) drawings.push_back(path);
    int compared = 0;
    for (const std::string& path : drawings) {
        SCOPED_TRACE(path);
        DxfLoadReport report;
        std::unique_ptr<AcDbDatabase> db = dxfReadFile(path, report);
        if (!db) continue;  // refused: damage only RECOVER reads past
        const std::string serial = written(db.get(), AcDb::kDHL_1032, 1, 1024);
        for (auto [threads, chunk] : {std::pair<unsigned, std::size_t>{2, 1}, {4, 3}}) {
            const std::string parallel = written(db.get(), AcDb::kDHL_1032, threads, chunk);
            EXPECT_TRUE(parallel == serial) << threads << " threads, " << chunk << " a chunk: "
                                            << parallel.size() << " bytes, serially " << serial.size();
        }
        ++compared;
    }
    EXPECT_GT(compared, 4);
}
