#include "DxfTokenWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t kFlushSize = 1 << 20;

// "  0", " 10", "100", "1001": the code lines of every common code.
struct CodeTexts {
    static constexpr int kCount = 1072;
    static constexpr int kStride = 5;  // four characters and snprintf's terminator
    std::array<char, kCount * kStride> chars{};
    CodeTexts() {
        for (int c = 0; c < kCount; ++c) std::snprintf(&chars[c * kStride], kStride, "%3d", c);
    }
    std::string_view get(int c) const {
        const char* p = &chars[c * kStride];
        return std::string_view(p, p[3] ? 4 : 3);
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

std::string baseNameOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

DxfTokenWriter::DxfTokenWriter() {
    m_codec.setUtf8();
    m_buffer.reserve(kFlushSize + 4096);
}

DxfTokenWriter::~DxfTokenWriter() { abandon(); }

bool DxfTokenWriter::open(const std::string& path) {
    abandon();
    m_error.clear();
    m_buffer.clear();
    m_flushed = 0;
    m_target = path;
    std::string name = directoryOf(path) + "/." + baseNameOf(path) + ".XXXXXX";
    int fd = mkstemp(name.data());
    if (fd < 0) {
        setError("cannot create a temporary file beside it");
        return false;
    }
    // The new file takes the old one's permissions, or those of a new file.
    struct stat st {};
    mode_t mode;
    if (stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(fd, mode);
    m_fd = fd;
    m_temporary = name;
    return true;
}

void DxfTokenWriter::setError(const std::string& what) {
    if (!m_error.empty()) return;
    m_error = (m_target.empty() ? std::string("DXF output") : m_target) + ": " + what;
    if (errno) m_error += std::string(": ") + std::strerror(errno);
}

void DxfTokenWriter::code(int c) {
    if (c >= 0 && c < CodeTexts::kCount) {
        m_buffer += codeTexts().get(c);
    } else {
        char digits[16];
        auto [end, ec] = std::to_chars(digits, digits + sizeof digits, c);
        for (std::ptrdiff_t n = end - digits; n < 3; ++n) m_buffer += ' ';
        m_buffer.append(digits, end);
    }
    m_buffer += m_eol;
}

void DxfTokenWriter::line(std::string_view text) {
    m_buffer += text;
    m_buffer += m_eol;
    maybeFlush();
}

void DxfTokenWriter::maybeFlush() {
    if (m_buffer.size() >= kFlushSize && m_fd >= 0) flush();
}

bool DxfTokenWriter::flush() {
    if (m_fd < 0) return !failed();
    const char* p = m_buffer.data();
    std::size_t left = m_buffer.size();
    while (left > 0 && !failed()) {
        ssize_t n = ::write(m_fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            setError("cannot be written");
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    m_flushed += m_buffer.size() - left;
    m_buffer.clear();
    return !failed();
}

void DxfTokenWriter::writeString(int c, std::string_view utf8) {
    if (!m_codec.needsEncoding(utf8)) return writeRawString(c, utf8);
    m_scratch.clear();
    m_codec.encode(utf8, m_scratch);
    writeRawString(c, m_scratch);
}

void DxfTokenWriter::writeRawString(int c, std::string_view bytes) {
    code(c);
    if (bytes.find_first_of("\r\n") == std::string_view::npos) return line(bytes);
    // A line break inside a value would end the value early and shift every
    // pair after it; DXF spells such characters in caret form.
    for (char ch : bytes) {
        if (ch == '\n') m_buffer += "^J";
        else if (ch == '\r') m_buffer += "^M";
        else m_buffer += ch;
    }
    line({});
}

void DxfTokenWriter::writeInt(int c, std::int64_t value) {
    code(c);
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    line(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void DxfTokenWriter::writeDouble(int c, double value) {
    code(c);
    char digits[40];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits - 2, value);
    // Readers expect a real to look like one: "1.0", not "1".
    bool plain = true;
    for (const char* p = digits; p < end; ++p)
        if (*p != '-' && (*p < '0' || *p > '9')) plain = false;
    if (plain) {
        *end++ = '.';
        *end++ = '0';
    }
    line(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void DxfTokenWriter::writeHandle(int c, std::uint64_t handle) {
    code(c);
    char digits[17];
    char* p = digits + sizeof digits;
    do {
        *--p = kHexDigits[handle & 0xF];
        handle >>= 4;
    } while (handle);
    line(std::string_view(p, static_cast<std::size_t>(digits + sizeof digits - p)));
}

void DxfTokenWriter::writeBinary(int c, const void* data, std::size_t size) {
    constexpr std::size_t kChunk = 127;
    const auto* bytes = static_cast<const unsigned char*>(data);
    do {
        const std::size_t n = size < kChunk ? size : kChunk;
        code(c);
        for (std::size_t i = 0; i < n; ++i) {
            m_buffer += kHexDigits[bytes[i] >> 4];
            m_buffer += kHexDigits[bytes[i] & 0xF];
        }
        line({});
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
            if (tag.flags & DxfTag::kRawBytes)
                return writeBinary(tag.code, tag.text.data(), tag.text.size());
            return writeRawString(tag.code, tag.text);
    }
}

void DxfTokenWriter::beginSection(std::string_view name) {
    writeRawString(0, "SECTION");
    writeRawString(2, name);
}

void DxfTokenWriter::endSection() { writeRawString(0, "ENDSEC"); }

void DxfTokenWriter::headerVariable(std::string_view name) { writeRawString(9, name); }

void DxfTokenWriter::endOfFile() { writeRawString(0, "EOF"); }

bool DxfTokenWriter::commit() {
    if (m_fd < 0) {
        if (m_error.empty()) m_error = "DXF output: no file to commit";
        return false;
    }
    errno = 0;
    bool ok = flush();
    if (ok && fsync(m_fd) != 0) {
        setError("cannot be synced to disk");
        ok = false;
    }
    if (::close(m_fd) != 0 && ok) {
        setError("cannot be closed");
        ok = false;
    }
    m_fd = -1;
    if (ok && std::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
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
    int dir = ::open(directoryOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        ::close(dir);
    }
    return true;
}

void DxfTokenWriter::abandon() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}
