#pragma once
// A binary file. Open flags and sharing follow the Windows rules: without
// modeCreate the file must exist, modeCreate empties it unless
// modeNoTruncate; shareDenyWrite, shareDenyRead and shareExclusive keep
// other opens of this host out while the file is open. Drive-letter paths
// are mapped (HostPath.h). Failing reads, writes and seeks throw a
// CFileException* (the catcher deletes it); Open reports instead.
#include <string>

#include "host/mfc/core/CObject.h"

class CFileException;

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };
    static constexpr int hFileNull = -1;

    CFile() = default;
    // Opens at once; throws a CFileException* on failure.
    CFile(const char* path, UINT flags);
    ~CFile() override;  // closes without throwing
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE on failure, with the reason in `error` when given.
    virtual BOOL Open(const char* path, UINT flags, CFileException* error = nullptr);
    virtual void Close();
    // Closes, ignoring every failure.
    virtual void Abort();
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG length);
    virtual void Flush();

    std::string GetFilePath() const { return m_strFileName; }
    std::string GetFileName() const;
    std::string GetFileTitle() const;
    BOOL IsOpen() const { return m_hFile != hFileNull; }

    static void Remove(const char* path);
    static void Rename(const char* oldPath, const char* newPath);

    int m_hFile = hFileNull;

protected:
    // Opens the descriptor with the flags' access, creation and sharing.
    bool openDescriptor(const char* path, UINT flags, CFileException* error);
    void closeDescriptor();
    [[noreturn]] void throwError(int osError) const;

    std::string m_strFileName;
    UINT m_openFlags = 0;
};
