/*
 * Builds DXF bytes from code and value pairs, reads and writes whole files, and finds drawings for
 * the tests to read. Both builders take values as text: asciiDxf copies it as it stands, while
 * binaryDxf parses it by the type of its group code, so a number that does not parse throws.
 * Drawings of the peer come from scripts that runPeer starts through the shell, and peerFolder
 * remembers each script's folder for the life of the process. The functions that list drawings
 * return an empty list when they find no folder, which lets a test skip itself.
 */
#include "tests/host/dxf/DxfTestFiles.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "host/dxf/DxfTokenReader.h"
#include "host/dxf/DxfValueType.h"

namespace fs = std::filesystem;

namespace dxftest {

std::string fixture(std::string_view name) {
    return std::string(RIX_SOURCE_DIR) + "/tests/data/dxf/" + std::string(name);
}

// A file that cannot be opened gives an empty string, the same as an empty file, so a test that
// must tell them apart has to check that the file exists.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, std::string_view data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

std::string scratchDirectory(std::string_view name) {
    // The process id keeps test programs running side by side out of each other's folders. A
    // second call with the same name in one process deletes what the first one made.
    fs::path dir = fs::path(RIX_BINARY_DIR) / "test-scratch" /
                   (std::string(name) + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

std::string asciiDxf(const std::vector<Pair>& pairs, std::string_view eol) {
    std::string out;
    char code[16];
    for (const Pair& p : pairs) {
        // The width is a minimum: 0 becomes two blanks and "0", while 1071 keeps its four digits.
        std::snprintf(code, sizeof code, "%3d", p.code);
        out += code;
        out += eol;
        out += p.value;
        out += eol;
    }
    return out;
}

std::string binaryDxf(const std::vector<Pair>& pairs, bool twoByteCodes) {
    // The length is given because the mark ends in a zero byte, which a plain C string would drop:
    // 18 letters and blanks, CR, LF, 0x1A and 0 make 22.
    std::string out("AutoCAD Binary DXF\r\n\x1a\0", 22);
    auto put = [&out](const void* p, std::size_t n) {
        out.append(static_cast<const char*>(p), n);
    };
    for (const Pair& p : pairs) {
        const auto code16 = static_cast<std::int16_t>(p.code);
        if (twoByteCodes) {
            put(&code16, 2);
        } else if (p.code >= 255 || p.code < 0) {
            // In the one-byte form codes 0 to 254 stand alone, and the rest follow an 0xFF byte as
            // 16 bits. On a little-endian host 1071 (0x042F) becomes FF 2F 04.
            out += '\xff';
            put(&code16, 2);
        } else {
            out += static_cast<char>(p.code);
        }
        switch (dxfValueType(p.code)) {
            case DxfValueType::kInt16: {
                auto v = static_cast<std::int16_t>(std::stol(p.value));
                put(&v, 2);
                break;
            }
            case DxfValueType::kInt32: {
                auto v = static_cast<std::int32_t>(std::stol(p.value));
                put(&v, 4);
                break;
            }
            case DxfValueType::kInt64: {
                std::int64_t v = std::stoll(p.value);
                put(&v, 8);
                break;
            }
            case DxfValueType::kDouble: {
                double v = std::stod(p.value);
                put(&v, 8);
                break;
            }
            case DxfValueType::kBool:
                out += static_cast<char>(std::stoi(p.value) ? 1 : 0);
                break;
            case DxfValueType::kBinary: {
                std::string bytes;
                // Two hex digits make one byte, so "0102" gives 01 02; an odd last digit is
                // dropped.
                for (std::size_t i = 0; i + 1 < p.value.size(); i += 2)
                    bytes += static_cast<char>(std::stoi(p.value.substr(i, 2), nullptr, 16));
                // The length takes a single byte, so one chunk can hold at most 255 bytes.
                out += static_cast<char>(bytes.size());
                out += bytes;
                break;
            }
            case DxfValueType::kString:
            case DxfValueType::kHandle:
                out += p.value;
                out += '\0';
                break;
        }
    }
    return out;
}

std::vector<Pair> pairsOf(std::string_view ascii) {
    std::vector<Pair> pairs;
    DxfTokenReader reader;
    // Failure to open gives no pairs, and an error further on gives the pairs before it; the
    // caller is not told of either.
    if (!reader.openMemory(ascii, "pairs")) return pairs;
    DxfTag t;
    while (reader.next(t)) pairs.push_back({t.code, std::string(t.text)});
    return pairs;
}

bool peerAvailable() {
    // Being static, the check starts Python once per process and later calls reuse its answer.
    static const int available =
        std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0 ? 1 : 0;
    return available == 1;
}

std::string runPeer(const std::string& scriptAndArguments, bool* ok) {
    // The string reaches the shell unquoted: blanks separate the script from its arguments, so a
    // path passed in it must not contain any.
    std::string command = "/usr/bin/python3 " + std::string(RIX_SOURCE_DIR) + "/tests/peer/" +
                          scriptAndArguments + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        if (ok) *ok = false;
        return out;
    }
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    // The output is read to its end first, so the script is not cut off while writing. The status
    // is zero only for a normal exit with code 0; a script ended by a signal counts as failed.
    const int status = pclose(pipe);
    if (ok) *ok = status == 0;
    return out;
}

namespace {
// The folder a peer script wrote its drawings into, once per run; empty
// when the peer is missing or the script failed.
std::string peerFolder(const std::string& script) {
    static std::map<std::string, std::string> folders;
    // Failures are stored too, as an empty folder, so a script that failed is not started again by
    // the next test.
    auto it = folders.find(script);
    if (it != folders.end()) return it->second;
    std::string dir;
    if (peerAvailable()) {
        bool ok = false;
        const std::string scratch = scratchDirectory(script.substr(0, script.find('.')));
        runPeer(script + " " + scratch, &ok);
        if (ok) dir = scratch;
    }
    return folders[script] = dir;
}
}  // namespace

std::vector<std::string> peerDrawings(bool everyVersion) {
    const std::string dir = peerFolder("make_ezdxf_drawings.py");
    std::vector<std::string> files;
    if (dir.empty()) return files;
    for (const char* name : {"ezdxf_R12.dxf", "ezdxf_R2000.dxf", "ezdxf_R2010.dxf", "ezdxf_R2018.dxf",
                             "ezdxf_R12_bin.dxf", "ezdxf_R2018_bin.dxf"})
        files.push_back(dir + "/" + name);
    // These three are added only on request; the six before them already cover both the ASCII and
    // the binary form.
    if (everyVersion)
        for (const char* name : {"ezdxf_R2004.dxf", "ezdxf_R2007.dxf", "ezdxf_R2013.dxf"}) files.push_back(dir + "/" + name);
    return files;
}

std::vector<std::string> peerClassDrawings() {
    const std::string dir = peerFolder("make_ezdxf_entity_classes.py");
    std::vector<std::string> files;
    if (dir.empty()) return files;
    for (const char* name : {"ezdxf_classes_R2010.dxf", "ezdxf_classes_R2013.dxf", "ezdxf_classes_R2018.dxf"})
        files.push_back(dir + "/" + name);
    return files;
}

std::vector<std::string> sharedDrawings() {
    std::vector<std::string> candidates;
    if (const char* env = std::getenv("RIX_DRAWINGS")) candidates.push_back(env);
    candidates.push_back(std::string(RIX_SOURCE_DIR) + "/../shared/drawings");
    candidates.push_back(std::string(RIX_SOURCE_DIR) + "/../../shared/drawings");
    std::vector<std::string> files;
    for (const std::string& dir : candidates) {
        std::error_code ec;
        // The error code form returns false for a missing folder where the other form could throw.
        // The first candidate that is a folder ends the search, even if it holds no drawings.
        if (!std::filesystem::is_directory(dir, ec)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
            if (entry.path().extension() == ".dxf") files.push_back(entry.path().string());
        break;
    }
    // Folder order is unspecified, so sorting gives the same order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace dxftest
