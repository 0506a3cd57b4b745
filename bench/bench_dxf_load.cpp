// Loading and saving whole drawings: DXF file to database and back, on the
// generated drawings, next to the bare tokenizer over the same file and, with
// --peers, ezdxf and node's dxf-parser loading it in the same run.
//
//   bench_dxf_load [--peers] [--runs N] [FILE ...]
//
// Without files it uses (and on first use generates) drawings of 2 000,
// 100 000 and 1 000 000 entities in <build>/bench-data, written by
// tests/peer/make_bench_dxf.py. Prints MB/s, objects/s, resident bytes per
// object after loading, and the save speed.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AcDbDatabase.h"
#include "DxfFile.h"
#include "DxfTokenReader.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSourceDir = fs::path(__FILE__).parent_path().parent_path();

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

long residentBytes() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

double tokenizerSeconds(const std::string& path, int runs) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const double t0 = now();
        DxfTokenReader reader;
        if (!reader.open(path)) return -1;
        DxfTag tag;
        while (reader.next(tag)) {
        }
        best = std::min(best, now() - t0);
    }
    return best;
}

std::map<std::string, double> peerTimes(const std::string& path) {
    std::map<std::string, double> times;
    const std::string command = "/usr/bin/python3 " +
                                (kSourceDir / "tests/peer/peer_load_times.py").string() + " '" +
                                path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return times;
    char peer[64], seconds[64], rest[4096];
    while (std::fscanf(pipe, "%63s %63s %4095[^\n]", peer, seconds, rest) == 3)
        if (seconds[0] != '-') times[peer] = std::atof(seconds);
    pclose(pipe);
    return times;
}

std::vector<std::string> defaultFiles(const char* argv0) {
    const fs::path dir = fs::canonical(fs::path(argv0)).parent_path().parent_path() / "bench-data";
    const std::string command = "/usr/bin/python3 " +
                                (kSourceDir / "tests/peer/make_bench_dxf.py").string() + " '" +
                                dir.string() + "' 2000 100000 1000000";
    std::vector<std::string> files;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return files;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string s(line);
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        if (!s.empty()) files.push_back(s);
    }
    pclose(pipe);
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    bool peers = false;
    int runs = 3;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--peers") peers = true;
        else if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else files.push_back(a);
    }
    if (files.empty()) files = defaultFiles(argv[0]);
    if (files.empty()) {
        std::fprintf(stderr, "no drawings: tests/peer/make_bench_dxf.py needs /usr/bin/python3 with ezdxf\n");
        return 1;
    }
    for (const std::string& file : files) {
        const double mb = static_cast<double>(fs::file_size(file)) / 1e6;
        std::printf("%s: %.1f MB\n", file.c_str(), mb);
        const double tokenizer = tokenizerSeconds(file, runs);

        double load = 1e30, save = 1e30;
        std::size_t objects = 0;
        long perObject = 0;
        std::uint64_t savedBytes = 0;
        std::string error;
        const std::string target = file + ".saved.dxf";
        for (int i = 0; i < runs && error.empty(); ++i) {
            const long before = residentBytes();
            DxfLoadReport report;
            const double t0 = now();
            std::unique_ptr<AcDbDatabase> db = dxfReadFile(file, report);
            const double seconds = now() - t0;
            if (!db) {
                error = report.error;
                break;
            }
            objects = report.objectCount;
            load = std::min(load, seconds);
            // Later runs reuse the memory the first one freed.
            if (i == 0 && objects)
                perObject = (residentBytes() - before) / static_cast<long>(objects);
            const double t1 = now();
            if (!dxfWriteFile(db.get(), target, db->originalFileVersion(), error)) break;
            save = std::min(save, now() - t1);
            savedBytes = fs::file_size(target);
        }
        fs::remove(target);
        if (!error.empty()) {
            std::printf("  error: %s\n", error.c_str());
            continue;
        }
        std::printf("  tokenizer  %8.3f s  %7.0f MB/s\n", tokenizer, mb / tokenizer);
        std::printf("  load       %8.3f s  %7.0f MB/s  %6.2f M objects/s  %zu objects  %ld resident "
                    "bytes/object  %.1f x the tokenizer's time\n",
                    load, mb / load, objects / load / 1e6, objects, perObject, load / tokenizer);
        std::printf("  save       %8.3f s  %7.0f MB/s  %.2f x the load speed\n", save,
                    savedBytes / 1e6 / save, (savedBytes / 1e6 / save) / (mb / load));
        if (peers) {
            for (const auto& [peer, seconds] : peerTimes(file))
                std::printf("  %-10s %8.3f s  %7.1f MB/s  load is %.1f x faster\n", peer.c_str(),
                            seconds, mb / seconds, seconds / load);
        }
        std::fflush(stdout);
    }
    return 0;
}
