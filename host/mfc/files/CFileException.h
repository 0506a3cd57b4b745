#pragma once
// A failed file operation: the kind of failure, the system's error number
// and the file's name.
#include <string>

#include "host/mfc/core/CException.h"

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG osError = -1, const char* fileName = nullptr);
    CFileException(const CFileException& other) = default;
    CFileException& operator=(const CFileException& other) = default;

    int m_cause;
    LONG m_lOsError;
    std::string m_strFileName;

    // The cause for a system error number (errno).
    static int OsErrorToException(LONG osError);
    BOOL GetErrorMessage(char* buffer, UINT maxCount, UINT* helpContext = nullptr) const override;
    std::string GetErrorMessage() const;
};

// Throws `new CFileException(cause, osError, fileName)`.
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, const char* fileName = nullptr);
