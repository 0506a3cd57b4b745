#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/dxf/DxfTag.h"

// Splits a DXF file into group-code/value pairs, ASCII or binary. The file is
// mapped, not copied; text values are views into the mapping (raw bytes in the
// file's encoding) and stay valid as long as the reader. The reader keeps a
// window of the file mapped: pages ahead are mapped in one call, pages far
// behind are given back to the system (a view into them maps them again), so
// that a load neither faults on every page nor holds the whole file resident. Numbers are parsed
// and checked against the value type of their group code. Comments (999)
// are skipped. Failures give one message naming the file and the line (ASCII)
// or byte offset (binary); the reader never reads past the data.
class DxfTokenReader {
public:
    DxfTokenReader();
    ~DxfTokenReader();
    DxfTokenReader(const DxfTokenReader&) = delete;
    DxfTokenReader& operator=(const DxfTokenReader&) = delete;

    // Maps a file. False, with error() set, when it cannot be read, is empty
    // or does not start like a DXF file.
    bool open(const std::string& path);
    // Reads data that the caller keeps alive; name stands for it in messages.
    bool openMemory(std::string_view data, std::string name);

    // The next pair. False at the end (after 0/EOF, or at the end of data
    // without one) or on a failure; failed() tells them apart.
    bool next(DxfTag& tag);

    bool failed() const { return !m_error.empty(); }
    const std::string& error() const { return m_error; }
    bool isBinary() const { return m_binary; }
    // Whether the 0/EOF pair has been read.
    bool sawEof() const { return m_sawEof; }
    const std::string& name() const { return m_name; }
    // Line (ASCII) or byte offset (binary) of the pair last read.
    std::uint64_t position() const { return m_lastWhere; }
    std::size_t size() const { return static_cast<std::size_t>(m_end - m_begin); }
    std::size_t consumed() const { return static_cast<std::size_t>(m_pos - m_begin); }

    // "name, line 12" or "name, byte 3400".
    std::string location(std::uint64_t where) const;
    // Records a failure found by a caller above the token level, in the same
    // form as the reader's own, and ends reading. Only the first one is kept.
    void fail(std::uint64_t where, std::string_view message);

private:
    bool start();
    void moveWindow();
    bool nextAscii(DxfTag& tag);
    bool nextBinary(DxfTag& tag);
    bool failAscii(std::uint64_t line, std::string_view message);

    std::string m_name;
    std::string m_error;
    const char* m_begin = nullptr;
    const char* m_end = nullptr;
    const char* m_pos = nullptr;
    void* m_map = nullptr;
    std::size_t m_mapSize = 0;
    const char* m_releasedTo = nullptr;  // mapped pages before it were given back
    std::uint64_t m_line = 1;
    std::uint64_t m_lastWhere = 0;
    bool m_binary = false;
    bool m_twoByteCodes = false;
    bool m_done = false;
    bool m_sawEof = false;
};
