/*
 * Runs a binary file directly on a POSIX descriptor, turning Windows open flags into open modes
 * and flock locks. openDescriptor does the whole opening and leaves m_hFile set only on success;
 * that field alone tells open from closed. On a closed file, reading, writing, seeking and the
 * length calls throw EBADF, while Close, Abort and Flush do nothing. Failures travel as errno
 * values that become CFileException causes, so errno is saved before any further system call.
 */
#include "host/mfc/files/CFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "host/mfc/files/CFileException.h"
#include "host/win32/HostPath.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

int causeFor(int osError, const std::string& hostPath) {
    if (osError == ENOENT) {
        // A missing folder is a bad path, a missing file is not found.
        std::string::size_type slash = hostPath.find_last_of('/');
        if (slash != std::string::npos && slash > 0) {
            struct stat st;
            // For "/a/b.txt" this tests "/a"; a file directly under the root skips the test, as
            // its folder is known to exist.
            if (::stat(hostPath.substr(0, slash).c_str(), &st) != 0) return CFileException::badPath;
        }
    }
    return CFileException::OsErrorToException(osError);
}

}  // namespace

CFile::CFile(const char* path, UINT flags) {
    CFileException error;
    // Within a constructor this virtual call runs CFile's own Open, even when a derived object is
    // being built. The local error is copied to the heap because catchers delete what they catch.
    if (!Open(path, flags, &error)) throw new CFileException(error);
}

CFile::~CFile() {
    if (m_hFile != hFileNull) closeDescriptor();
}

