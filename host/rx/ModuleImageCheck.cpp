/*
 * Reads a module's ELF header and program headers and tests that the file range of each segment
 * lies inside the file. check refuses a file it cannot open, passes what is not a regular 64-bit
 * ELF file, then tests the header table before reading it and the segments after. readAt makes
 * whole reads, within makes the range tests, and Descriptor closes the file on each return path.
 */
#include "host/rx/ModuleImageCheck.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {
// pread may return fewer bytes than asked, so the loop goes on until the buffer is full. An
// interrupted call is retried; reaching the end of the file early counts as failure.
bool readAt(int fd, void* buffer, std::size_t size, off_t offset) {
    auto* p = static_cast<char*>(buffer);
    while (size > 0) {
        ssize_t n = ::pread(fd, p, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

// Whether [offset, offset + size) lies within a file of `fileSize` bytes.
bool within(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
    // Subtracting instead of adding keeps huge values from wrapping round. In a 100-byte file,
    // offset 90 with size 20 tests 20 <= 10 and fails, while offset 100 with size 0 passes.
    return offset <= fileSize && size <= fileSize - offset;
}

// Owns one file descriptor. Copying is disabled because two owners would close it twice, and the
// -1 of a failed open is left alone.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};
}  // namespace

bool ModuleImageCheck::check(const char* path, std::string& why) {
    why.clear();
    Descriptor fd(::open(path, O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
        why = std::string("the file cannot be read: ") + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) return true;  // the loader says what it is
    auto fileSize = static_cast<std::uint64_t>(st.st_size);
    Elf64_Ehdr header {};
    // A file too short for the header passes with an empty reason, like other files that are not
    // ELF.
    if (fileSize < sizeof header || !readAt(fd.get(), &header, sizeof header, 0)) return true;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) return true;
    const std::string size = std::to_string(fileSize);
    if (header.e_phnum == 0) return true;
    // The entry size must match because the table is read straight into an array of Elf64_Phdr.
    // The count is a 16-bit field, so the widened product cannot overflow.
    if (header.e_phentsize != sizeof(Elf64_Phdr) ||
        !within(header.e_phoff, std::uint64_t(header.e_phnum) * sizeof(Elf64_Phdr), fileSize)) {
        why = "the file is truncated or damaged: its program headers lie past its end (" + size + " bytes)";
        return false;
    }
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (!readAt(fd.get(), segments.data(), segments.size() * sizeof(Elf64_Phdr),
                static_cast<off_t>(header.e_phoff))) {
        why = "the file cannot be read: its program headers are cut short";
        return false;
    }
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Elf64_Phdr& s = segments[i];
        // A segment without file bytes, such as one holding just zero-filled data, needs nothing
        // from the file.
        if (s.p_filesz == 0 || within(s.p_offset, s.p_filesz, fileSize)) continue;
        // With 4096 bytes in the file, a segment at offset 4000 of size 200 is reported as needing
        // 4200.
        why = "the file is truncated: it has " + size + " bytes, its segment " + std::to_string(i) +
              " needs " + std::to_string(s.p_offset + s.p_filesz);
        // The sum above may have wrapped, or the segment may start beyond the end, so the needed
        // size is dropped from the message in these cases.
        if (s.p_offset > fileSize || s.p_filesz > UINT64_MAX - s.p_offset)
            why = "the file is truncated or damaged: its segment " + std::to_string(i) + " lies past its end (" +
                  size + " bytes)";
        return false;
    }
    return true;
}
