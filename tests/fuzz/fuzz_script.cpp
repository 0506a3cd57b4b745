// libFuzzer target: scripts and batch input. The reader must give every
// byte out once as answers and expressions, the same whether the text comes
// whole or in pieces, and end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/app/script/ScriptReader.h"
#include "host/ge/AcGePoint3d.h"

namespace {
std::vector<ScriptReader::Token> readAll(ScriptReader& reader, std::string_view modes) {
    std::vector<ScriptReader::Token> tokens;
    for (std::size_t i = 0;; ++i) {
        auto mode = static_cast<ScriptReader::Mode>(modes.empty() ? 0 : modes[i % modes.size()] % 3);
        ScriptReader::Token token = reader.next(mode);
        if (token.kind == ScriptReader::Kind::kEnd) break;
        if (token.kind == ScriptReader::Kind::kNeedInput) std::abort();  // finished input needs nothing
        tokens.push_back(std::move(token));
        if (tokens.size() > 1'000'000) std::abort();  // no end
    }
    return tokens;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks the prompts the answers are read at.
    std::string_view modes(reinterpret_cast<const char*>(data), size < 4 ? 1 : 4);
    std::string_view text(reinterpret_cast<const char*>(data) + modes.size(), size - modes.size());
    ScriptReader whole(text);
    std::vector<ScriptReader::Token> a = readAll(whole, modes);
    for (const ScriptReader::Token& token : a) {
        AcGePoint3d point;
        ScriptReader::parsePoint(token.text, point);
    }
    // Fed in pieces of one byte, tokens taken whenever one is complete.
    ScriptReader pieces;
    std::vector<ScriptReader::Token> b;
    std::size_t i = 0;
    auto take = [&](bool finished) {
        for (;;) {
            auto mode = static_cast<ScriptReader::Mode>(modes[b.size() % modes.size()] % 3);
            ScriptReader::Token token = pieces.next(mode);
            if (token.kind == ScriptReader::Kind::kNeedInput) {
                if (finished) std::abort();
                return;
            }
            if (token.kind == ScriptReader::Kind::kEnd) return;
            b.push_back(std::move(token));
        }
    };
    for (; i < text.size(); ++i) {
        pieces.feed(text.substr(i, 1));
        take(false);
    }
    pieces.finish();
    take(true);
    if (a.size() != b.size()) std::abort();
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].kind != b[k].kind || a[k].text != b[k].text || a[k].line != b[k].line) std::abort();
    return 0;
}