bool CFile::openDescriptor(const char* path, UINT flags, CFileException* error) {
    // An object that is already open keeps its file, name and flags.
    if (m_hFile != hFileNull) {
        if (error) *error = CFileException(CFileException::genericException, -1, path);
        return false;
    }
    // Stored before anything can fail, so that the error carries the name as the caller gave it.
    m_strFileName = path ? path : "";
    m_openFlags = flags;
    std::string hostPath = rixHostPath(path);
    auto fail = [&](int osError) {
        if (error) *error = CFileException(causeFor(osError, hostPath), osError, m_strFileName.c_str());
        return false;
    };
    if (hostPath.empty()) return fail(ENOENT);
    int access = flags & 0x3;
    int mode = access == modeWrite ? O_WRONLY : access == modeReadWrite ? O_RDWR : O_RDONLY;
    if (flags & modeCreate) mode |= O_CREAT | ((flags & modeNoTruncate) ? 0 : O_TRUNC);
    mode |= O_CLOEXEC;
    // Truncation waits until the sharing check passed.
    int fd = ::open(hostPath.c_str(), mode & ~O_TRUNC, 0666);
    if (fd < 0) return fail(errno);
    struct stat st;
    // A read-only open of a directory succeeds on POSIX, so it has to be refused here.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return fail(EISDIR);
    }
    // Sharing: others' denials are locks this open must be able to take.
    bool writing = access != modeRead;
    // This first lock only probes for denials by others: a writer needs the exclusive lock, a
    // reader the shared one. If another open holds LOCK_SH through shareDenyWrite, a new modeRead
    // passes and a new modeWrite gets EWOULDBLOCK, reported as a sharing violation.
    if (::flock(fd, (writing ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        int e = errno;
        ::close(fd);
        return fail(e == EWOULDBLOCK ? EWOULDBLOCK : e);
    }
    UINT share = flags & 0x70;
    // The lock kept while the file is open expresses this open's own denials; without any, LOCK_UN
    // drops the probe lock so that later opens pass.
    int keep = share == shareExclusive || share == shareDenyRead ? LOCK_EX : share == shareDenyWrite ? LOCK_SH : LOCK_UN;
    // Can still fail: a reader asking for shareExclusive goes from shared to exclusive, which is
    // refused while another open holds a shared lock.
    if (::flock(fd, keep | LOCK_NB) != 0) {
        int e = errno;
        ::close(fd);
        return fail(e);
    }
    if ((mode & O_TRUNC) && ::ftruncate(fd, 0) != 0) {
        int e = errno;
        ::close(fd);
        return fail(e);
    }
    m_hFile = fd;
    return true;
}

BOOL CFile::Open(const char* path, UINT flags, CFileException* error) {
    return openDescriptor(path, flags, error) ? TRUE : FALSE;
}

void CFile::closeDescriptor() {
    ::close(m_hFile);
    m_hFile = hFileNull;
}

void CFile::throwError(int osError) const {
    AfxThrowFileException(CFileException::OsErrorToException(osError), osError, m_strFileName.c_str());
}

void CFile::Close() {
    if (m_hFile == hFileNull) return;
    int result = ::close(m_hFile);
    int e = errno;
    // Cleared before throwing, so the destructor does not close the same number again.
    m_hFile = hFileNull;
    if (result != 0) throwError(e);
}

void CFile::Abort() {
    if (m_hFile != hFileNull) closeDescriptor();
}

UINT CFile::Read(void* buffer, UINT count) {
    if (m_hFile == hFileNull) throwError(EBADF);
    if (count == 0) return 0;
    if (!buffer) throwError(EINVAL);
    size_t done = 0;
    // A single read may deliver less than asked, so a result below `count` means the end of the
    // file was reached.
    while (done < count) {
        ssize_t n = ::read(m_hFile, static_cast<char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throwError(errno);
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return static_cast<UINT>(done);
}

void CFile::Write(const void* buffer, UINT count) {
    if (m_hFile == hFileNull) throwError(EBADF);
    if (count == 0) return;
    if (!buffer) throwError(EINVAL);
    size_t done = 0;
    while (done < count) {
        ssize_t n = ::write(m_hFile, static_cast<const char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throwError(errno);
        done += static_cast<size_t>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    if (m_hFile == hFileNull) throwError(EBADF);
    // Any value other than current or end counts from the beginning.
    int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    off_t position = ::lseek(m_hFile, static_cast<off_t>(offset), whence);
    if (position < 0) throwError(errno);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetPosition() const {
    if (m_hFile == hFileNull) throwError(EBADF);
    off_t position = ::lseek(m_hFile, 0, SEEK_CUR);
    if (position < 0) throwError(errno);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const {
    if (m_hFile == hFileNull) throwError(EBADF);
    struct stat st;
    if (::fstat(m_hFile, &st) != 0) throwError(errno);
    return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG length) {
    if (m_hFile == hFileNull) throwError(EBADF);
    if (::ftruncate(m_hFile, static_cast<off_t>(length)) != 0) throwError(errno);
}

void CFile::Flush() {
    if (m_hFile == hFileNull) return;
    // EINVAL and EROFS come from descriptors that cannot be synchronized, which is not treated as
    // a failure.
    if (::fsync(m_hFile) != 0 && errno != EINVAL && errno != EROFS) throwError(errno);
}

std::string CFile::GetFileName() const {
    std::string path = rixHostPath(m_strFileName.c_str());
    std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CFile::GetFileTitle() const {
    std::string name = GetFileName();
    std::string::size_type dot = name.find_last_of('.');
    // "a.tar.gz" gives "a.tar"; ".profile" stays whole because its only dot comes first.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

void CFile::Remove(const char* path) {
    std::string hostPath = rixHostPath(path);
    if (::unlink(hostPath.c_str()) != 0) {
        int e = errno;
        AfxThrowFileException(causeFor(e, hostPath), e, path);
    }
}

void CFile::Rename(const char* oldPath, const char* newPath) {
    std::string from = rixHostPath(oldPath), to = rixHostPath(newPath);
    // Windows does not replace an existing file.
    struct stat st;
    // The error number is given explicitly, since a successful stat sets none. Renaming a file to
    // its own name throws as well.
    if (::stat(to.c_str(), &st) == 0) AfxThrowFileException(CFileException::accessDenied, EEXIST, oldPath);
    if (::rename(from.c_str(), to.c_str()) != 0) {
        int e = errno;
        AfxThrowFileException(causeFor(e, from), e, oldPath);
    }
}
