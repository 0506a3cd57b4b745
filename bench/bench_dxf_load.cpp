// Loading and saving whole drawings: DXF file to database and back, on the
// generated drawings, next to the floors of the same machine in the same
// run: a bare tokenizer over the same file for the load, copying the saved
// bytes and syncing them (cp + fsync) for the save; with --peers, ezdxf and
// node's dxf-parser loading it (and ezdxf saving it).
//
//   bench_dxf_load [--peers] [--large] [--runs N] [--ezdxf-max-mb MB] [--only load|save] [FILE ...]
//
// Without files it uses (and on first use generates) a drawing of 100 000
// entities in <build>/bench-data, written by tests/peer/make_bench_dxf.py;
// --large adds 1 000 000 and 3 000 000 (860 MB). Each run times, one after
// the other so that a busy machine slows them alike: the bare tokenizer
// (mapped file, one pass, every code and number parsed with std::from_chars,
// nothing allocated), loading, closing the drawing (freeing it), saving, and
// cp + fsync of the saved bytes. Medians of N runs are printed with the
// processor time beside the wall clock; then the peak resident bytes per
// object over a load, measured in a fresh process; the peers' times (one run
// each, wall clock) and the ratios the loader is held to. ezdxf is skipped
// on files above --ezdxf-max-mb (default 60), where it takes minutes. --only
// runs one phase alone, for profiling.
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

#include "bench/support/BenchTiming.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/dxf/DxfFile.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSourceDir = RIX_SOURCE_DIR;

// What the loader is held to.
constexpr double kMinTimesEzdxf = 60;
constexpr double kMinSaveTimesEzdxf = 40;
constexpr double kMaxTimesTokenizer = 3;
constexpr double kMaxTimesCopy = 1.5;
constexpr double kMaxPeakPerObject = 300;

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

Times median(const std::vector<Times>& runs) {
    if (runs.empty()) return {};
    std::vector<double> wall, processor;
    for (const Times& t : runs) {
        wall.push_back(t.wall);
        processor.push_back(t.processor);
    }
    return {::median(wall), ::median(processor)};
}

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
long statusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1) * 1024;
    return -1;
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

struct KindTable {
    static constexpr int kCount = 1072;
    Kind kinds[kCount];
    KindTable() {
        for (int c = 0; c < kCount; ++c) kinds[c] = kindOf(c);
    }
    Kind operator[](unsigned code) const { return code < kCount ? kinds[code] : Kind::kText; }
};

// Past the next '\n' at or after p, eight bytes at a time.
const char* pastNewline(const char* p, const char* end) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    constexpr std::uint64_t kNewlines = 0x0A0A0A0A0A0A0A0AULL;
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        const std::uint64_t x = word ^ kNewlines;
        const std::uint64_t found = (x - kOnes) & ~x & kHigh;
        if (found) return p + (__builtin_ctzll(found) >> 3) + 1;
        p += 8;
    }
    while (p < end && *p != '\n') ++p;
    return p < end ? p + 1 : end;
}

struct Bare {
    Times times;
    std::size_t pairs = 0;
    double sum = 0;  // of every number, so that nothing is optimised away
};

// The floor for any ASCII DXF reader, as lean as it goes: the file mapped,
// one pass, each group code read digit by digit, each number parsed with
// std::from_chars where it stands, no copy and no allocation per pair.
Bare bareTokenizer(const std::string& path) {
    static const KindTable kinds;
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
    const char* p = static_cast<const char*>(map);
    const char* const end = p + size;
    double sum = 0;
    std::size_t pairs = 0;
    while (p < end) {
        while (p < end && *p == ' ') ++p;
        unsigned code = 0;
        while (p < end && static_cast<unsigned>(*p - '0') < 10) code = code * 10 + static_cast<unsigned>(*p++ - '0');
        p = pastNewline(p, end);
        if (p == end) break;
        const char* v = p;
        switch (kinds[code]) {
            case Kind::kReal: {
                while (*v == ' ') ++v;
                double d = 0;
                v = std::from_chars(v, end, d).ptr;
                sum += d;
                break;
            }
            case Kind::kInt: {
                while (*v == ' ') ++v;
                long long i = 0;
                v = std::from_chars(v, end, i).ptr;
                sum += static_cast<double>(i);
                break;
            }
            case Kind::kHex: {
                unsigned long long h = 0;
                v = std::from_chars(v, end, h, 16).ptr;
                sum += static_cast<double>(h & 0xff);
                break;
            }
            case Kind::kText:
                if (code == 0 && end - v >= 3 && std::memcmp(v, "EOF", 3) == 0) p = end;
                break;
        }
        ++pairs;
        if (p != end) p = pastNewline(v, end);
    }
    munmap(map, size);
    b.times = watch.elapsed();
    b.pairs = pairs;
    b.sum = sum;
    return b;
}

