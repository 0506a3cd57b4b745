/*
 * Stores graphics records in a dump with a fixed header and reads the binary form back. Writers go
 * through put() and readers through fill() and take(), all on one 64 KB buffer that holds either
 * pending output or read-ahead, so a change of direction first flushes the one or drops the other.
 * A newly created dump normally goes to a side file, which Close() renames to the requested name
 * and Abort() or the destructor removes. An existing file is probed first, and its header settles
 * the form. readRecord() follows the letters of payloadOf() to build a chain of cells, and notes
 * an offset and a message when a record is broken.
 */
#include "graphics/RixCFileDump.h"

#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>

#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/mfc/files/CFileException.h"
#include "host/win32/HostPath.h"

const char RixCFileDump::kTextHeader[] = "R.I.X. Graphics Dump File (txt) Version  1.00\n";
const char RixCFileDump::kBinaryHeader[] = "R.I.X. Graphics Dump File (bin) Version  1.00\n";
// sizeof counts the terminating zero, so each text must be exactly 46 characters. A longer or
// shorter header would move the first binary record away from kDataOffset, where seekToData()
// expects it.
static_assert(sizeof(RixCFileDump::kTextHeader) == RixCFileDump::kHeaderLength + 1);
static_assert(sizeof(RixCFileDump::kBinaryHeader) == RixCFileDump::kHeaderLength + 1);

namespace {
// The binary form is little-endian whatever the machine.
template <typename T>
void encode(unsigned char* out, T value) {
    // The lowest byte goes first: the 16-bit value 258 is stored as 02 01. A big-endian machine
    // reverses the bytes to get the same file.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &value, sizeof value);
    } else {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        for (std::size_t i = 0; i < sizeof value; ++i) out[i] = bytes[sizeof value - 1 - i];
    }
}

template <typename T>
T decode(const unsigned char* in) {
    // The bytes are copied rather than read through a cast pointer, since `in` need not be aligned
    // for T.
    T value;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, in, sizeof value);
    } else {
        unsigned char bytes[sizeof value];
        for (std::size_t i = 0; i < sizeof value; ++i) bytes[i] = in[sizeof value - 1 - i];
        std::memcpy(&value, bytes, sizeof value);
    }
    return value;
}

// What a record of each opcode carries, in order.
enum Field : char { kInt = 'i', kString = 's', kReal = 'r', kPoint = 'p', kMatrix = 'm' };
// Each letter is one field, in the order in which the write methods put it. The empty string means
// that the end mark follows the opcode at once. An opcode that gains a payload must be entered
// here too, or readRecord() takes the first payload bytes for the end mark.
const char* payloadOf(int code) {
    switch (code) {
        case kWcsLine: return "pp";
        case kPushBodyEdgeColorMode:
        case kPushBodyFaceColorMode:
        case kPushColor:
        case kPushFillType:
        case kPushGsMarker:
        case kPushLineWeight:
        case kPushRenderMode: return "i";
        case kPushEnt:
        case kPushLayer:
        case kPushLinetype:
        case kPushViewConfig:
        case kPushViewParams:
        case kPushViewRep:
        case kPushViewSet: return "s";
        case kPushLineTypeScale: return "r";
        case kPushPlotStyle: return "ii";
        case kPushViewDir: return "p";
        case kPushXform: return "m";
        case kEntityBegin:
        case kEntityEnd: return "ss";
        default: return "";
    }
}

// Appends a cell to a chain being built; false when memory ran out.
bool append(resbuf*& head, resbuf*& tail, resbuf* cell) {
    // `tail` is used only once `head` is set, so it may start as null. readRecord() passes the
    // record's own chain as `head`, so cells already appended are released with the record when a
    // later field fails.
    if (!cell) return false;
    (head ? tail->rbnext : head) = cell;
    tail = cell;
    return true;
}

