/*
 * Gives the bytes of a binary chunk: raw bytes are copied as they are, other text is read as pairs
 * of hexadecimal digits, so "1F0A" gives 0x1F and 0x0A.
 */
#include "host/dxf/DxfTag.h"

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

bool dxfBinaryBytes(const DxfTag& tag, std::string& bytes) {
    bytes.clear();
    if (tag.flags & DxfTag::kRawBytes) {
        bytes.assign(tag.text);
        return true;
    }
    if (tag.text.size() % 2) return false;
    bytes.reserve(tag.text.size() / 2);
    for (std::size_t i = 0; i < tag.text.size(); i += 2) {
        int hi = hexValue(tag.text[i]), lo = hexValue(tag.text[i + 1]);
        // Bytes before the bad pair stay in `bytes`.
        if (hi < 0 || lo < 0) return false;
        bytes += static_cast<char>((hi << 4) | lo);
    }
    return true;
}
