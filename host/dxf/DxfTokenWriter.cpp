#include "host/dxf/DxfTokenWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "host/dxf/DxfRealText.h"
#include "host/dxf/DxfSaveTarget.h"
#include "host/dxf/DxfWriteBehind.h"

namespace {

constexpr std::size_t kFlushSize = 1 << 20;
constexpr std::size_t kInitialSize = 4096;
// The longest pair that is not text: a code, a real or integer, two line ends.
constexpr std::size_t kNumberPair = 8 + 48 + 4;

// "  0", " 10", "100", "1001": the code lines of every common code.
struct CodeTexts {
    static constexpr int kCount = 1072;
    static constexpr int kStride = 5;  // up to four characters and a zero
    std::array<char, kCount * kStride> chars{};
    CodeTexts() {
        for (int c = 0; c < kCount; ++c) {
            char* p = &chars[c * kStride];
            const int width = c >= 1000 ? 4 : 3;
            // Digits are filled in from the right and leading zeros become blanks, but the last
            // place is always a digit: 0 gives "  0" and 70 gives " 70".
            for (int i = width - 1, v = c; i >= 0; --i, v /= 10)
                p[i] = (v || i == width - 1) ? static_cast<char>('0' + v % 10) : ' ';
        }
    }
    // Copies the code's text (three or four characters) to out.
    char* put(char* out, int c) const {
        const char* p = &chars[c * kStride];
        // Four bytes are copied in every case. After a three-character code the fourth is the
        // zero, which the returned end leaves to be overwritten, so out needs four free bytes.
        std::memcpy(out, p, 4);
        return out + (p[3] ? 4 : 3);
    }
};

const CodeTexts& codeTexts() {
    static const CodeTexts texts;
    return texts;
}

const char kHexDigits[] = "0123456789ABCDEF";

std::string directoryOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}


}  // namespace

DxfTokenWriter::DxfTokenWriter() {
    m_codec.setUtf8();
    m_buffer.resize(kInitialSize);
}

DxfTokenWriter::DxfTokenWriter(std::string storage) : m_buffer(std::move(storage)) {
    m_codec.setUtf8();
    m_buffer.resize(std::max(m_buffer.capacity(), kInitialSize));
}

DxfTokenWriter::~DxfTokenWriter() { abandon(); }

bool DxfTokenWriter::open(const std::string& path) {
    abandon();
    m_error.clear();
    m_size = 0;
    m_flushed = 0;
    m_target = path;
    m_file = DxfSaveTarget::resolve(path);
    std::string name;
    int fd = DxfSaveTarget::createTemporary(m_file, name);
    if (fd < 0) {
        setError("cannot create a temporary file beside it");
        return false;
    }
    m_fd = fd;
    m_temporary = name;
    m_writeBehind = std::make_unique<DxfWriteBehind>(fd);
    return true;
}

void DxfTokenWriter::setWriteError(int error) {
    errno = error;
    setError("cannot be written");
}

// Keeps the first error, since later ones may only follow from it, and appends the system's text
// when errno is not zero.
void DxfTokenWriter::setError(const std::string& what) {
    if (!m_error.empty()) return;
    m_error = (m_target.empty() ? std::string("DXF output") : m_target) + ": " + what;
    if (errno) m_error += std::string(": ") + std::strerror(errno);
}

char* DxfTokenWriter::code(char* out, int c) {
    if (c >= 0 && c < CodeTexts::kCount) {
        out = codeTexts().put(out, c);
    } else {
        char digits[16];
        auto [end, ec] = std::to_chars(digits, digits + sizeof digits, c);
        for (std::ptrdiff_t n = end - digits; n < 3; ++n) *out++ = ' ';
        std::memcpy(out, digits, static_cast<std::size_t>(end - digits));
        out += end - digits;
    }
    return endLine(out);
}

void DxfTokenWriter::makeRoom(std::size_t n) {
    // The buffer grows to the flush size as the output fills it, so a small
    // drawing never pays for a whole flush buffer; past it, it is written out.
    if (m_fd >= 0 && m_size > 0 && m_size + n > kFlushSize) flush();
    if (m_buffer.size() - m_size < n) m_buffer.resize(std::max(m_buffer.size() * 2, m_size + n));
}

