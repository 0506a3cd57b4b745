// Loading and saving whole drawings: DXF file to database and back, on the
// generated drawings, next to a bare tokenizer over the same file and, with
// --peers, ezdxf and node's dxf-parser loading it in the same run.
//
//   bench_dxf_load [--peers] [--runs N] [--ezdxf-max-mb MB] [--only load|save] [FILE ...]
//
// Without files it uses (and on first use generates) drawings of 2 000,
// 100 000 and 1 000 000 entities in <build>/bench-data, written by
// tests/peer/make_bench_dxf.py. For each file it prints the median of N runs
// of: the bare tokenizer (mapped file, every code and number parsed with
// std::from_chars), the platform's tokenizer, loading (MB/s, objects/s) and
// saving; the resident bytes per object a load adds, measured in a fresh
// process; the peers' times (one run each) and the ratios the loader is held
// to. Times are wall clock, with the processor time beside them (on a busy
// machine the wall clock also counts waiting for a processor); the peers'
// are wall clock. ezdxf is skipped on files above --ezdxf-max-mb (default
// 60), where it would take minutes. --only runs one phase alone, for profiling.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/dxf/DxfFile.h"
#include "host/dxf/DxfTokenReader.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSourceDir = fs::path(__FILE__).parent_path().parent_path();

// What the loader is held to.
constexpr double kMinTimesEzdxf = 50;
constexpr double kMinTimesDxfParser = 6;
constexpr double kMaxTimesTokenizer = 4;
constexpr double kMaxResidentPerObject = 300;
constexpr double kMinSaveToLoadSpeed = 0.5;

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double processorNow() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Wall-clock and processor seconds of one run: on a shared machine the
// processor time shows the work when the wall clock also shows the waiting.
struct Times {
    double wall = 0;
    double processor = 0;
};

class Stopwatch {
public:
    Times elapsed() const { return {now() - m_wall, processorNow() - m_processor}; }

private:
    double m_wall = now();
    double m_processor = processorNow();
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

Times median(const std::vector<Times>& runs) {
    std::vector<double> wall, processor;
    for (const Times& t : runs) {
        wall.push_back(t.wall);
        processor.push_back(t.processor);
    }
    return {median(wall), median(processor)};
}

long residentBytes() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

// The kind of value a group code carries, as far as a bare tokenizer cares.
enum class Kind : char { kText, kReal, kInt, kHex };

Kind kindOf(int code) {
    if ((code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
        (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059))
        return Kind::kReal;
    if ((code >= 60 && code <= 99) || (code >= 160 && code <= 179) ||
        (code >= 270 && code <= 299) || (code >= 370 && code <= 389) || (code >= 400 && code <= 409) ||
        (code >= 420 && code <= 459) || (code >= 1060 && code <= 1071))
        return Kind::kInt;
    if (code == 5 || code == 105 || (code >= 320 && code <= 369) || (code >= 390 && code <= 399) ||
        (code >= 480 && code <= 481) || code == 1005)
        return Kind::kHex;
    return Kind::kText;
}

struct Bare {
    Times times;
    std::size_t pairs = 0;
    double sum = 0;  // of every number, so that nothing is optimised away
};

// The floor for any ASCII DXF reader: map the file, split it into lines,
// parse every group code and every number with std::from_chars.
Bare bareTokenizer(const std::string& path) {
    Bare b;
    const Stopwatch watch;
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return b;
    struct stat st {};
    fstat(fd, &st);
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED) return b;
    static Kind kinds[1072];
    static bool tableReady = false;
    if (!tableReady) {
        for (int c = 0; c < 1072; ++c) kinds[c] = kindOf(c);
        tableReady = true;
    }
    const char* p = static_cast<const char*>(map);
    const char* end = p + size;
    auto line = [&](const char*& first, const char*& last) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        first = p;
        last = nl ? nl : end;
        p = nl ? nl + 1 : end;
        if (last > first && last[-1] == '\r') --last;
    };
    while (p < end) {
        const char *cf, *cl, *vf, *vl;
        line(cf, cl);
        line(vf, vl);
        while (cf < cl && *cf == ' ') ++cf;
        int code = -1;
        std::from_chars(cf, cl, code);
        ++b.pairs;
        if (code < 0 || code >= 1072) continue;
        while (vf < vl && *vf == ' ') ++vf;
        switch (kinds[code]) {
            case Kind::kReal: {
                double d = 0;
                std::from_chars(vf, vl, d);
                b.sum += d;
                break;
            }
            case Kind::kInt: {
                long long i = 0;
                std::from_chars(vf, vl, i);
                b.sum += static_cast<double>(i);
                break;
            }
            case Kind::kHex: {
                unsigned long long h = 0;
                std::from_chars(vf, vl, h, 16);
                b.sum += static_cast<double>(h & 0xff);
                break;
            }
            case Kind::kText:
                break;
        }
        if (code == 0 && vl - vf == 3 && std::memcmp(vf, "EOF", 3) == 0) break;
    }
    munmap(map, size);
    b.times = watch.elapsed();
    return b;
}

