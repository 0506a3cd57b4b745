#pragma once
#include <cstdint>

// A drawing-wide persistent object name: 64 bits, written in upper-case
// hexadecimal without leading zeros.
class AcDbHandle {
public:
    AcDbHandle() = default;
    AcDbHandle(std::uint64_t value) : m_value(value) {}
    explicit AcDbHandle(const char* hexText);

    bool isNull() const { return m_value == 0; }
    void setNull() { m_value = 0; }
    std::uint64_t value() const { return m_value; }
    std::uint32_t low() const { return static_cast<std::uint32_t>(m_value); }
    std::uint32_t high() const { return static_cast<std::uint32_t>(m_value >> 32); }
    AcDbHandle& operator++() { ++m_value; return *this; }
    AcDbHandle operator+(std::uint64_t n) const { return AcDbHandle(m_value + n); }
    bool operator==(const AcDbHandle& o) const { return m_value == o.m_value; }
    bool operator!=(const AcDbHandle& o) const { return m_value != o.m_value; }
    bool operator<(const AcDbHandle& o) const { return m_value < o.m_value; }
    bool operator>(const AcDbHandle& o) const { return m_value > o.m_value; }

    // Writes the hexadecimal text (at most 16 digits and the terminator).
    void getIntoAsciiBuffer(char* buffer, std::size_t size = 17) const;
    // Parses hexadecimal text; false (and the handle unchanged) for anything else.
    static bool parse(const char* begin, const char* end, AcDbHandle& out);

private:
    std::uint64_t m_value = 0;
};
