/*
 * Translates errno values into portable causes and causes into English sentences. File operations
 * call OsErrorToException when they fail and throw the result through AfxThrowFileException; the
 * catcher then asks for the text, either as a string or copied into a fixed buffer.
 */
#include "host/mfc/files/CFileException.h"

#include <cerrno>
#include <cstring>

IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG osError, const char* fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName ? fileName : "") {}

int CFileException::OsErrorToException(LONG osError) {
    switch (osError) {
    case 0: return none;
    // CFile refines this to badPath when the containing folder is missing too.
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST: return accessDenied;
    case EBADF: return invalidFile;
    case EBUSY: return removeCurrentDir;
    case ESPIPE:
    case EINVAL: return badSeek;
    case EIO: return hardIO;
    // This is what a refused non-blocking flock yields when another open denies access.
    case EWOULDBLOCK: return sharingViolation;
    case ENOLCK: return lockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    default: return genericException;
    }
}

std::string CFileException::GetErrorMessage() const {
    // Keeps the sentences readable when no name was recorded.
    const std::string name = m_strFileName.empty() ? std::string("the file") : m_strFileName;
    switch (m_cause) {
    case none: return "No error occurred.";
    case fileNotFound: return name + " was not found.";
    case badPath: return "All or part of the path of " + name + " is invalid.";
    case tooManyOpenFiles: return "There are too many open files to open " + name + ".";
    case accessDenied: return "Access to " + name + " was denied.";
    case invalidFile: return "An invalid file handle was used with " + name + ".";
    case removeCurrentDir: return "The current folder cannot be removed.";
    case directoryFull: return "The folder of " + name + " is full.";
    case badSeek: return "Seeking in " + name + " failed.";
    case hardIO: return "A hardware input/output error occurred on " + name + ".";
    case sharingViolation: return "A sharing violation occurred on " + name + ".";
    case lockViolation: return "A locking violation occurred on " + name + ".";
    case diskFull: return "The disk is full while writing " + name + ".";
    case endOfFile: return "An attempt was made to read past the end of " + name + ".";
    default:
        // The system's text is added only for a real error number. The default of -1, also used
        // when an object is opened twice, ends the sentence with a plain full stop.
        return "An unexpected error occurred on " + name +
               (m_lOsError > 0 ? std::string(" (") + std::strerror(static_cast<int>(m_lOsError)) + ")." : ".");
    }
}

BOOL CFileException::GetErrorMessage(char* buffer, UINT maxCount, UINT* helpContext) const {
    if (helpContext) *helpContext = 0;
    if (!buffer || maxCount == 0) return FALSE;
    std::string message = GetErrorMessage();
    // One byte is reserved for the terminator: with maxCount 8, "No error occurred." becomes "No
    // erro" and the zero goes to index 7. A message that was cut still returns TRUE.
    size_t n = std::min(message.size(), static_cast<size_t>(maxCount - 1));
    std::memcpy(buffer, message.data(), n);
    buffer[n] = '\0';
    return TRUE;
}

void AfxThrowFileException(int cause, LONG osError, const char* fileName) {
    throw new CFileException(cause, osError, fileName);
}
