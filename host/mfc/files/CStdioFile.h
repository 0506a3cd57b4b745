#pragma once
// A buffered file with lines. In text mode (the default; typeBinary turns it
// off) a line feed is written as CR LF and CR LF reads back as a line feed,
// as Windows text files are; a Ctrl-Z ends the text.
#include <cstdio>
#include <string>

#include "host/mfc/files/CFile.h"

class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile() = default;
    // Opens at once; throws a CFileException* on failure.
    CStdioFile(const char* path, UINT flags);
    ~CStdioFile() override;

    FILE* m_pStream = nullptr;

    BOOL Open(const char* path, UINT flags, CFileException* error = nullptr) override;
    void Close() override;
    void Abort() override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG length) override;
    void Flush() override;

    // Reads up to `maxCount` - 1 bytes, stopping after a line feed (kept);
    // null at the end of the file.
    virtual char* ReadString(char* buffer, UINT maxCount);
    // Reads a line without its line feed; FALSE at the end of the file.
    virtual BOOL ReadString(std::string& line);
    template <class STRING>
    BOOL ReadString(STRING& line) {
        std::string s;
        BOOL ok = ReadString(s);
        line = s.c_str();
        return ok;
    }
    virtual void WriteString(const char* text);

    bool IsTextMode() const { return m_text; }

private:
    int get();
    void put(const char* data, size_t length);
    bool m_text = true;
    bool m_textEnded = false;
};
