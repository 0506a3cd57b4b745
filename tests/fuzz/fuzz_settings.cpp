// libFuzzer target: the settings file. A file that reads is rewritten on
// the next change with everything it held and, rewritten again, stays byte
// for byte the same; a file that does not read is never written.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "host/aec/AecSettingsFile.h"
#include "host/aec/AecWarning.h"

namespace {
std::string folder() {
    static std::string dir = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/fuzz_settings.XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return dir;
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void put(const std::string& path, std::string_view data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!out) std::abort();
}

// Loads the file afresh and changes one value; true when it was saved.
bool touch(AecSettingsFile& settings, const std::string& path, const char* value) {
    settings.setPath(path);
    (void)settings.value("Fuzz", "Probe");
    return settings.setValue("Fuzz", "Probe", value);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (aecSetWarningSink([](const char*) {}), true);
    (void)quiet;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string path = folder() + "/settings.ini";
    put(path, input);
    AecSettingsFile& settings = AecSettingsFile::instance();
    if (!touch(settings, path, "one")) {
        if (contents(path) != input) std::abort();  // a damaged file is left as it was
        return 0;
    }
    std::string first = contents(path);
    if (!touch(settings, path, "one")) std::abort();
    if (contents(path) != first) std::abort();  // rewriting drifts
    return 0;
}
