#pragma once
#include <cstdarg>
#include <cstring>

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
    AecRmCString& operator=(const char* text) {
        if (text && text >= m_data && text <= m_data + m_length) return assignOwnPart(text);
        Empty();
        Append(text);
        return *this;
    }

    int GetLength() const { return m_length; }
    bool IsEmpty() const { return m_length == 0; }
    void Empty() {
        m_length = 0;
        m_data[0] = '\0';
    }
    const char* GetString() const { return m_data; }
    operator const char*() const { return GetString(); }
    // The byte at `index`; 0 outside the string.
    char GetAt(int index) const;

    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormatV(const char* format, va_list args);
    // Null appends nothing. Inline: texts are built piece by piece in every
    // description, so the common case (room left, another string's bytes)
    // is a copy in place.
    void Append(const char* text) {
        if (text) Append(text, static_cast<int>(std::strlen(text)));
    }
    void Append(const char* text, int length) {
        if (length > 0 && m_length + length < m_capacity && !(text >= m_data && text < m_data + m_capacity)) {
            std::memcpy(m_data + m_length, text, static_cast<unsigned>(length));
            m_length += length;
            m_data[m_length] = '\0';
        } else {
            appendSlowly(text, length);
        }
    }
    void AppendChar(char c) {
        if (m_length + 1 < m_capacity) {
            m_data[m_length++] = c;
            m_data[m_length] = '\0';
        } else {
            appendSlowly(&c, 1);
        }
    }
    AecRmCString& operator+=(const char* text) {
        Append(text);
        return *this;
    }
    AecRmCString& operator+=(const AecRmCString& text) {
        Append(text.m_data, text.m_length);
        return *this;
    }
    AecRmCString& operator+=(char c) {
        AppendChar(c);
        return *this;
    }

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
    // Room for `length` bytes and the terminator.
    void reserve(int length);
    AecRmCString& assignOwnPart(const char* text);
    // Growing, or appending a part of ourselves.
    void appendSlowly(const char* text, int length);
    bool isInline() const { return m_data == m_inline; }

    // Most texts (labels, numbers, points, names) fit in the object itself,
    // so making and copying them allocates nothing.
    static constexpr int kInlineCapacity = 40;

    char* m_data = m_inline;
    int m_length = 0;
    int m_capacity = kInlineCapacity;
    char m_inline[kInlineCapacity] = {};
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
