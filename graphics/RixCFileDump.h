#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "host/mfc/files/CFile.h"
#include "graphics/DumpOpcode.h"
#include "graphics/DumpRecord.h"

class AcGeMatrix3d;
class AcGePoint3d;
class AcGeVector3d;

// A graphics dump file, in binary or text form: a header, then records of
// an opcode, its payload fields and an end mark. Only the binary form reads
// back. Records are written as they come; the file keeps them in a buffer of
// its own, since a capture writes a few bytes at a time. A dump being created
// is written beside its name and moved there when it is closed, so a capture
// that fails leaves the file that was there before as it was.
class RixCFileDump : public CFile {
public:
    // The two headers; records start at byte kDataOffset in both forms.
    static const char kTextHeader[];
    static const char kBinaryHeader[];
    static constexpr int kHeaderLength = 46;  // the binary header adds its zero byte
    static constexpr int kDataOffset = kHeaderLength + 1;

    RixCFileDump();
    ~RixCFileDump() override;  // an unfinished new dump is removed

    // Creating (modeCreate): opens in the form of the type flags and writes
    // the header. An existing file must be a dump (else the cause is
    // invalidFile) and opens in its own form, whatever the type flags say.
    BOOL Open(const char* name, UINT flags, CFileException* error = nullptr) override;
    void Close() override;
    void Abort() override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG length) override;
    void Flush() override;

    // Recognises an existing file as a dump: whether it opened, its form and
    // its version (major * 100 + minor).
    static void probeDumpFile(const char* name, bool& opened, bool& isText, bool& isDump, int& version);
    bool isText() const { return m_text; }

    bool writeHeader();
    bool writeText(const char* text);
    bool writeSeparator();
    bool writeOpcode(int code);
    bool writeLong(std::int32_t value);
    bool writeReal(double value);
    bool endRecord();

    // The records, as the capture stream writes them.
    void writeWcsLine(const AcGePoint3d& start, const AcGePoint3d& end);
    void writeBareRecord(int code);
    void writePushBodyEdgeColorMode(int mode);
    void writePushBodyFaceColorMode(int mode);
    void writePushClipBoundary();
    void writePushColor(int colorIndex);
    void writePushEnt(const char* name);
    void writePushFillType(int fillType);
    void writePushGsMarker(int marker);
    void writePushLayer(const char* name);
    void writePushLinetype(const char* name);
    void writePushLineTypeScale(double scale);
    void writePushLineWeight(int lineWeight);
    void writePushMaskProfile();
    void writePushPlotStyle(int nameType, std::int32_t plotStyleId);
    void writePushRenderMode(int renderMode);
    void writePushViewConfig(const char* name);
    void writePushViewDir(const AcGeVector3d& direction);
    void writePushViewParams(const char* name);
    void writePushViewRep(const char* name);
    void writePushViewSet(const char* name);
    void writePushXform(const AcGeMatrix3d& transform);
    // An entity's run-time class name and its handle in hexadecimal.
    void writeEntityBegin(const char* className, const char* handle);
    void writeEntityEnd(const char* className, const char* handle);

    // Reading, binary form only: the text form reads nothing.
    bool seekToData();
    bool readOpcode(int& code);
    bool readLong(std::int32_t& value);
    bool readReal(double& value);
    // A new string (malloc) that the caller frees.
    bool readText(char*& text);
    // One whole record; false at the end of the file and for a damaged
    // record, which damaged() then tells.
    bool readRecord(DumpRecord& record);

    // What was wrong with the last damaged record and at which byte; the
    // clean end of the file is no damage.
    bool damaged() const { return !m_damage.empty(); }
    const std::string& damage() const { return m_damage; }
    ULONGLONG damageOffset() const { return m_damageOffset; }
    // Where the next record is read from.
    ULONGLONG readOffset() const { return m_readBase + m_readNext; }
    // Notes damage found above the records (by a reader of whole entities).
    void setDamage(ULONGLONG offset, const std::string& what);

private:
    void writeNamedRecord(int code, const char* name);
    void writeIntRecord(int code, std::int32_t value);
    void writeDoubles(const double* values, int count);
    // The buffer: pending bytes to write, or bytes read ahead.
    void put(const void* data, std::size_t count) {
        if (m_readEnd != m_readNext) dropReadAhead();
        if (m_pending + count <= kBufferSize) {
            std::memcpy(m_buffer.get() + m_pending, data, count);
            m_pending += count;
        } else {
            putSlowly(data, count);
        }
    }
    void putSlowly(const void* data, std::size_t count);
    void flushPending();
    void dropReadAhead();
    // Up to `count` bytes; fewer only at the end of the file.
    std::size_t take(void* data, std::size_t count);
    bool fill();
    void discardAside();

    static constexpr std::size_t kBufferSize = 1 << 16;
    bool m_text = false;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_pending = 0;   // bytes to write at the start of the buffer
    std::size_t m_readNext = 0;  // read-ahead bytes not yet taken: [next, end)
    std::size_t m_readEnd = 0;
    ULONGLONG m_readBase = 0;    // the file offset of the read-ahead buffer's first byte
    std::string m_asidePath;     // the file written while a new dump is open
    std::string m_damage;
    ULONGLONG m_damageOffset = 0;
};