// What saving `size` bytes costs at the least: cp of the saved file into a
// new one beside it, then fsync of the file and of its folder, as a save does.
Times copyAndSync(const std::string& from, const std::string& to) {
    const Stopwatch watch;
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (in >= 0 && out >= 0) {
        std::vector<char> buffer(1 << 20);
        for (ssize_t n; (n = ::read(in, buffer.data(), buffer.size())) > 0;)
            for (ssize_t done = 0; done < n;) {
                const ssize_t w = ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
                if (w <= 0) break;
                done += w;
            }
        fsync(out);
    }
    if (in >= 0) ::close(in);
    if (out >= 0) ::close(out);
    const int folder = ::open(fs::path(to).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        ::close(folder);
    }
    const Times t = watch.elapsed();
    ::unlink(to.c_str());
    return t;
}

// Peak resident bytes per object over a load and resident bytes per object
// after it, in a process of its own so that memory freed by earlier runs
// does not hide what the load takes.
struct Resident {
    long peak = -1;
    long after = -1;
};

Resident residentPerObject(const char* self, const std::string& path) {
    const std::string command = std::string("'") + self + "' --resident-of '" + path + "'";
    Resident r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    if (std::fscanf(pipe, "%ld %ld", &r.peak, &r.after) != 2) r = {};
    pclose(pipe);
    return r;
}

int printResidentPerObject(const std::string& path) {
    const long before = statusBytes("VmRSS");
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db = dxfReadFile(path, report);
    const long after = statusBytes("VmRSS");
    const long peak = statusBytes("VmHWM");
    if (!db || report.objectCount == 0 || before < 0) return 1;
    const long n = static_cast<long>(report.objectCount);
    std::printf("%ld %ld\n", (peak - before) / n, (after - before) / n);
    return 0;
}

// Peer name -> seconds ("ezdxf", "ezdxf-save", "dxf-parser"); a peer that
// is missing or skipped is absent.
std::map<std::string, double> peerTimes(const std::string& path, bool withEzdxf) {
    std::map<std::string, double> times;
    const std::string command = "/usr/bin/python3 " +
                                (kSourceDir / "tests/peer/peer_load_times.py").string() +
                                (withEzdxf ? " --ezdxf-save" : " --no-ezdxf") + " '" + path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return times;
    char peer[64], seconds[64], rest[4096];
    while (std::fscanf(pipe, "%63s %63s %4095[^\n]", peer, seconds, rest) == 3)
        if (seconds[0] != '-') times[peer] = std::atof(seconds);
    pclose(pipe);
    return times;
}

std::vector<std::string> defaultFiles(const char* argv0, bool large) {
    const fs::path dir = fs::canonical(fs::path(argv0)).parent_path().parent_path() / "bench-data";
    const std::string command = "/usr/bin/python3 " +
                                (kSourceDir / "tests/peer/make_bench_dxf.py").string() + " '" +
                                dir.string() + "' 100000" + (large ? " 1000000 3000000" : "");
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

void printTimes(const char* what, const Times& t, double mb) {
    std::printf("  %-22s %8.3f s  %7.0f MB/s   %8.3f s", what, t.wall, mb / t.wall, t.processor);
}

}  // namespace