// A name beside the dump that no file has: a file of the user's that happens
// to be called like it is never emptied.
std::string asideName(const char* name) {
    static unsigned serial = 0;
    for (;;) {
        // The process id separates programs and the serial separates dumps of one program: "a.dmp"
        // may give "a.dmp.rix4321-1". Keeping the name as prefix puts the side file in the same
        // directory, so the later rename stays within one file system.
        std::string aside = std::string(name) + ".rix" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
        struct stat st;
        // lstat() looks at the link itself, so a symbolic link that leads nowhere still counts as
        // a name in use.
        if (::lstat(rixHostPath(aside.c_str()).c_str(), &st) != 0 && errno == ENOENT) return aside;
    }
}
}  // namespace

RixCFileDump::RixCFileDump() : m_buffer(new char[kBufferSize]) {}

RixCFileDump::~RixCFileDump() {
    // An unclosed side file is thrown away, pending bytes included. A file written in place still
    // gets its pending bytes, and a failure is swallowed there because a destructor must not
    // throw.
    if (!m_asidePath.empty()) {
        discardAside();
    } else if (IsOpen() && m_pending) {
        try {
            flushPending();
        } catch (CFileException* e) {
            e->Delete();
        }
    }
}

void RixCFileDump::discardAside() {
    // This calls the base class directly, since this class's Abort() calls discardAside() itself.
    // Dropping the pending count keeps the discarded bytes from being flushed later.
    CFile::Abort();
    ::unlink(rixHostPath(m_asidePath.c_str()).c_str());
    m_asidePath.clear();
    m_pending = 0;
}

BOOL RixCFileDump::Open(const char* name, UINT flags, CFileException* error) {
    if (IsOpen()) return CFile::Open(name, flags, error);  // refused, and what is pending stays
    m_damage.clear();
    // Close() leaves the read-ahead counters as they are, so an object opened again must reset
    // them or it would hand out bytes of the previous file.
    m_pending = m_readNext = m_readEnd = 0;
    m_readBase = 0;
    if (!name) name = "";
    if (flags & modeCreate) {
        // With modeNoTruncate the existing content is to be kept, so the file is written in place
        // and Close() has nothing to rename.
        const bool aside = !(flags & modeNoTruncate);
        const std::string path = aside ? asideName(name) : std::string(name);
        if (!CFile::Open(path.c_str(), flags, error)) {
            if (error) error->m_strFileName = name;
            return FALSE;
        }
        // The caller sees the requested name, not that of the side file. Close() also takes it as
        // the target of the rename.
        m_strFileName = name;
        if (aside) m_asidePath = path;
        // The form has to be set before writeHeader(), which picks the header by it.
        m_text = (flags & typeText) != 0;
        writeHeader();
        return TRUE;
    }
    bool opened = false, isTextDump = false, isDump = false;
    int version = 0;
    // A file that cannot be opened passes the next two tests and fails in CFile::Open() below,
    // which fills in the real cause. One that opens but is no dump is refused here.
    probeDumpFile(name, opened, isTextDump, isDump, version);
    if (opened && !isDump) {
        if (error) *error = CFileException(CFileException::invalidFile, -1, name);
        return FALSE;
    }
    if (isDump) {
        m_text = isTextDump;
        // The header outweighs the caller's flags: a text dump opened with typeBinary loses that
        // bit and gets typeText.
        flags = (flags & ~UINT(typeText | typeBinary)) | (isTextDump ? typeText : typeBinary);
    }
    if (!CFile::Open(name, flags, error)) return FALSE;
    m_text = (flags & typeText) != 0;
    return TRUE;
}

void RixCFileDump::Close() {
    if (!IsOpen()) return;
    // If this write throws, m_asidePath is still set, so the destructor removes the incomplete
    // side file and the old dump stays.
    flushPending();
    CFile::Close();
    if (m_asidePath.empty()) return;
    const std::string from = rixHostPath(m_asidePath.c_str()), to = rixHostPath(m_strFileName.c_str());
    // rename() replaces an existing target in one step, so the name refers to the old dump or to
    // the complete new one, not to a half-written file.
    if (::rename(from.c_str(), to.c_str()) != 0) {
        // errno is saved first because unlink() may change it. The path is cleared before the
        // throw, so the destructor doesn't try to discard the file again.
        const int e = errno;
        ::unlink(from.c_str());
        m_asidePath.clear();
        AfxThrowFileException(CFileException::OsErrorToException(e), e, m_strFileName.c_str());
    }
    m_asidePath.clear();
}

