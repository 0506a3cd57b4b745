#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/dxf/DxfTag.h"
#include "host/dxf/DxfTextCodec.h"

class DxfWriteBehind;

// Writes ASCII DXF group-code/value pairs: codes right-aligned to three
// characters, reals in their shortest form that reads back to the same
// value, handles in upper-case hexadecimal. Text is buffered; a writer opened
// on a path streams into a temporary file beside the target (full buffers
// are written by a thread of their own while the next one fills), and only
// commit() puts it in the target's place (after syncing it), so a failed or
// abandoned write leaves the old file as it was.
class DxfTokenWriter {
public:
    DxfTokenWriter();  // writes into memory only: see text()
    // The same, in the room of storage (its contents dropped): a buffer of
    // another memory writer's, taken with takeText(), used again.
    explicit DxfTokenWriter(std::string storage);
    ~DxfTokenWriter();  // an uncommitted temporary file is removed
    DxfTokenWriter(const DxfTokenWriter&) = delete;
    DxfTokenWriter& operator=(const DxfTokenWriter&) = delete;

    // Creates the temporary file in the directory of the file the target
    // names (through symbolic links, which stay as they are).
    bool open(const std::string& path);
    // Text values are written in this encoding (a code page before R2007);
    // UTF-8 unless set.
    void setCodec(const DxfTextCodec& codec) { m_codec = codec; }
    const DxfTextCodec& codec() const { return m_codec; }
    // "\r\n" after every line instead of "\n".
    void setCrLf(bool crlf) { m_crlf = crlf; }
    bool crlf() const { return m_crlf; }

    void writeString(int code, std::string_view utf8);
    // Text that is already in the file's encoding.
    void writeRawString(int code, std::string_view bytes);
    void writeInt(int code, std::int64_t value);
    void writeBool(int code, bool value) { writeInt(code, value ? 1 : 0); }
    void writeDouble(int code, double value);
    void writeHandle(int code, std::uint64_t handle);
    // One pair per 127 bytes, each in hexadecimal.
    void writeBinary(int code, const void* data, std::size_t size);
    // code, code + 10 and, for the 3D form, code + 20.
    void writePoint(int code, double x, double y);
    void writePoint(int code, double x, double y, double z);
    // A tag as the reader gives it: merged points, raw binary chunks and
    // number texts included; text values are taken to be UTF-8.
    void writeTag(const DxfTag& tag);

    // Pairs another writer with the same code page and line ends formatted
    // (see takeText). A file writer may hand the buffer itself to the file
    // and leave another in its place, whose contents are spent: room for a
    // DxfTokenWriter(std::string) made next.
    void writeFormatted(std::string& pairs);

    void beginSection(std::string_view name);   // 0 SECTION, 2 name
    void endSection();                          // 0 ENDSEC
    void headerVariable(std::string_view name); // 9 $NAME
    void endOfFile();                           // 0 EOF

    // Memory writer: everything written; file writer: what is not yet flushed.
    std::string_view text() const { return std::string_view(m_buffer.data(), m_size); }
    std::uint64_t bytesWritten() const { return m_flushed + m_size; }
    // Memory writer: everything written, moved out (its room kept with it);
    // the writer is empty after.
    std::string takeText();

    bool failed() const { return !m_error.empty(); }
    const std::string& error() const { return m_error; }
    // Writes out the rest, syncs, and renames the temporary file over the
    // target. False (target untouched, temporary file gone) on any failure.
    bool commit();
    // Drops the temporary file; the target stays as it was.
    void abandon();

private:
    // Room for n more bytes at the end of the buffer (flushing a file
    // writer's buffer first when it is full).
    char* room(std::size_t n) {
        if (m_buffer.size() - m_size < n) makeRoom(n);
        return m_buffer.data() + m_size;
    }
    void makeRoom(std::size_t n);
    char* code(char* out, int code);
    char* endLine(char* out) {
        if (m_crlf) *out++ = '\r';
        *out++ = '\n';
        return out;
    }
    void pair(int code, std::string_view value);
    bool flush();
    void setError(const std::string& what);
    void setWriteError(int error);

    std::string m_buffer;  // its size is the capacity; m_size bytes are used
    std::size_t m_size = 0;
    std::string m_scratch;
    DxfTextCodec m_codec;
    std::string m_target;  // as given, for messages
    std::string m_file;    // what is replaced: the target through its links
    std::string m_temporary;
    std::string m_error;
    bool m_crlf = false;
    std::uint64_t m_flushed = 0;
    int m_fd = -1;
    std::unique_ptr<DxfWriteBehind> m_writeBehind;  // while m_fd is open
};
