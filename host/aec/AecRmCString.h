#pragma once
#include <cstdarg>

// The framework's growable string: UTF-8 bytes, always zero-terminated, with
// printf-style formatting and loading from a resource module by id.
class AecRmCString {
public:
    AecRmCString();
    AecRmCString(const char* text);  // null gives the empty string
    AecRmCString(const char* text, int length);
    AecRmCString(const AecRmCString& other);
    AecRmCString(AecRmCString&& other) noexcept;
    ~AecRmCString();
    AecRmCString& operator=(const AecRmCString& other);
    AecRmCString& operator=(AecRmCString&& other) noexcept;
    AecRmCString& operator=(const char* text);

    int GetLength() const { return m_length; }
    bool IsEmpty() const { return m_length == 0; }
    void Empty();
    const char* GetString() const { return m_data ? m_data : ""; }
    operator const char*() const { return GetString(); }
    // The byte at `index`; 0 outside the string.
    char GetAt(int index) const;

    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormatV(const char* format, va_list args);
    void Append(const char* text);  // null appends nothing
    void Append(const char* text, int length);
    void AppendChar(char c);
    AecRmCString& operator+=(const char* text);
    AecRmCString& operator+=(const AecRmCString& text);
    AecRmCString& operator+=(char c);

    // Byte-wise comparison: negative, zero or positive as strcmp; the
    // NoCase form folds ASCII letters only.
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    // Loads string `id` from the current resources (see AecResourceOverride)
    // or from the resource module of `moduleName`. A missing string leaves
    // this string empty and returns false.
    bool LoadString(unsigned id);
    bool LoadString(const char* moduleName, unsigned id);

private:
    void reserve(int length);

    char* m_data = nullptr;
    int m_length = 0;
    int m_capacity = 0;
};

AecRmCString operator+(const AecRmCString& a, const AecRmCString& b);
AecRmCString operator+(const AecRmCString& a, const char* b);
AecRmCString operator+(const char* a, const AecRmCString& b);

bool operator==(const AecRmCString& a, const AecRmCString& b);
bool operator==(const AecRmCString& a, const char* b);
bool operator==(const char* a, const AecRmCString& b);
bool operator!=(const AecRmCString& a, const AecRmCString& b);
bool operator!=(const AecRmCString& a, const char* b);
bool operator!=(const char* a, const AecRmCString& b);
bool operator<(const AecRmCString& a, const AecRmCString& b);