void RixCFileDump::Abort() {
    if (!m_asidePath.empty()) discardAside();
    // Clearing the counters instead of flushing means that bytes not yet written are lost, as an
    // abort intends.
    m_pending = m_readNext = m_readEnd = 0;
    CFile::Abort();
}

// Reached when the new bytes don't fit behind the pending ones. With 65530 pending and 10 more,
// the sum 65540 exceeds 65536, so the 65530 are written and the 10 start the buffer anew. A block
// larger than the whole buffer goes straight to the file, after the flush, so the order of bytes
// is kept.
void RixCFileDump::putSlowly(const void* data, std::size_t count) {
    flushPending();
    if (count > kBufferSize) {
        CFile::Write(data, static_cast<UINT>(count));
        return;
    }
    std::memcpy(m_buffer.get(), data, count);
    m_pending = count;
}

void RixCFileDump::flushPending() {
    if (!m_pending) return;
    const std::size_t count = m_pending;
    // Nothing is written twice, even when the write fails.
    m_pending = 0;
    CFile::Write(m_buffer.get(), static_cast<UINT>(count));
}

// The base file stands at the end of what was read ahead, not where the reader stopped. With 100
// bytes read ahead and 30 taken, it moves back 70, so that a following write lands where the
// reader stands.
void RixCFileDump::dropReadAhead() {
    const std::size_t unread = m_readEnd - m_readNext;
    m_readNext = m_readEnd = 0;
    if (unread) CFile::Seek(-static_cast<LONGLONG>(unread), current);
}

// Called when the read-ahead is used up. Pending output must leave first, because the read
// overwrites the same buffer. The base offset is taken before the read, which keeps readOffset()
// equal to the file offset of the next byte.
bool RixCFileDump::fill() {
    flushPending();
    m_readNext = m_readEnd = 0;
    m_readBase = CFile::GetPosition();
    const UINT n = CFile::Read(m_buffer.get(), kBufferSize);
    m_readEnd = n;
    return n > 0;
}

// Refills as often as needed, so a value may straddle two buffers. A result below `count` means
// that the file ended, and the typed readers compare the two.
std::size_t RixCFileDump::take(void* data, std::size_t count) {
    auto* out = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < count) {
        if (m_readNext == m_readEnd && !fill()) break;
        std::size_t n = std::min(count - done, m_readEnd - m_readNext);
        std::memcpy(out + done, m_buffer.get() + m_readNext, n);
        m_readNext += n;
        done += n;
    }
    return done;
}

UINT RixCFileDump::Read(void* buffer, UINT count) {
    if (!IsOpen()) return CFile::Read(buffer, count);
    return static_cast<UINT>(take(buffer, count));
}

void RixCFileDump::Write(const void* buffer, UINT count) {
    if (!IsOpen()) {
        CFile::Write(buffer, count);  // fails as an unopened file does
        return;
    }
    if (count) put(buffer, count);
}

ULONGLONG RixCFileDump::Seek(LONGLONG offset, UINT from) {
    flushPending();
    // A relative move counts from the reader's position, not the base file's. With the file at
    // 1000 and 200 bytes unread, the reader is at 800, so an offset of 10 becomes -190 and leads
    // to 810.
    if (from == current) offset -= static_cast<LONGLONG>(m_readEnd - m_readNext);
    m_readNext = m_readEnd = 0;
    const ULONGLONG position = CFile::Seek(offset, from);
    m_readBase = position;
    return position;
}

ULONGLONG RixCFileDump::GetPosition() const {
    // Pending bytes lie ahead of the base file's position and unread ones behind it. At most one
    // of the two amounts is nonzero.
    return CFile::GetPosition() + m_pending - (m_readEnd - m_readNext);
}

