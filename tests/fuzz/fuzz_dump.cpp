// libFuzzer target over the graphics dump reader: any bytes after the dump
// header must read as records up to a clean end or a located damage inside
// the file, never a crash.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "graphics/RixCFileDump.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The file is one in memory; the reader opens it by name as any other.
    static const int fd = ::memfd_create("dump", 0);
    static const std::string name = "/proc/self/fd/" + std::to_string(fd);
    std::string bytes(RixCFileDump::kBinaryHeader, RixCFileDump::kDataOffset);
    bytes.append(reinterpret_cast<const char*>(data), size);
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    RixCFileDump file;
    if (!file.Open(name.c_str(), CFile::modeRead | CFile::typeBinary) || !file.seekToData()) std::abort();
    DumpRecord record;
    while (file.readRecord(record)) {
    }
    if (record.m_values) std::abort();
    if (file.damaged() && (file.damage().empty() || file.damageOffset() > bytes.size())) std::abort();
    if (!file.damaged() && file.readOffset() != bytes.size()) std::abort();
    return 0;
}