int main(int argc, char** argv) {
    bool peers = false;
    bool large = false;
    int runs = 5;
    double ezdxfMaxMb = 60;
    std::string only;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--resident-of" && i + 1 < argc) return printResidentPerObject(argv[i + 1]);
        if (a == "--peers") peers = true;
        else if (a == "--large") large = true;
        else if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--ezdxf-max-mb" && i + 1 < argc) ezdxfMaxMb = std::atof(argv[++i]);
        else if (a == "--only" && i + 1 < argc) only = argv[++i];
        else files.push_back(a);
    }
    if (files.empty()) files = defaultFiles(argv[0], large);
    if (files.empty()) {
        std::fprintf(stderr, "no drawings: tests/peer/make_bench_dxf.py needs /usr/bin/python3 with ezdxf\n");
        return 1;
    }
    for (const std::string& file : files) {
        const double mb = static_cast<double>(fs::file_size(file)) / 1e6;
        std::printf("%s: %.1f MB\n", file.c_str(), mb);
        std::fflush(stdout);

        std::vector<Times> bareRuns, loadRuns, closeRuns, saveRuns, copyRuns;
        std::size_t objects = 0;
        std::uint64_t savedBytes = 0;
        std::string error;
        const std::string target = file + ".saved.dxf";
        const std::string copy = file + ".copied.dxf";
        for (int i = 0; i < runs && error.empty(); ++i) {
            if (only.empty()) bareRuns.push_back(bareTokenizer(file).times);
            DxfLoadReport report;
            const Stopwatch loadWatch;
            std::unique_ptr<AcDbDatabase> db = dxfReadFile(file, report);
            loadRuns.push_back(loadWatch.elapsed());
            if (!db) {
                error = report.error;
                break;
            }
            objects = report.objectCount;
            if (only != "load") {
                const Stopwatch saveWatch;
                if (!dxfWriteFile(db.get(), target, db->originalFileVersion(), error)) break;
                saveRuns.push_back(saveWatch.elapsed());
                savedBytes = fs::file_size(target);
                if (only.empty()) copyRuns.push_back(copyAndSync(target, copy));
            }
            const Stopwatch closeWatch;
            db.reset();
            closeRuns.push_back(closeWatch.elapsed());
        }
        fs::remove(target);
        if (!error.empty()) {
            std::printf("  error: %s\n", error.c_str());
            continue;
        }
        const Times load = median(loadRuns);
        const Times save = median(saveRuns);
        const double savedMb = static_cast<double>(savedBytes) / 1e6;
        std::printf("  medians of %d runs: wall clock, speed, processor time\n", runs);
        if (!only.empty()) {
            printTimes("load", load, mb);
            std::printf("\n");
            if (!saveRuns.empty()) {
                printTimes("save", save, savedMb);
                std::printf("\n");
            }
            continue;
        }
        const Times bare = median(bareRuns);
        const Times close = median(closeRuns);
        const Times copied = median(copyRuns);
        const Resident resident = residentPerObject(argv[0], file);
        printTimes("bare tokenizer", bare, mb);
        std::printf("\n");
        printTimes("load", load, mb);
        std::printf("  %5.2f M objects/s  (%zu objects)\n", objects / load.wall / 1e6, objects);
        std::printf("  %-22s %8.3f s  %17s %8.3f s\n", "close (free)", close.wall, "", close.processor);
        printTimes("save", save, savedMb);
        std::printf("  (%.1f MB written)\n", savedMb);
        printTimes("cp + fsync", copied, savedMb);
        std::printf("\n");
        const double tokenizerRatio = load.wall / bare.wall;
        const double copyRatio = save.wall / copied.wall;
        std::printf("  load / bare tokenizer       %6.2f  (processor time %.2f; target at most %.0f: %s)\n",
                    tokenizerRatio, load.processor / bare.processor, kMaxTimesTokenizer,
                    verdict(tokenizerRatio <= kMaxTimesTokenizer));
        std::printf("  save / cp + fsync           %6.2f  (target at most %.1f: %s)\n", copyRatio, kMaxTimesCopy,
                    verdict(copyRatio <= kMaxTimesCopy));
        std::printf("  peak resident per object    %6ld bytes  (%ld after the load; target at most %.0f: %s)\n",
                    resident.peak, resident.after, kMaxPeakPerObject,
                    verdict(resident.peak >= 0 && resident.peak <= kMaxPeakPerObject));
        if (peers) {
            const bool withEzdxf = mb <= ezdxfMaxMb;
            std::fflush(stdout);
            const std::map<std::string, double> times = peerTimes(file, withEzdxf);
            if (!withEzdxf)
                std::printf("  ezdxf                  skipped: above %.0f MB it takes minutes (--ezdxf-max-mb)\n",
                            ezdxfMaxMb);
            const struct {
                const char* name;
                const char* what;
                double ours;
                double target;
            } kPeers[] = {{"ezdxf", "load", load.wall, kMinTimesEzdxf},
                          {"ezdxf-save", "save", save.wall, kMinSaveTimesEzdxf},
                          {"dxf-parser", "load", load.wall, 0}};
            for (const auto& peer : kPeers) {
                auto t = times.find(peer.name);
                if (t == times.end()) {
                    if (withEzdxf || std::strncmp(peer.name, "ezdxf", 5) != 0)
                        std::printf("  %-22s unavailable\n", peer.name);
                    continue;
                }
                const double ratio = t->second / peer.ours;
                std::printf("  %-22s %8.3f s  %7.1f MB/s   %s is %.1f x faster", peer.name, t->second,
                            mb / t->second, peer.what, ratio);
                if (peer.target > 0)
                    std::printf("  (target at least %.0f: %s)", peer.target, verdict(ratio >= peer.target));
                std::printf("\n");
            }
        }
        std::fflush(stdout);
    }
    return 0;
}