// Pending bytes may reach past the end of the file on disk, and they count as length already.
ULONGLONG RixCFileDump::GetLength() const { return std::max(CFile::GetLength(), GetPosition()); }

void RixCFileDump::SetLength(ULONGLONG length) {
    // Pending bytes are written at their place and unread ones given back before the length
    // changes, so the buffer holds nothing of the old state.
    flushPending();
    if (m_readEnd != m_readNext) dropReadAhead();
    CFile::SetLength(length);
}

void RixCFileDump::Flush() {
    flushPending();
    CFile::Flush();
}

void RixCFileDump::probeDumpFile(const char* name, bool& opened, bool& isText, bool& isDump, int& version) {
    opened = isText = isDump = false;
    version = 0;
    CFile file;
    if (!file.Open(name, modeRead | shareDenyWrite)) return;
    opened = true;
    char head[kHeaderLength] = {};  // 45 bytes read, the last one stays the terminator
    UINT got = 0;
    try {
        got = file.Read(head, kHeaderLength - 1);
    } catch (CFileException* e) {
        e->Delete();
    }
    file.Abort();
    // The first 40 characters reach through the first blank after "Version", so the comparison
    // accepts a dump of any version. A shorter file can't be one.
    if (got < 40) return;
    if (std::memcmp(head, kTextHeader, 40) == 0) {
        isText = true;
    } else if (std::memcmp(head, kBinaryHeader, 40) != 0) {
        return;
    }
    int major = 0, minor = 0;
    // Parsing starts at the second blank, which %d skips: " 1.00" gives 1 and 0, hence version
    // 100, and " 2.15" would give 215. A header without a readable number is reported as no dump
    // in either form.
    if (std::sscanf(head + 40, "%d.%d", &major, &minor) != 2) {
        isText = false;
        return;
    }
    isDump = true;
    version = major * 100 + minor;
}

bool RixCFileDump::writeHeader() {
    // The binary header takes its zero byte along, 47 bytes in all, which puts the first record at
    // kDataOffset.
    if (m_text)
        put(kTextHeader, kHeaderLength);
    else
        put(kBinaryHeader, kHeaderLength + 1);
    return true;
}

bool RixCFileDump::writeText(const char* text) {
    // Null is written as an empty string. The binary form stores the terminating zero, by which
    // readText() finds the end.
    if (!text) text = "";
    put(text, std::strlen(text) + (m_text ? 0 : 1));
    return true;
}

bool RixCFileDump::writeSeparator() {
    // Binary fields have a fixed size or end with a zero byte, so they need nothing between them.
    if (m_text) put(", ", 2);
    return true;
}

bool RixCFileDump::writeOpcode(int code) {
    if (m_text) {
        char text[40];
        const char* name = dumpOpcodeName(code);
        // An opcode without a name is written as its number, so the text form still shows it.
        int n = name ? std::snprintf(text, sizeof text, "%s: ", name) : std::snprintf(text, sizeof text, "%d: ", code);
        put(text, static_cast<std::size_t>(n));
    } else {
        unsigned char bytes[2];
        encode(bytes, static_cast<std::uint16_t>(code));
        put(bytes, 2);
    }
    return true;
}

bool RixCFileDump::writeLong(std::int32_t value) {
    if (m_text) {
        char text[16];
        put(text, static_cast<std::size_t>(std::snprintf(text, sizeof text, "%ld", static_cast<long>(value))));
    } else {
        unsigned char bytes[4];
        encode(bytes, value);
        put(bytes, 4);
    }
    return true;
}

bool RixCFileDump::writeReal(double value) {
    if (m_text) {
        char text[40];
        // Eight significant digits are kept, so 1234.56789012 becomes 1234.5679 in the text form.
        // The binary form keeps every bit.
        put(text, static_cast<std::size_t>(std::snprintf(text, sizeof text, "%2.8g", value)));
    } else {
        unsigned char bytes[8];
        encode(bytes, value);
        put(bytes, 8);
    }
    return true;
}