Times platformTokenizer(const std::string& path) {
    const Stopwatch watch;
    DxfTokenReader reader;
    if (reader.open(path)) {
        DxfTag tag;
        while (reader.next(tag)) {
        }
    }
    return watch.elapsed();
}

// Resident bytes a load adds per object, in a process of its own so that
// memory freed by earlier runs does not hide what the database takes.
long residentPerObject(const char* self, const std::string& path) {
    const std::string command = std::string("'") + self + "' --resident-of '" + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    long bytes = -1;
    if (std::fscanf(pipe, "%ld", &bytes) != 1) bytes = -1;
    pclose(pipe);
    return bytes;
}

int printResidentPerObject(const std::string& path) {
    const long before = residentBytes();
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db = dxfReadFile(path, report);
    const long after = residentBytes();
    if (!db || report.objectCount == 0) return 1;
    std::printf("%ld\n", (after - before) / static_cast<long>(report.objectCount));
    return 0;
}

// Peer name -> seconds; a peer that is missing or skipped is absent.
std::map<std::string, double> peerTimes(const std::string& path, bool withEzdxf) {
    std::map<std::string, double> times;
    const std::string command = "/usr/bin/python3 " +
                                (kSourceDir / "tests/peer/peer_load_times.py").string() +
                                (withEzdxf ? "" : " --no-ezdxf") + " '" + path + "' 2>/dev/null";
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
    int runs = 5;
    double ezdxfMaxMb = 60;
    std::string only;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--resident-of" && i + 1 < argc) return printResidentPerObject(argv[i + 1]);
        if (a == "--peers") peers = true;
        else if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--ezdxf-max-mb" && i + 1 < argc) ezdxfMaxMb = std::atof(argv[++i]);
        else if (a == "--only" && i + 1 < argc) only = argv[++i];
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
        std::fflush(stdout);

        std::vector<Times> bareRuns, tokenRuns, loadRuns, saveRuns;
        if (only.empty()) {
            for (int i = 0; i < runs; ++i) {
                bareRuns.push_back(bareTokenizer(file).times);
                tokenRuns.push_back(platformTokenizer(file));
            }
        }
        std::size_t objects = 0;
        std::uint64_t savedBytes = 0;
        std::string error;
        const std::string target = file + ".saved.dxf";
        for (int i = 0; i < runs && error.empty(); ++i) {
            DxfLoadReport report;
            const Stopwatch loadWatch;
            std::unique_ptr<AcDbDatabase> db = dxfReadFile(file, report);
            loadRuns.push_back(loadWatch.elapsed());
            if (!db) {
                error = report.error;
                break;
            }
            objects = report.objectCount;
            if (only == "load") continue;
            const Stopwatch saveWatch;
            if (!dxfWriteFile(db.get(), target, db->originalFileVersion(), error)) break;
            saveRuns.push_back(saveWatch.elapsed());
            savedBytes = fs::file_size(target);
        }
        fs::remove(target);
        if (!error.empty()) {
            std::printf("  error: %s\n", error.c_str());
            continue;
        }
        const Times loadTimes = median(loadRuns);
        const double load = loadTimes.wall;
        const double loadSpeed = mb / load;
        if (!only.empty()) {
            std::printf("  load       %8.3f s  %7.0f MB/s  (processor %.3f s)\n", load, loadSpeed,
                        loadTimes.processor);
            if (!saveRuns.empty())
                std::printf("  save       %8.3f s  %7.0f MB/s  (processor %.3f s)\n", median(saveRuns).wall,
                            savedBytes / 1e6 / median(saveRuns).wall, median(saveRuns).processor);
            continue;
        }
        const Times bare = median(bareRuns);
        const Times tokens = median(tokenRuns);
        const Times save = median(saveRuns);
        const double saveSpeed = savedBytes / 1e6 / save.wall;
        const long perObject = residentPerObject(argv[0], file);
        std::printf("  medians of %d runs; wall clock, then processor time\n", runs);
        std::printf("  bare tokenizer      %8.3f s  %7.0f MB/s   %8.3f s\n", bare.wall, mb / bare.wall,
                    bare.processor);
        std::printf("  platform tokenizer  %8.3f s  %7.0f MB/s   %8.3f s\n", tokens.wall, mb / tokens.wall,
                    tokens.processor);
        std::printf("  load                %8.3f s  %7.0f MB/s   %8.3f s  %5.2f M objects/s  (%zu objects)\n",
                    load, loadSpeed, loadTimes.processor, objects / load / 1e6, objects);
        std::printf("  save                %8.3f s  %7.0f MB/s   %8.3f s  (%.1f MB written)\n", save.wall,
                    saveSpeed, save.processor, savedBytes / 1e6);
        std::printf("  resident            %8ld bytes per object after the load\n", perObject);
        const double tokenizerRatio = load / bare.wall;
        const double saveRatio = saveSpeed / loadSpeed;
        std::printf("  load / bare tokenizer time  %5.2f  (processor time %.2f; target at most %.0f: %s)\n",
                    tokenizerRatio, loadTimes.processor / bare.processor, kMaxTimesTokenizer,
                    verdict(tokenizerRatio <= kMaxTimesTokenizer));
        std::printf("  save / load speed           %5.2f  (processor time %.2f; target at least %.1f: %s)\n",
                    saveRatio, (loadTimes.processor / save.processor) * (savedBytes / 1e6 / mb),
                    kMinSaveToLoadSpeed, verdict(saveRatio >= kMinSaveToLoadSpeed));
        std::printf("  resident bytes per object   %5ld  (target at most %.0f: %s)\n", perObject,
                    kMaxResidentPerObject, verdict(perObject >= 0 && perObject <= kMaxResidentPerObject));
        if (peers) {
            const bool withEzdxf = mb <= ezdxfMaxMb;
            std::fflush(stdout);
            const std::map<std::string, double> times = peerTimes(file, withEzdxf);
            if (!withEzdxf)
                std::printf("  ezdxf               skipped: above %.0f MB it takes minutes (--ezdxf-max-mb)\n",
                            ezdxfMaxMb);
            const struct {
                const char* name;
                double target;
            } kPeers[] = {{"ezdxf", kMinTimesEzdxf}, {"dxf-parser", kMinTimesDxfParser}};
            for (const auto& peer : kPeers) {
                auto t = times.find(peer.name);
                if (t == times.end()) {
                    if (withEzdxf || std::strcmp(peer.name, "ezdxf") != 0)
                        std::printf("  %-19s unavailable\n", peer.name);
                    continue;
                }
                const double ratio = t->second / load;
                std::printf("  %-19s %8.3f s  %7.1f MB/s  load is %.1f x faster  (target at least %.0f: %s)\n",
                            peer.name, t->second, mb / t->second, ratio, peer.target,
                            verdict(ratio >= peer.target));
            }
        }
        std::fflush(stdout);
    }
    return 0;
}
