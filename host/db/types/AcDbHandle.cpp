/*
 * Converts handles to and from hexadecimal text; the text constructor goes through parse, so text
 * that parse refuses gives a null handle.
 */
#include "host/db/types/AcDbHandle.h"

#include <charconv>
#include <cstring>

AcDbHandle::AcDbHandle(const char* hexText) {
    if (hexText) parse(hexText, hexText + std::strlen(hexText), *this);
}

void AcDbHandle::getIntoAsciiBuffer(char* buffer, std::size_t size) const {
    if (!buffer || size == 0) return;
    char digits[17];
    auto [end, ec] = std::to_chars(digits, digits + 16, m_value, 16);
    std::size_t n = ec == std::errc() ? static_cast<std::size_t>(end - digits) : 0;
    // Too small a buffer keeps the leading digits: 2AF with size 3 gives "2A".
    if (n >= size) n = size - 1;
    for (std::size_t i = 0; i < n; ++i)
        buffer[i] = (digits[i] >= 'a' && digits[i] <= 'f') ? char(digits[i] - 'a' + 'A') : digits[i];
    buffer[n] = '\0';
}

bool AcDbHandle::parse(const char* begin, const char* end, AcDbHandle& out) {
    while (begin < end && (*begin == ' ' || *begin == '\t')) ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r')) --end;
    // Sixteen digits fill 64 bits; leading zeros count as digits.
    if (begin == end || end - begin > 16) return false;
    std::uint64_t v = 0;
    auto [ptr, ec] = std::from_chars(begin, end, v, 16);
    // from_chars stops at the first foreign character, so "2AX" would pass as 2A if the end were
    // not compared.
    if (ec != std::errc() || ptr != end) return false;
    out = AcDbHandle(v);
    return true;
}
