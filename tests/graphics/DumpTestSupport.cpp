/*
 * Carries dumps between memory and disk for the graphics tests. DumpBytes appends records to a
 * string, which dumpWriteFile puts into a DumpTestDir; captureLines goes the other way, from a
 * database through a dump file to lines of text.
 */
#include "tests/graphics/DumpTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "graphics/RixCFileDump.h"
#include "graphics/RixStreamDump.h"

DumpTestDir::DumpTestDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rixdump-XXXXXX").string();
    // mkdtemp fills in the X's inside pattern itself. If it fails, m_path stays empty and the
    // destructor removes nothing.
    if (char* made = ::mkdtemp(pattern.data())) m_path = made;
}

DumpTestDir::~DumpTestDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
}

// A file that cannot be opened reads as an empty string.
std::string dumpReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void dumpWriteFile(const std::string& path, const std::string& bytes) {
    // A new file rather than an emptied one: the file system writes an
    // emptied file through to the disk before it takes new bytes.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}


namespace {
template <typename T>
std::string littleEndian(T value) {
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    // The test machines are little-endian; the reader must not depend on it.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof value);
}
}  // namespace

DumpBytes& DumpBytes::header() {
    // The binary header is one byte longer than kHeaderLength, where captureLines cuts the text
    // header.
    m_bytes.append(RixCFileDump::kBinaryHeader, RixCFileDump::kHeaderLength + 1);
    return *this;
}

DumpBytes& DumpBytes::op(int code) {
    // Opcodes take two bytes, and so does the end mark, which is opcode 0.
    m_bytes += littleEndian(static_cast<std::uint16_t>(code));
    return *this;
}

DumpBytes& DumpBytes::i32(std::int32_t value) {
    m_bytes += littleEndian(value);
    return *this;
}

DumpBytes& DumpBytes::f64(double value) {
    m_bytes += littleEndian(value);
    return *this;
}

DumpBytes& DumpBytes::str(const std::string& text) {
    m_bytes += text;
    m_bytes += '\0';
    return *this;
}

DumpBytes& DumpBytes::raw(const std::string& bytes) {
    m_bytes += bytes;
    return *this;
}

DumpBytes& DumpBytes::line(double x0, double y0, double x1, double y1) {
    // Both z are 0. The record has 2 + 6 * 8 + 2 = 52 bytes, which tests that name byte positions
    // count on.
    return op(kWcsLine).f64(x0).f64(y0).f64(0).f64(x1).f64(y1).f64(0).end();
}

std::vector<std::string> captureLines(AcDbDatabase* db, const std::string& path) {
    {
        // The inner scope ends the stream before the file is read back.
        RixStreamDump stream(db);
        EXPECT_TRUE(stream.openDumpFile(path.c_str(), true));
        stream.captureDrawing();
        stream.closeDumpFile();
    }
    std::string text = dumpReadFile(path);
    EXPECT_EQ(text.substr(0, RixCFileDump::kHeaderLength), RixCFileDump::kTextHeader);
    std::vector<std::string> lines;
    std::istringstream in(text.substr(RixCFileDump::kHeaderLength));
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

bool writePeerDrawings(const std::string& dir) {
    const std::string command = "/usr/bin/python3 " + std::string(RIX_SOURCE_DIR) +
                                "/tests/peer/make_dump_drawings.py '" + dir + "' >/dev/null 2>&1";
    // The output is thrown away, so the exit status is all that tells; a missing interpreter gives
    // a nonzero one too.
    return std::system(command.c_str()) == 0;
}