bool RixCFileDump::endRecord() {
    if (m_text) {
        put("\n", 1);
        return true;
    }
    // The binary end mark is itself a two-byte opcode, which readRecord() demands after the last
    // field.
    return writeOpcode(kEOC);
}

void RixCFileDump::writeDoubles(const double* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (i) writeSeparator();
        writeReal(values[i]);
    }
}

void RixCFileDump::writeWcsLine(const AcGePoint3d& start, const AcGePoint3d& end) {
    const double values[6] = {start.x, start.y, start.z, end.x, end.y, end.z};
    if (m_text) {
        writeOpcode(kWcsLine);
        writeDoubles(values, 6);
        endRecord();
        return;
    }
    // The commonest record of a dump, in one piece.
    unsigned char record[2 + 6 * 8 + 2];
    // The 52 bytes must match what the separate calls would write: the opcode at 0, the six
    // doubles at 2, 10, 18, 26, 34 and 42, and the end mark at 50. readRecord() reads them by the
    // same "pp" layout as two points.
    encode(record, static_cast<std::uint16_t>(kWcsLine));
    for (int i = 0; i < 6; ++i) encode(record + 2 + 8 * i, values[i]);
    encode(record + 50, static_cast<std::uint16_t>(kEOC));
    put(record, sizeof record);
}

void RixCFileDump::writeBareRecord(int code) {
    writeOpcode(code);
    endRecord();
}

void RixCFileDump::writeIntRecord(int code, std::int32_t value) {
    writeOpcode(code);
    writeLong(value);
    endRecord();
}

void RixCFileDump::writeNamedRecord(int code, const char* name) {
    writeOpcode(code);
    writeText(name);
    endRecord();
}

void RixCFileDump::writePushBodyEdgeColorMode(int mode) { writeIntRecord(kPushBodyEdgeColorMode, mode); }
void RixCFileDump::writePushBodyFaceColorMode(int mode) { writeIntRecord(kPushBodyFaceColorMode, mode); }
void RixCFileDump::writePushClipBoundary() { writeBareRecord(kPushClipBoundary); }
void RixCFileDump::writePushColor(int colorIndex) { writeIntRecord(kPushColor, colorIndex); }
void RixCFileDump::writePushEnt(const char* name) { writeNamedRecord(kPushEnt, name); }
void RixCFileDump::writePushFillType(int fillType) { writeIntRecord(kPushFillType, fillType); }
void RixCFileDump::writePushGsMarker(int marker) { writeIntRecord(kPushGsMarker, marker); }
void RixCFileDump::writePushLayer(const char* name) { writeNamedRecord(kPushLayer, name); }
void RixCFileDump::writePushLinetype(const char* name) { writeNamedRecord(kPushLinetype, name); }

void RixCFileDump::writePushLineTypeScale(double scale) {
    writeOpcode(kPushLineTypeScale);
    writeReal(scale);
    endRecord();
}

void RixCFileDump::writePushLineWeight(int lineWeight) { writeIntRecord(kPushLineWeight, lineWeight); }
void RixCFileDump::writePushMaskProfile() { writeBareRecord(kPushMaskProfile); }

void RixCFileDump::writePushPlotStyle(int nameType, std::int32_t plotStyleId) {
    writeOpcode(kPushPlotStyle);
    writeLong(nameType);
    writeSeparator();
    writeLong(plotStyleId);
    endRecord();
}

void RixCFileDump::writePushRenderMode(int renderMode) { writeIntRecord(kPushRenderMode, renderMode); }
void RixCFileDump::writePushViewConfig(const char* name) { writeNamedRecord(kPushViewConfig, name); }

void RixCFileDump::writePushViewDir(const AcGeVector3d& direction) {
    const double values[3] = {direction.x, direction.y, direction.z};
    writeOpcode(kPushViewDir);
    writeDoubles(values, 3);
    endRecord();
}

void RixCFileDump::writePushViewParams(const char* name) { writeNamedRecord(kPushViewParams, name); }
void RixCFileDump::writePushViewRep(const char* name) { writeNamedRecord(kPushViewRep, name); }
void RixCFileDump::writePushViewSet(const char* name) { writeNamedRecord(kPushViewSet, name); }

