// libFuzzer target: whole drawings, as they come (the seeds are ASCII DXF).
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/FuzzDxfRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzDxfRoundTrip(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
