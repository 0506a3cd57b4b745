// libFuzzer target: graphics dumps read back whole into images. A dump must load
// or be refused with a message naming it, and one that loads must compare
// with itself as equal.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "graphics/RixCFileDump.h"
#include "graphics/RixCFileDumpImage.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/mfc/files/CStdioFile.h"

namespace {
std::string folder() {
    static std::string dir = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/fuzz_dump.XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::string printed;
    static bool quiet = (AcEdCommandLine::instance().setOutput([](const std::string& text) { printed += text; }), true);
    (void)quiet;
    // The input follows the binary header, which seeds carry already.
    std::string bytes(RixCFileDump::kBinaryHeader, RixCFileDump::kDataOffset);
    const char* body = reinterpret_cast<const char*>(data);
    if (size >= bytes.size() && std::memcmp(body, bytes.data(), bytes.size()) == 0) {
        body += bytes.size();
        size -= bytes.size();
    }
    bytes.append(body, size);
    const std::string path = folder() + "/input.rgd";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    printed.clear();
    RixCFileDumpImage image;
    if (!image.load(path.c_str())) {
        if (printed.find(path) == std::string::npos) std::abort();  // refused without naming the file
        return 0;
    }
    RixCFileDumpImage again;
    if (!again.load(path.c_str())) std::abort();
    CStdioFile log;
    const std::string logPath = folder() + "/log.htm";
    if (!log.Open(logPath.c_str(), CFile::modeCreate | CFile::modeWrite)) std::abort();
    int mask = -1, percent = -1;
    if (image.compare(again, mask, percent, log) || mask != 0 || percent != 0) std::abort();
    log.Close();
    return 0;
}
