/*
 * Loads the bytes, writes the drawing in its own version, loads that text and writes it again. The
 * two writes are compared with each other, not with the input, which may be laid out differently.
 */
#include "tests/fuzz/FuzzDxfRoundTrip.h"

#include <cstdio>
#include <cstdlib>

#include "host/db/core/AcDbDatabase.h"
#include "host/dxf/DxfFile.h"

namespace {
[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "fuzz_dxf round trip: %s: %s\n", what, detail.c_str());
    std::abort();
}

// The first place two writes differ, for the report.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    // Both excerpts start at the same byte, up to 80 before the difference: for i = 200 they cover
    // 120 to 279. As i is within both strings, substr cannot throw.
    std::size_t from = i < 80 ? 0 : i - 80;
    return "at byte " + std::to_string(i) + ":\n--- first\n" + a.substr(from, 160) + "\n--- second\n" +
           b.substr(from, 160);
}
}  // namespace

void fuzzDxfRoundTrip(const std::string& bytes) {
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db = dxfReadMemory(bytes, "input.dxf", report);
    if (!db) {
        if (report.error.empty()) fail("refused without a reason", "");
        return;
    }
    std::string first, error;
    if (!dxfWriteString(db.get(), db->originalFileVersion(), first, error)) fail("the loaded drawing does not write", error);
    // From here on the text in first is all that carries over.
    db.reset();
    DxfLoadReport again;
    std::unique_ptr<AcDbDatabase> reread = dxfReadMemory(first, "written.dxf", again);
    if (!reread) fail("what was written does not read", again.error);
    std::string second;
    if (!dxfWriteString(reread.get(), reread->originalFileVersion(), second, error))
        fail("the reread drawing does not write", error);
    if (second != first) fail("the second write differs from the first", firstDifference(first, second));
}