bool DxfTokenWriter::flush() {
    if (m_fd < 0) return !failed();
    if (!failed() && m_size > 0) {
        m_writeBehind->submit(m_buffer, m_size);
        m_flushed += m_size;
    }
    m_size = 0;
    if (!failed())
        if (const int error = m_writeBehind->error()) setWriteError(error);
    return !failed();
}

void DxfTokenWriter::writeString(int c, std::string_view utf8) {
    if (!m_codec.needsEncoding(utf8)) return writeRawString(c, utf8);
    m_scratch.clear();
    m_codec.encode(utf8, m_scratch);
    writeRawString(c, m_scratch);
}

void DxfTokenWriter::writeRawString(int c, std::string_view bytes) {
    bool lineBreak = false;
    for (char ch : bytes) lineBreak |= ch == '\n' || ch == '\r';
    if (!lineBreak) return pair(c, bytes);
    // A line break inside a value would end the value early and shift every
    // pair after it; DXF spells such characters in caret form.
    std::string caret;
    for (char ch : bytes) {
        if (ch == '\n') caret += "^J";
        else if (ch == '\r') caret += "^M";
        else caret += ch;
    }
    pair(c, caret);
}

void DxfTokenWriter::pair(int c, std::string_view value) {
    char* out = code(room(kNumberPair + value.size()), c);
    if (!value.empty()) std::memcpy(out, value.data(), value.size());
    m_size = static_cast<std::size_t>(endLine(out + value.size()) - m_buffer.data());
}

void DxfTokenWriter::writeInt(int c, std::int64_t value) {
    char* out = code(room(kNumberPair), c);
    out = std::to_chars(out, out + 24, value).ptr;
    m_size = static_cast<std::size_t>(endLine(out) - m_buffer.data());
}

void DxfTokenWriter::writeDouble(int c, double value) {
    char* out = code(room(kNumberPair), c);
    // Whole numbers below 10000 are written as their digits and ".0": the
    // shortest form, as the general case gives it, and the most common
    // value of all (every z of a flat drawing).
    if (value > -10000.0 && value < 10000.0 && value == static_cast<double>(static_cast<int>(value)) &&
        !(value == 0.0 && std::signbit(value))) {
        out = std::to_chars(out, out + 8, static_cast<int>(value)).ptr;
        *out++ = '.';
        *out++ = '0';
        m_size = static_cast<std::size_t>(endLine(out) - m_buffer.data());
        return;
    }
    char* const digits = out;
    out = dxfShortestReal(out, value);
    // Readers expect a real to look like one: "1.0", not "1".
    bool plain = true;
    for (const char* p = digits; p < out; ++p)
        if (*p != '-' && (*p < '0' || *p > '9')) {
            plain = false;
            break;
        }
    if (plain) {
        *out++ = '.';
        *out++ = '0';
    }
    m_size = static_cast<std::size_t>(endLine(out) - m_buffer.data());
}

void DxfTokenWriter::writeHandle(int c, std::uint64_t handle) {
    char digits[16];
    // Digits are stored backwards from the end: 0x2A stores A, then 2, giving "2A". The do loop
    // makes handle 0 print as "0", and sixteen digits hold any 64-bit value.
    char* p = digits + sizeof digits;
    do {
        *--p = kHexDigits[handle & 0xF];
        handle >>= 4;
    } while (handle);
    pair(c, std::string_view(p, static_cast<std::size_t>(digits + sizeof digits - p)));
}

void DxfTokenWriter::writeBinary(int c, const void* data, std::size_t size) {
    constexpr std::size_t kChunk = 127;
    const auto* bytes = static_cast<const unsigned char*>(data);
    // 300 bytes become pairs of 127, 127 and 46 bytes. The do loop makes empty data still write
    // one pair, with an empty value.
    do {
        const std::size_t n = size < kChunk ? size : kChunk;
        char* out = code(room(kNumberPair + 2 * n), c);
        for (std::size_t i = 0; i < n; ++i) {
            *out++ = kHexDigits[bytes[i] >> 4];
            *out++ = kHexDigits[bytes[i] & 0xF];
        }
        m_size = static_cast<std::size_t>(endLine(out) - m_buffer.data());
        bytes += n;
        size -= n;
    } while (size > 0);
}