void RixCFileDump::writePushXform(const AcGeMatrix3d& transform) {
    writeOpcode(kPushXform);
    // The 16 entries lie one after another in memory, row by row, and readRecord() keeps that
    // order in its binary chunk.
    writeDoubles(&transform.entry[0][0], 16);
    endRecord();
}

void RixCFileDump::writeEntityBegin(const char* className, const char* handle) {
    writeOpcode(kEntityBegin);
    writeText(className);
    writeSeparator();
    writeText(handle);
    endRecord();
}

void RixCFileDump::writeEntityEnd(const char* className, const char* handle) {
    writeOpcode(kEntityEnd);
    writeText(className);
    writeSeparator();
    writeText(handle);
    endRecord();
}

bool RixCFileDump::seekToData() {
    try {
        // Skips the header with its zero byte. A failed seek becomes a false result, so callers
        // need not catch it.
        Seek(kDataOffset, begin);
    } catch (CFileException* e) {
        e->Delete();
        return false;
    }
    return true;
}

bool RixCFileDump::readOpcode(int& code) {
    if (m_text) return false;
    unsigned char bytes[2];
    if (take(bytes, 2) != 2) return false;
    const int value = decode<std::uint16_t>(bytes);
    // A value beyond the last known opcode is refused and `code` keeps its old value, but the two
    // bytes have been consumed.
    if (value > kLastDumpOpcode) return false;
    code = value;
    return true;
}

bool RixCFileDump::readLong(std::int32_t& value) {
    if (m_text) return false;
    unsigned char bytes[4];
    if (take(bytes, 4) != 4) return false;
    value = decode<std::int32_t>(bytes);
    return true;
}

bool RixCFileDump::readReal(double& value) {
    if (m_text) return false;
    unsigned char bytes[8];
    if (take(bytes, 8) != 8) return false;
    value = decode<double>(bytes);
    return true;
}

// Collects bytes up to the zero, across as many buffers as the string spans; `collected` holds the
// parts from earlier ones. On failure `text` stays null, so the caller has nothing to free.
bool RixCFileDump::readText(char*& text) {
    text = nullptr;
    if (m_text) return false;
    std::string collected;
    for (;;) {
        if (m_readNext == m_readEnd && !fill()) return false;
        const char* from = m_buffer.get() + m_readNext;
        const std::size_t available = m_readEnd - m_readNext;
        const auto* zero = static_cast<const char*>(std::memchr(from, 0, available));
        if (!zero) {
            collected.append(from, available);
            m_readNext = m_readEnd;
            continue;
        }
        const std::size_t n = static_cast<std::size_t>(zero - from);
        char* copy = static_cast<char*>(std::malloc(collected.size() + n + 1));
        if (!copy) return false;
        std::memcpy(copy, collected.data(), collected.size());
        std::memcpy(copy + collected.size(), from, n);
        copy[collected.size() + n] = '\0';
        // The extra one steps over the terminating zero, so the next field starts right behind it.
        m_readNext += n + 1;
        text = copy;
        return true;
    }
}

void RixCFileDump::setDamage(ULONGLONG offset, const std::string& what) {
    // damaged() tests only the text, so `what` must not be empty. The note stays until Open()
    // clears it or another replaces it.
    m_damageOffset = offset;
    m_damage = what;
}

