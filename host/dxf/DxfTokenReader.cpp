/*
 * Splits a DXF file into tags, each a group code with its parsed value, from either the ASCII or
 * the binary form. open() maps the file and openMemory() takes a caller's buffer; both go through
 * start(), which tells the form from the first bytes and refuses what is plainly no DXF. next()
 * then hands out one tag per call through nextAscii() or nextBinary(), with texts as views into
 * the input, while moveWindow() keeps a mapped file's pages in memory near the reading position.
 * The first fault sets m_error and m_done, after which next() returns false.
 */
#include "host/dxf/DxfTokenReader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>

static_assert(std::endian::native == std::endian::little,
              "binary DXF values are read as little-endian memory");

namespace {

constexpr char kBinarySentinel[] = "AutoCAD Binary DXF\r\n\x1a";  // and a zero byte
// The mapped window moves in steps of this size: pages up to one step ahead
// of the reader are mapped, those behind it given back but for a margin.
constexpr std::ptrdiff_t kWindowStep = 2 << 20;
constexpr std::size_t kReleaseMargin = 512 << 10;
// 18 letters and spaces, then CR, LF and 1A, then the zero that ends the string literal: 18 + 3 +
// 1 = 22.
constexpr std::size_t kBinarySentinelSize = 22;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (isBlank(s[b]) || s[b] == '\r')) ++b;
    while (e > b && (isBlank(s[e - 1]) || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

// Shown in messages: a value line cut to a readable length.
std::string quoted(std::string_view s) {
    constexpr std::size_t kMax = 40;
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size() && i < kMax; ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    }
    if (s.size() > kMax) out += "...";
    out += '"';
    return out;
}

// Takes 1 to 16 hexadecimal digits, the most that 64 bits can hold; 1F gives 1 * 16 + 15 = 31. A
// value with the top bit set comes out negative, and DxfTag::handle() casts it back.
bool parseHandle(std::string_view s, std::int64_t& out) {
    if (s.empty() || s.size() > 16) return false;
    std::uint64_t v = 0;
    for (char c : s) {
        unsigned d;
        if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
        else if (c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
        else return false;
        v = (v << 4) | d;
    }
    out = static_cast<std::int64_t>(v);
    return true;
}

// A malformed or empty handle does not stop the reading: the tag goes out with value 0 and its
// text as written, and kBadHandle tells it from a real 0.
void setHandle(DxfTag& tag) {
    tag.flags = 0;
    if (!parseHandle(tag.text, tag.integer)) {
        tag.integer = 0;
        tag.flags = DxfTag::kBadHandle;
    }
}

// Integer values as writers produce them: "  70" padding (already
// trimmed), an optional '+', and now and then a redundant ".0" fraction.
bool parseInteger(const char* b, const char* e, std::int64_t& out) {
    const char* p = b;
    bool negative = false;
    if (p < e && (*p == '-' || *p == '+')) negative = *p++ == '-';
    const char* digits = p;
    // Up to 18 digits cannot overflow 64 bits, so the loop needs no range check.
    std::uint64_t v = 0;
    while (p < e && *p >= '0' && *p <= '9' && p - digits < 18) v = v * 10 + unsigned(*p++ - '0');
    if (p == digits) return false;
    if (p < e && *p >= '0' && *p <= '9') {  // long: let the library check the range
        // from_chars refuses a leading plus but takes a minus, so only the plus is skipped. It
        // reads the number anew from its sign and reports one beyond the 64-bit range.
        const char* start = *b == '+' ? b + 1 : b;
        auto [q, ec] = std::from_chars(start, e, out);
        if (ec != std::errc()) return false;
        p = q;
    } else {
        out = negative ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
    }
    if (p == e) return true;
    if (*p != '.') return false;
    // A point followed by nothing but zeros is accepted: 70.0 and 70. both give 70, while 70.5 is
    // refused.
    for (++p; p < e; ++p)
        if (*p != '0') return false;
    return true;
}

// For a 16-bit code both -1 and 65535 pass. The value is kept as written and is not folded into
// the signed range here.
bool integerFits(DxfValueType type, std::int64_t v) {
    switch (type) {
        // 16- and 32-bit codes also come written as their unsigned bit patterns.
        case DxfValueType::kInt16: return v >= -32768 && v <= 65535;
        case DxfValueType::kInt32: return v >= std::numeric_limits<std::int32_t>::min() &&
                                          v <= std::numeric_limits<std::uint32_t>::max();
        default: return true;
    }
}

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool parseReal(const char* b, const char* e, double& out) {
    // Plain decimals whose digits fit a double exactly are one division of
    // two exact values, which rounds correctly; the rest goes to the library.
    const char* p = b;
    // A text this long carries 16 digits or more (writers put 16 or 17),
    // past what the exact way mostly takes: reading them twice only costs.
    if (e - b > 17) p = e;
    bool negative = false;
    if (p < e && (*p == '-' || *p == '+')) negative = *p++ == '-';
    // 12.50 gives m = 1250 and fraction = 2, and 1250 / 100 is 12.5. At most 19 digits are
    // gathered, and 19 nines still fit in 64 unsigned bits.
    std::uint64_t m = 0;
    int digits = 0, fraction = 0;
    while (p < e && *p >= '0' && *p <= '9' && digits < 19) {
        m = m * 10 + unsigned(*p++ - '0');
        ++digits;
    }
    if (p < e && *p == '.') {
        ++p;
        while (p < e && *p >= '0' && *p <= '9' && digits < 19) {
            m = m * 10 + unsigned(*p++ - '0');
            ++digits;
            ++fraction;
        }
    }
    // Whole numbers up to 2^53 and powers of ten up to 1e22 are exact in a double, which the
    // single rounding of the division depends on. An exponent or leftover digits leave p short of
    // e and send the text to the library.
    if (p == e && digits > 0 && m <= (std::uint64_t(1) << 53) && fraction <= 22) {
        const double v = static_cast<double>(m) / kPowersOfTen[fraction];
        out = negative ? -v : v;
        return true;
    }
    const char* start = (b < e && *b == '+') ? b + 1 : b;
    auto [q, ec] = std::from_chars(start, e, out, std::chars_format::general);
    // The whole text must be used up, so 1.5x is refused, as is an empty value.
    return ec == std::errc() && q == e && q != start;
}

// The first '\n' in [p, end), eight bytes at a time: values are short,
// and a library call per line costs more than the search.
const char* findNewline(const char* p, const char* end) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    constexpr std::uint64_t kNewlines = 0x0A0A0A0A0A0A0A0AULL;
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        const std::uint64_t x = word ^ kNewlines;
        // A newline byte becomes zero under the XOR, and the subtraction raises its high bit. A
        // borrow can raise false marks, but just in bytes above the first real one, so the lowest
        // mark is exact. In little-endian order that is the earliest byte, and its bit index
        // divided by 8 is the offset: bit 23 lies in byte 2.
        const std::uint64_t found = (x - kOnes) & ~x & kHigh;
        if (found) return p + (std::countr_zero(found) >> 3);
        p += 8;
    }
    for (; p < end; ++p)
        if (*p == '\n') return p;
    return nullptr;
}

