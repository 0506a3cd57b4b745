// libFuzzer target over the DXF tokenizer, the section reader and the
// writer: any input must end in a result or a located error, never a crash;
// and what reads without error must read again the same after writing it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/dxf/DxfTextCodec.h"
#include "tests/host/dxf/DxfWalk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    DxfWalkResult first = dxfWalk(input, true);
    if (!first.ok) {
        if (first.error.empty()) std::abort();
    } else {
        DxfWalkResult second = dxfWalk(first.written, false);
        if (!second.ok || second.objects != first.objects || second.sections != first.sections ||
            second.classes != first.classes || second.variables != first.variables)
            std::abort();
    }
    // The text codec on arbitrary bytes, for each kind of encoding.
    static const char* const kPages[] = {"ANSI_1252", "ANSI_1251", "ANSI_932", "ANSI_949"};
    std::string decoded, encoded;
    for (const char* page : kPages) {
        DxfTextCodec codec;
        codec.setCodePage(page);
        decoded.clear();
        encoded.clear();
        codec.decode(input.substr(0, 4096), decoded);
        codec.encode(decoded, encoded);
    }
    DxfTextCodec utf8;
    utf8.setUtf8();
    decoded.clear();
    utf8.decode(input.substr(0, 4096), decoded);
    return 0;
}