bool RixCFileDump::readRecord(DumpRecord& record) {
    record.clear();
    if (m_text) return false;
    // Kept because most damage is reported at the record's first byte, which is passed by the time
    // the damage shows.
    const ULONGLONG start = readOffset();
    unsigned char bytes[2];
    const std::size_t got = take(bytes, 2);
    if (got == 0) return false;  // the end of the dump
    char what[160];
    // Shared exit for a record that ends too early. It names the record once m_opcode is set,
    // frees the cells read so far and returns false for the caller to pass on.
    auto cutOff = [&] {
        if (record.m_opcode)
            std::snprintf(what, sizeof what, "the %s record is cut off by the end of the file",
                          dumpOpcodeName(record.m_opcode));
        else
            std::snprintf(what, sizeof what, "a record is cut off by the end of the file");
        setDamage(start, what);
        record.clear();
        return false;
    };
    // clear() releases only the chain, so the opcode of the previous record would otherwise appear
    // in the message of cutOff().
    record.m_opcode = 0;
    if (got < 2) return cutOff();
    const int code = decode<std::uint16_t>(bytes);
    if (code > kLastDumpOpcode) {
        std::snprintf(what, sizeof what, "unknown opcode %d", code);
        setDamage(start, what);
        return false;
    }
    record.m_opcode = code;
    resbuf* tail = nullptr;
    // One cell is added for each letter: "pp" reads 48 bytes into two point cells, and "ss" reads
    // two strings. Values are read before their cell is allocated, so a cut-off leaves no loose
    // cell behind.
    for (const char* field = payloadOf(code); *field; ++field) {
        resbuf* cell = nullptr;
        switch (*field) {
            case kInt: {
                std::int32_t value;
                if (!readLong(value)) return cutOff();
                cell = acutNewRb(RTLONG);
                if (cell) cell->resval.rlong = value;
                break;
            }
            case kReal: {
                double value;
                if (!readReal(value)) return cutOff();
                cell = acutNewRb(RTREAL);
                if (cell) cell->resval.rreal = value;
                break;
            }
            case kPoint: {
                double xyz[3];
                for (double& v : xyz)
                    if (!readReal(v)) return cutOff();
                cell = acutNewRb(RT3DPOINT);
                if (cell) std::memcpy(cell->resval.rpoint, xyz, sizeof xyz);
                break;
            }
            case kMatrix: {
                double entries[16];
                for (double& v : entries)
                    if (!readReal(v)) return cutOff();
                // A binary chunk, which the release function frees with its cell.
                cell = acutNewRb(1004);
                if (cell) {
                    cell->resval.rbinary.buf = static_cast<char*>(std::malloc(sizeof entries));
                    // A chunk cell without its buffer is released and turned into null, so
                    // append() below reports it like a cell that couldn't be allocated.
                    if (!cell->resval.rbinary.buf) {
                        acutRelRb(cell);
                        cell = nullptr;
                        break;
                    }
                    std::memcpy(cell->resval.rbinary.buf, entries, sizeof entries);
                    cell->resval.rbinary.clen = sizeof entries;
                }
                break;
            }
            case kString: {
                // A string without an end is reported where the string starts, which lies behind
                // the record's start.
                const ULONGLONG at = readOffset();
                char* text = nullptr;
                if (!readText(text)) {
                    std::snprintf(what, sizeof what,
                                  "the string of the %s record has no terminating zero byte before the end of the file",
                                  dumpOpcodeName(code));
                    setDamage(at, what);
                    record.clear();
                    return false;
                }
                cell = acutNewRb(RTSTR);
                // The cell takes over the malloc'ed string and frees it with the chain. Without a
                // cell it has to be freed here.
                if (cell)
                    cell->resval.rstring = text;
                else
                    std::free(text);
                break;
            }
        }
        if (!append(record.m_values, tail, cell)) {
            setDamage(start, "out of memory");
            record.clear();
            return false;
        }
    }
    // A wrong end mark is reported at its own offset, with the record's start in the message. The
    // check also shows when a payload had another length than its opcode calls for, before the
    // next record is read from the wrong place.
    const ULONGLONG markAt = readOffset();
    if (take(bytes, 2) != 2) return cutOff();
    if (decode<std::uint16_t>(bytes) != kEOC) {
        std::snprintf(what, sizeof what, "the %s record at byte %llu has no end mark at byte %llu",
                      dumpOpcodeName(code), static_cast<unsigned long long>(start),
                      static_cast<unsigned long long>(markAt));
        setDamage(markAt, what);
        record.clear();
        return false;
    }
    return true;
}