template <class T>
T loadLittle(const char* p) {
    // Values in a binary file have no alignment; copying the bytes avoids a misaligned read.
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace

DxfTokenReader::DxfTokenReader() = default;

DxfTokenReader::~DxfTokenReader() {
    if (m_map) munmap(m_map, m_mapSize);
}

bool DxfTokenReader::open(const std::string& path) {
    m_name = path;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        m_error = path + ": cannot be opened: " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        m_error = path + ": is not a readable file";
        ::close(fd);
        return false;
    }
    m_mapSize = static_cast<std::size_t>(st.st_size);
    // mmap refuses a length of zero, so an empty file stays unmapped and start() reports it as
    // empty.
    if (m_mapSize > 0) {
        void* map = mmap(nullptr, m_mapSize, PROT_READ, MAP_PRIVATE, fd, 0);
        if (map == MAP_FAILED) {
            m_error = path + ": cannot be mapped: " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        m_map = map;
        madvise(m_map, m_mapSize, MADV_SEQUENTIAL);
        madvise(m_map, m_mapSize, MADV_WILLNEED);
    }
    ::close(fd);
    // The mapping outlives the descriptor, which is why the file could be closed already.
    m_begin = static_cast<const char*>(m_map);
    m_end = m_begin + m_mapSize;
    if (!start()) return false;
    if (m_map) moveWindow();
    return true;
}

bool DxfTokenReader::openMemory(std::string_view data, std::string name) {
    m_name = std::move(name);
    // The bytes are not copied: tags point into data, which must outlive the reading and the views
    // taken from it.
    m_begin = data.data();
    m_end = m_begin + data.size();
    return start();
}

bool DxfTokenReader::start() {
    m_pos = m_releasedTo = m_begin;
    m_line = 1;
    m_done = m_sawEof = false;
    m_error.clear();
    const std::size_t n = size();
    if (n >= kBinarySentinelSize && std::memcmp(m_begin, kBinarySentinel, kBinarySentinelSize) == 0) {
        m_binary = true;
        m_pos = m_begin + kBinarySentinelSize;
        // The first pair is 0/SECTION: its code is 00 00 with two-byte codes
        // (R13 and later), a single 00 before.
        if (n >= kBinarySentinelSize + 2 && m_pos[0] == 0) {
            m_twoByteCodes = m_pos[1] == 0;
            return true;
        }
        m_error = m_name + ": binary DXF without a first section";
        return false;
    }
    if (n >= 3 && std::memcmp(m_begin, "\xEF\xBB\xBF", 3) == 0) m_pos += 3;  // UTF-8 mark
    const char* p = m_pos;
    while (p < m_end && (isBlank(*p) || *p == '\r' || *p == '\n')) ++p;
    if (p == m_end) {
        m_error = m_name + ": is empty";
        return false;
    }
    // A DWG file opens with its version, AC10 and two more digits. It would fail the group code
    // check below as well, but with a message that says less.
    if (m_end - p >= 6 && std::memcmp(p, "AC10", 4) == 0 && p[4] >= '0' && p[4] <= '9') {
        m_error = m_name + ": is a DWG drawing, not DXF";
        return false;
    }
    // A DXF file starts with a group code on its first line.
    const char* q = m_pos;
    while (q < m_end && isBlank(*q)) ++q;
    // A minus is let through, as group codes may be negative. Newlines were not skipped, so a
    // blank first line fails here.
    if (q < m_end && *q == '-') ++q;
    if (q == m_end || *q < '0' || *q > '9') {
        const char* eol = static_cast<const char*>(std::memchr(m_pos, '\n', m_end - m_pos));
        std::string_view first(m_pos, (eol ? eol : m_end) - m_pos);
        m_error = m_name + ", line 1: not a DXF file (starts with " + quoted(trimmed(first)) + ")";
        return false;
    }
    return true;
}

std::string DxfTokenReader::location(std::uint64_t where) const {
    return m_name + (m_binary ? ", byte " : ", line ") + std::to_string(where);
}

void DxfTokenReader::fail(std::uint64_t where, std::string_view message) {
    // A later fault does not replace the first message.
    if (m_error.empty()) m_error = location(where) + ": " + std::string(message);
    m_done = true;
}

bool DxfTokenReader::failAscii(std::uint64_t line, std::string_view message) {
    fail(line, message);
    return false;
}

bool DxfTokenReader::next(DxfTag& tag) {
    if (m_done) return false;
    // Readers over memory have no mapping and skip this. The distance is taken from the released
    // edge, which lies about 512 KiB behind the position after a move, so the next move comes
    // after some 1.5 MiB of reading.
    if (m_map && m_pos - m_releasedTo > kWindowStep) moveWindow();
    if (!m_binary) return nextAscii(tag);
    // Comments are passed over in both forms.
    while (nextBinary(tag))
        if (tag.code != 999) return true;
    return false;
}

// The mapping is private and never written, so dropping its pages loses
// nothing: touching one again maps it from the page cache. A margin stays
// for the record being read. Mapping ahead in one call spares a fault per
// page; where the system cannot, pages fault in as they are read.
void DxfTokenReader::moveWindow() {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t at = static_cast<std::size_t>(m_pos - m_begin);
    const std::size_t from = static_cast<std::size_t>(m_releasedTo - m_begin);
    // madvise needs a page-aligned start, so the edge is rounded down to a page. At 2.5 MiB into
    // the file the pages before 2 MiB are given back; within the first 512 KiB the result is 0 and
    // nothing is.
    const std::size_t to = at > kReleaseMargin ? (at - kReleaseMargin) / page * page : 0;
    if (to > from) madvise(static_cast<char*>(m_map) + from, to - from, MADV_DONTNEED);
    m_releasedTo = m_begin + std::max(to, from);
    const std::size_t aheadFrom = at / page * page;
    // Two steps ahead are asked for, 4 MiB, so about 2.5 MiB of them are still unread when the
    // next move comes.
    const std::size_t aheadTo = std::min(m_mapSize, at + 2 * static_cast<std::size_t>(kWindowStep));
    if (aheadTo > aheadFrom) madvise(static_cast<char*>(m_map) + aheadFrom, aheadTo - aheadFrom, MADV_POPULATE_READ);
}

bool DxfTokenReader::nextAscii(DxfTag& tag) {
    for (;;) {
        const char* p = m_pos;
        const char* const end = m_end;
        if (p == end) {
            // The input ended without a 0/EOF pair: no error is set, and m_sawEof stays false to
            // tell this from a regular end.
            m_done = true;
            return false;
        }
        const std::uint64_t codeLine = m_line;
        const char* lineStart = p;
        while (p < end && isBlank(*p)) ++p;
        bool negative = false;
        if (p < end && *p == '-') {
            negative = true;
            ++p;
        }
        // At most six digits are gathered, so code cannot overflow; a seventh stays unread and
        // makes the line fail the test below.
        int code = 0;
        const char* digits = p;
        while (p < end && *p >= '0' && *p <= '9' && p - digits < 6) code = code * 10 + (*p++ - '0');
        if (p < end && *p != '\n')
            while (p < end && (isBlank(*p) || *p == '\r')) ++p;
        // What remains must be a number alone on its line and fit a signed 16-bit code, -32768 to
        // 32767.
        if (p == digits || (p < end && *p != '\n') || code > (negative ? 32768 : 32767)) {
            const char* eol = static_cast<const char*>(std::memchr(lineStart, '\n', end - lineStart));
            std::string_view line(lineStart, (eol ? eol : end) - lineStart);
            if (trimmed(line).empty()) return failAscii(codeLine, "group code missing (blank line)");
            return failAscii(codeLine, "group code " + quoted(trimmed(line)) + " is not a number");
        }
        if (p == end) return failAscii(codeLine, "file ends after group code " +
                                                     std::to_string(negative ? -code : code) +
                                                     " without its value");
        ++p;  // the code line's '\n'
        if (negative) code = -code;

        const char* value = p;
        const char* eol = findNewline(value, end);
        const char* valueEnd = eol ? eol : end;
        // Position and line count move past the pair before the value is checked; messages still
        // give codeLine, where the group code stands.
        m_pos = eol ? eol + 1 : end;
        m_line += 2;
        // A blank line after the code is an empty value, which text codes accept; nothing at all
        // after it means a file cut short.
        if (!eol && value == end)
            return failAscii(codeLine, "file ends after group code " + std::to_string(code) +
                                           " without its value");
        while (valueEnd > value && valueEnd[-1] == '\r') --valueEnd;

        if (code == 999) continue;  // comment
        m_lastWhere = codeLine;
        tag.code = static_cast<std::int16_t>(code);
        tag.type = dxfValueType(code);
        tag.flags = 0;
        tag.dimensions = 0;
        tag.where = codeLine;
        if (tag.type == DxfValueType::kString) {
            tag.text = std::string_view(value, static_cast<std::size_t>(valueEnd - value));
            // The EOF pair itself is still returned; m_done makes the following call return false.
            if (code == 0 && trimmed(tag.text) == "EOF") m_done = m_sawEof = true;
            return true;
        }
        // Every other type is read without its padding.
        const char* b = value;
        const char* e = valueEnd;
        while (b < e && isBlank(*b)) ++b;
        while (e > b && isBlank(e[-1])) --e;
        tag.text = std::string_view(b, static_cast<std::size_t>(e - b));
        switch (tag.type) {
            case DxfValueType::kDouble:
                if (!parseReal(b, e, tag.real))
                    return failAscii(codeLine, "value " + quoted({value, std::size_t(valueEnd - value)}) +
                                                   " of group code " + std::to_string(code) +
                                                   " is not a real number");
                return true;
            case DxfValueType::kInt16:
            case DxfValueType::kInt32:
            case DxfValueType::kInt64:
            case DxfValueType::kBool:
                if (!parseInteger(b, e, tag.integer) || !integerFits(tag.type, tag.integer))
                    return failAscii(codeLine, "value " + quoted({value, std::size_t(valueEnd - value)}) +
                                                   " of group code " + std::to_string(code) +
                                                   " is not a " + dxfValueTypeName(tag.type));
                if (tag.type == DxfValueType::kBool) tag.integer = tag.integer != 0;
                return true;
            case DxfValueType::kHandle:
                setHandle(tag);
                return true;
            default:
                return true;
        }
    }
}

bool DxfTokenReader::nextBinary(DxfTag& tag) {
    const char* p = m_pos;
    const char* const end = m_end;
    if (p == end) {
        m_done = true;
        return false;
    }
    // Taken before the code is read, so a message about a value cut short gives the byte where its
    // tag begins. m_pos moves on once the whole value has been found inside the input.
    const std::uint64_t offset = static_cast<std::uint64_t>(p - m_begin);
    auto truncated = [&](const char* what) {
        fail(offset, std::string("file ends inside ") + what);
        return false;
    };
    int code;
    if (m_twoByteCodes) {
        if (end - p < 2) return truncated("a group code");
        code = loadLittle<std::int16_t>(p);
        p += 2;
    } else {
        // One-byte codes reach 254, and 255 announces a two-byte code: the bytes FF E8 03 give
        // 1000.
        code = static_cast<unsigned char>(*p++);
        if (code == 255) {  // escape to a two-byte code (extended data)
            if (end - p < 2) return truncated("a group code");
            code = loadLittle<std::int16_t>(p);
            p += 2;
        }
    }
    m_lastWhere = offset;
    tag.code = static_cast<std::int16_t>(code);
    tag.type = dxfValueType(code);
    tag.flags = 0;
    tag.dimensions = 0;
    tag.where = offset;
    tag.text = {};
    auto need = [&](std::ptrdiff_t n) { return end - p >= n; };
    switch (tag.type) {
        case DxfValueType::kInt16:
            if (!need(2)) return truncated("a 16-bit integer");
            // Sign-extended, so the bytes FF FF give -1 here, whereas 65535 written in an ASCII
            // file stays 65535.
            tag.integer = loadLittle<std::int16_t>(p);
            p += 2;
            break;
        case DxfValueType::kInt32:
            if (!need(4)) return truncated("a 32-bit integer");
            tag.integer = loadLittle<std::int32_t>(p);
            p += 4;
            break;
        case DxfValueType::kInt64:
            if (!need(8)) return truncated("a 64-bit integer");
            tag.integer = loadLittle<std::int64_t>(p);
            p += 8;
            break;
        case DxfValueType::kDouble:
            if (!need(8)) return truncated("a real number");
            tag.real = loadLittle<double>(p);
            p += 8;
            break;
        case DxfValueType::kBool:
            if (!need(1)) return truncated("a boolean");
            tag.integer = *p != 0;
            p += 1;
            break;
        case DxfValueType::kBinary: {
            if (!need(1)) return truncated("a binary chunk");
            // One length byte precedes the data, so a chunk holds at most 255 bytes; a length of 0
            // gives an empty view.
            const std::size_t n = static_cast<unsigned char>(*p++);
            if (!need(static_cast<std::ptrdiff_t>(n))) return truncated("a binary chunk");
            tag.text = std::string_view(p, n);
            tag.flags = DxfTag::kRawBytes;
            p += n;
            break;
        }
        case DxfValueType::kString:
        case DxfValueType::kHandle: {
            // The text runs to the next zero byte, which is stepped over and is not part of the
            // view.
            const char* zero = static_cast<const char*>(std::memchr(p, 0, end - p));
            if (!zero) return truncated("a text value");
            const char* b = p;
            const char* e = zero;
            // A handle without its padding, as an ASCII file's is read.
            if (tag.type == DxfValueType::kHandle) {
                while (b < e && isBlank(*b)) ++b;
                while (e > b && isBlank(e[-1])) --e;
            }
            tag.text = std::string_view(b, static_cast<std::size_t>(e - b));
            p = zero + 1;
            if (tag.type == DxfValueType::kHandle) setHandle(tag);
            else if (code == 0 && trimmed(tag.text) == "EOF") m_done = m_sawEof = true;
            break;
        }
    }
    m_pos = p;
    return true;
}
