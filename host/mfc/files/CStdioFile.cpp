/*
 * Puts a C stream on top of the descriptor that CFile's openDescriptor opened, so the same access
 * and sharing rules apply. Reads pass through get and writes through put, which hold the text-mode
 * translation. The stream owns the descriptor once it exists, so m_pStream and m_hFile are cleared
 * together.
 */
#include "host/mfc/files/CStdioFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/mfc/files/CFileException.h"

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile(const char* path, UINT flags) {
    CFileException error;
    if (!Open(path, flags, &error)) throw new CFileException(error);
}

CStdioFile::~CStdioFile() {
    if (m_pStream) {
        std::fclose(m_pStream);
        m_pStream = nullptr;
        // fclose has closed the descriptor too; left set, the base destructor would close that
        // number a second time.
        m_hFile = hFileNull;
    }
}

BOOL CStdioFile::Open(const char* path, UINT flags, CFileException* error) {
    if (m_pStream || !openDescriptor(path, flags, error)) return FALSE;
    int access = flags & 0x3;
    const char* mode = access == modeWrite ? "wb" : access == modeReadWrite ? "r+b" : "rb";
    // fdopen does not truncate in any mode; openDescriptor has already emptied the file.
    if ((flags & (modeCreate | modeNoTruncate)) == modeCreate && access == modeReadWrite) mode = "w+b";
    m_pStream = ::fdopen(m_hFile, mode);
    if (!m_pStream) {
        int e = errno;
        // Without a stream the descriptor still belongs to this object.
        closeDescriptor();
        if (error) *error = CFileException(CFileException::OsErrorToException(e), e, path);
        return FALSE;
    }
    m_text = !(flags & typeBinary);
    m_textEnded = false;
    return TRUE;
}

void CStdioFile::Close() {
    if (!m_pStream) return;
    // fclose writes out buffered data, so an earlier write may fail only here. The members are
    // reset before that error is thrown.
    int result = std::fclose(m_pStream);
    int e = errno;
    m_pStream = nullptr;
    m_hFile = hFileNull;
    if (result != 0) throwError(e);
}

void CStdioFile::Abort() {
    if (m_pStream) std::fclose(m_pStream);
    m_pStream = nullptr;
    m_hFile = hFileNull;
}

// Callers must have checked m_pStream. In text mode "a\r\nb" is returned as 'a', '\n', 'b', and a
// lone CR comes back unchanged. EOF can mean the end, a Ctrl-Z or an error, so callers ask ferror
// afterwards.
int CStdioFile::get() {
    if (m_textEnded) return EOF;
    int c = std::getc(m_pStream);
    if (!m_text || c == EOF) return c;
    if (c == 0x1A) {
        // Remembered so that later reads also stop here, until a Seek.
        m_textEnded = true;
        return EOF;
    }
    if (c == '\r') {
        int next = std::getc(m_pStream);
        if (next == '\n') return '\n';
        if (next != EOF) std::ungetc(next, m_pStream);
    }
    return c;
}

void CStdioFile::put(const char* data, size_t length) {
    if (!m_pStream) throwError(EBADF);
    auto write = [this](const char* p, size_t n) {
        // Callers zero errno first, so a stale value is not reported; EIO stands in when the
        // library sets none.
        if (n && std::fwrite(p, 1, n, m_pStream) != n) throwError(errno ? errno : EIO);
    };
    if (!m_text) {
        write(data, length);
        return;
    }
    size_t start = 0;
    // "a\nb" goes out as "a", CR LF, "b": four bytes for three. A CR already before the line feed
    // is kept, giving CR CR LF.
    for (size_t i = 0; i < length; ++i)
        if (data[i] == '\n') {
            write(data + start, i - start);
            write("\r\n", 2);
            start = i + 1;
        }
    write(data + start, length - start);
}

UINT CStdioFile::Read(void* buffer, UINT count) {
    if (!m_pStream) throwError(EBADF);
    if (count == 0) return 0;
    if (!buffer) throwError(EINVAL);
    auto* out = static_cast<char*>(buffer);
    UINT n = 0;
    errno = 0;
    while (n < count) {
        int c = get();
        if (c == EOF) break;
        out[n++] = static_cast<char>(c);
    }
    if (std::ferror(m_pStream)) {
        // Resets the stream's error flag so that this failure is not reported again by the next
        // read.
        std::clearerr(m_pStream);
        throwError(errno ? errno : EIO);
    }
    return n;
}

void CStdioFile::Write(const void* buffer, UINT count) {
    if (count == 0) return;
    if (!buffer) throwError(EINVAL);
    errno = 0;
    put(static_cast<const char*>(buffer), count);
}

void CStdioFile::WriteString(const char* text) {
    if (!text) throwError(EINVAL);
    errno = 0;
    put(text, std::strlen(text));
}

char* CStdioFile::ReadString(char* buffer, UINT maxCount) {
    if (!m_pStream) throwError(EBADF);
    if (!buffer || maxCount == 0) return nullptr;
    UINT n = 0;
    errno = 0;
    // With maxCount 4, the line "abcdef\n" arrives as "abc", "def" and "\n" in three calls.
    while (n + 1 < maxCount) {
        int c = get();
        if (c == EOF) break;
        buffer[n++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[n] = '\0';
    if (std::ferror(m_pStream)) {
        std::clearerr(m_pStream);
        throwError(errno ? errno : EIO);
    }
    return n == 0 ? nullptr : buffer;
}

BOOL CStdioFile::ReadString(std::string& line) {
    if (!m_pStream) throwError(EBADF);
    line.clear();
    errno = 0;
    // Tells an empty line, which returns TRUE, from the end of the file. A last line without a
    // line feed also returns TRUE.
    bool any = false;
    for (;;) {
        int c = get();
        if (c == EOF) break;
        any = true;
        if (c == '\n') break;
        line += static_cast<char>(c);
    }
    if (std::ferror(m_pStream)) {
        std::clearerr(m_pStream);
        throwError(errno ? errno : EIO);
    }
    return any ? TRUE : FALSE;
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from) {
    if (!m_pStream) throwError(EBADF);
    int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    if (::fseeko(m_pStream, static_cast<off_t>(offset), whence) != 0) throwError(errno);
    // Positions count bytes in the file, including each CR that get drops. On a read-write stream
    // the C library also requires such a repositioning between a read and a following write.
    m_textEnded = false;
    return GetPosition();
}

ULONGLONG CStdioFile::GetPosition() const {
    if (!m_pStream) throwError(EBADF);
    off_t position = ::ftello(m_pStream);
    if (position < 0) throwError(errno);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CStdioFile::GetLength() const {
    if (!m_pStream) throwError(EBADF);
    // Buffered writes are not yet part of the size fstat reports.
    std::fflush(m_pStream);
    struct stat st;
    if (::fstat(m_hFile, &st) != 0) throwError(errno);
    return static_cast<ULONGLONG>(st.st_size);
}

void CStdioFile::SetLength(ULONGLONG length) {
    if (!m_pStream) throwError(EBADF);
    // Pending data must go out first, or it could be written after the cut and lengthen the file
    // again.
    std::fflush(m_pStream);
    if (::ftruncate(m_hFile, static_cast<off_t>(length)) != 0) throwError(errno);
}

void CStdioFile::Flush() {
    // Hands the buffer to the system without the fsync that CFile::Flush does.
    if (m_pStream && std::fflush(m_pStream) != 0) throwError(errno);
}
