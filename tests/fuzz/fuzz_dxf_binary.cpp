// libFuzzer target: whole binary drawings. The input follows the binary
// sentinel, so every mutation reaches the binary reader.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "tests/fuzz/FuzzDxfRoundTrip.h"

namespace {
constexpr char kSentinel[] = "AutoCAD Binary DXF\r\n\x1a";  // with its zero byte: 22 bytes
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(kSentinel, sizeof kSentinel);
    // Seeds are whole binary files: their own sentinel is not repeated.
    const char* body = reinterpret_cast<const char*>(data);
    if (size >= sizeof kSentinel && std::memcmp(body, kSentinel, sizeof kSentinel) == 0) {
        body += sizeof kSentinel;
        size -= sizeof kSentinel;
    }
    bytes.append(body, size);
    fuzzDxfRoundTrip(bytes);
    return 0;
}
