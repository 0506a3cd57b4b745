#pragma once
// Helpers of the graphics dump tests: a scratch directory, files as bytes,
// binary dumps put together byte by byte, and captures read back as the
// lines of their text form.
#include <cstdint>
#include <string>
#include <vector>

class AcDbDatabase;

class DumpTestDir {
public:
    DumpTestDir();
    ~DumpTestDir();
    DumpTestDir(const DumpTestDir&) = delete;
    DumpTestDir& operator=(const DumpTestDir&) = delete;
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

std::string dumpReadFile(const std::string& path);
void dumpWriteFile(const std::string& path, const std::string& bytes);

// A binary dump, byte by byte, little-endian as the format has it.
class DumpBytes {
public:
    DumpBytes& header();
    DumpBytes& op(int code);
    DumpBytes& i32(std::int32_t value);
    DumpBytes& f64(double value);
    DumpBytes& str(const std::string& text);  // with its zero byte
    DumpBytes& end() { return op(0); }
    DumpBytes& raw(const std::string& bytes);
    // A line record: opcode, the six coordinates, end mark.
    DumpBytes& line(double x0, double y0, double x1, double y1);
    const std::string& bytes() const { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }

private:
    std::string m_bytes;
};

// Captures db in text form into `path` and returns the lines after the
// header, without their line feeds.
std::vector<std::string> captureLines(AcDbDatabase* db, const std::string& path);

// The drawings the ezdxf peer writes into `dir` (every_entity.dxf and
// every_entity_moved.dxf); false when the peer is missing.
bool writePeerDrawings(const std::string& dir);