void DxfTokenWriter::writePoint(int c, double x, double y) {
    writeDouble(c, x);
    writeDouble(c + 10, y);
}

void DxfTokenWriter::writePoint(int c, double x, double y, double z) {
    writeDouble(c, x);
    writeDouble(c + 10, y);
    writeDouble(c + 20, z);
}

void DxfTokenWriter::writeTag(const DxfTag& tag) {
    // A merged point stands for two or three pairs, so the dimensions are tested before the type.
    if (tag.dimensions == 3) return writePoint(tag.code, tag.point[0], tag.point[1], tag.point[2]);
    if (tag.dimensions == 2) return writePoint(tag.code, tag.point[0], tag.point[1]);
    switch (tag.type) {
        case DxfValueType::kString: return writeString(tag.code, tag.text);
        case DxfValueType::kDouble: return writeDouble(tag.code, tag.real);
        case DxfValueType::kInt16:
        case DxfValueType::kInt32:
        case DxfValueType::kInt64:
        case DxfValueType::kBool: return writeInt(tag.code, tag.integer);
        case DxfValueType::kHandle:
            if (tag.flags & DxfTag::kBadHandle) return writeRawString(tag.code, tag.text);
            return writeHandle(tag.code, tag.handle());
        case DxfValueType::kBinary:
            // Raw bytes still have to become hexadecimal; without the flag the text is written as
            // it stands.
            if (tag.flags & DxfTag::kRawBytes)
                return writeBinary(tag.code, tag.text.data(), tag.text.size());
            return writeRawString(tag.code, tag.text);
    }
}

void DxfTokenWriter::writeFormatted(std::string& pairs) {
    if (m_fd >= 0 && pairs.size() >= kFlushSize / 8) {
        // Big enough to go to the file as it is, after what is buffered.
        flush();
        if (!failed()) {
            const std::size_t n = pairs.size();
            m_writeBehind->submit(pairs, n);
            m_flushed += n;
        }
        // What pairs holds now is spent; its size is left as it is, so that
        // a writer made with it next need not clear its room again.
        return;
    }
    std::memcpy(room(pairs.size()), pairs.data(), pairs.size());
    m_size += pairs.size();
}

std::string DxfTokenWriter::takeText() {
    m_buffer.resize(m_size);
    std::string text;
    text.swap(m_buffer);
    m_size = 0;
    m_buffer.resize(kInitialSize);
    return text;
}

void DxfTokenWriter::beginSection(std::string_view name) {
    writeRawString(0, "SECTION");
    writeString(2, name);  // read as text of the file's code page
}

void DxfTokenWriter::endSection() { writeRawString(0, "ENDSEC"); }

// Names are read as text of the file's code page, like any value.
void DxfTokenWriter::headerVariable(std::string_view name) { writeString(9, name); }

void DxfTokenWriter::endOfFile() { writeRawString(0, "EOF"); }

bool DxfTokenWriter::commit() {
    if (m_fd < 0) {
        if (m_error.empty()) m_error = "DXF output: no file to commit";
        return false;
    }
    errno = 0;
    bool ok = flush();
    if (const int error = m_writeBehind->finish(); ok && error) {
        setWriteError(error);
        ok = false;
    }
    m_writeBehind.reset();
    errno = 0;
    if (ok && fsync(m_fd) != 0) {
        setError("cannot be synced to disk");
        ok = false;
    }
    if (::close(m_fd) != 0 && ok) {
        setError("cannot be closed");
        ok = false;
    }
    m_fd = -1;
    if (ok && std::rename(m_temporary.c_str(), m_file.c_str()) != 0) {
        setError("cannot replace the file");
        ok = false;
    }
    if (!ok) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
        return false;
    }
    m_temporary.clear();
    // The rename itself lasts only once the directory is synced.
    int dir = ::open(directoryOf(m_file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        ::close(dir);
    }
    return true;
}

void DxfTokenWriter::abandon() {
    m_writeBehind.reset();  // waits for the writes under way
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}
