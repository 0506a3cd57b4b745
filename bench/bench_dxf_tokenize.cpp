// The DXF reading layer's own speed on generated drawings: the bare
// tokenizer (mapped file, every pair split and its number parsed), the
// section reader (records with shared parts split out, points merged, text
// decoded), and writing every record back through the token writer. With
// --peers it times ezdxf and node's dxf-parser loading the same files.
//
//   bench_dxf_tokenize [--peers] [--runs N] [FILE ...]
//
// Without files it uses (and on first use generates, which takes about a
// minute) drawings of 2 000, 100 000 and 1 000 000 entities in
// <build>/bench-data, written by tests/peer/make_bench_dxf.py.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/dxf/DxfSectionReader.h"
#include "host/dxf/DxfTokenReader.h"
#include "host/dxf/DxfTokenWriter.h"

namespace fs = std::filesystem;

namespace {

// Times three kinds of pass over each drawing and hands every result back as a Pass, whose empty
// error text means success. main sends tokenize and records through best, which keeps the fastest
// run or returns the first failing one. The rewrite is the same record pass given a target path,
// so main subtracts the read-only time from it to estimate the writing alone. The drawings come
// from the command line or from the lines a Python script prints, and a second script supplies the
// optional peer times.
const fs::path kSourceDir = RIX_SOURCE_DIR;

// Read from the steady clock, so setting the system time during a run cannot distort it. Only the
// difference of two calls has a meaning.
double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Pass {
    // Starts far above any real time, so the first successful run in best replaces it.
    double seconds = 1e30;
    double commitSeconds = 0;  // writing out the last buffer, fsync and rename
    std::size_t pairs = 0;
    std::size_t records = 0;
    std::uint64_t written = 0;
    std::string error;
};

Pass tokenize(const std::string& path) {
    Pass p;
    const double t0 = now();
    DxfTokenReader reader;
    if (!reader.open(path)) {
        p.error = reader.error();
        return p;
    }
    DxfTag tag;
    std::size_t pairs = 0;
    while (reader.next(tag)) ++pairs;
    p.seconds = now() - t0;
    p.pairs = pairs;
    // The loop stops at the first false from next, so the error text is copied afterwards to tell
    // a failure from a plain end of file. The time was taken before this and includes opening the
    // file.
    p.error = reader.error();
    return p;
}

// Reads records; with a target, writes each back (and commits the file).
Pass records(const std::string& path, const std::string& target) {
    Pass p;
    const double t0 = now();
    DxfTokenReader tokens;
    if (!tokens.open(path)) {
        p.error = tokens.error();
        return p;
    }
    DxfSectionReader reader(tokens);
    DxfTokenWriter out;
    // An empty target makes this a read-only pass: the writer is constructed but never opened.
    const bool write = !target.empty();
    if (write && !out.open(target)) {
        p.error = out.error();
        return p;
    }
    for (;;) {
        // Handed over on every turn before the next item is read, so a codec change the reader
        // makes during one item reaches the writer on the following turn.
        if (write) out.setCodec(reader.codec());
        const auto item = reader.next();
        if (item == DxfSectionReader::kError) {
            p.error = reader.error();
            return p;
        }
        if (item == DxfSectionReader::kEndOfFile) break;
        if (item == DxfSectionReader::kObject) ++p.records;
        // Records are counted above this line, so the read-only pass and the rewrite report the
        // same kind of count.
        if (!write) continue;
        switch (item) {
            case DxfSectionReader::kSectionBegin:
                out.beginSection(reader.sectionName());
                // The preamble tags belong between the section's opening and its first item, so
                // they are written here, before next is called again.
                for (const DxfTag& t : reader.sectionPreamble()) out.writeTag(t);
                break;
            case DxfSectionReader::kHeaderVariable: reader.headerVariable().write(out); break;
            case DxfSectionReader::kClass: reader.classEntry().write(out); break;
            case DxfSectionReader::kObject: reader.object().write(out); break;
            case DxfSectionReader::kSectionEnd: out.endSection(); break;
            default: break;
        }
    }
    if (write) {
        // The end marker goes in before the byte count is taken and before the commit. The commit
        // is timed separately but also stays inside the total, since seconds is set last.
        out.endOfFile();
        p.written = out.bytesWritten();
        const double t1 = now();
        if (!out.commit()) {
            p.error = out.error();
            return p;
        }
        p.commitSeconds = now() - t1;
    }
    p.seconds = now() - t0;
    return p;
}

template <class F>
Pass best(int runs, F f) {
    // Needs at least one run: with none it would return the 1e30 placeholder and no error. main
    // raises the --runs value to 1 for this reason.
    Pass b;
    for (int i = 0; i < runs; ++i) {
        Pass p = f();
        if (!p.error.empty()) return p;
        if (p.seconds < b.seconds) b = p;
    }
    return b;
}

// Returns an empty map when the pipe cannot be opened or the script prints nothing usable, and
// main then prints no peer lines.
std::map<std::string, double> peerTimes(const std::string& path) {
    std::map<std::string, double> times;
    const std::string command = "/usr/bin/python3 " + (kSourceDir / "tests/peer/peer_load_times.py").string() +
                                " '" + path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return times;
    char peer[64], seconds[64];
    char rest[4096];
    // Each line must hold a name, a time and some further text, because the blank before the last
    // field also skips a newline and would swallow the following line. The widths are one less
    // than the buffers to leave room for the closing zero. The time is read as text so that a
    // value starting with '-' can be left out.
    while (std::fscanf(pipe, "%63s %63s %4095[^\n]", peer, seconds, rest) == 3)
        if (seconds[0] != '-') times[peer] = std::atof(seconds);
    pclose(pipe);
    return times;
}

std::vector<std::string> defaultFiles(const char* argv0) {
    // Climbs two levels from the resolved executable: <build>/bench/bench_dxf_tokenize gives
    // <build>/bench-data.
    fs::path exe = fs::canonical(fs::path(argv0));
    fs::path dir = exe.parent_path().parent_path() / "bench-data";
    const std::string command = "/usr/bin/python3 " + (kSourceDir / "tests/peer/make_bench_dxf.py").string() +
                                " '" + dir.string() + "' 2000 100000 1000000";
    std::vector<std::string> files;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return files;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string s(line);
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        // Line ends are already stripped here, so a blank line is dropped and does not become an
        // empty file name.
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
        std::string a = argv[i];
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
        // Megabytes are 1e6 bytes throughout. file_size throws for a path that does not exist,
        // which ends the program here.
        const double mb = static_cast<double>(fs::file_size(file)) / 1e6;
        std::printf("%s: %.1f MB\n", file.c_str(), mb);
        const Pass t = best(runs, [&] { return tokenize(file); });
        if (!t.error.empty()) {
            std::printf("  error: %s\n", t.error.c_str());
            continue;
        }
        std::printf("  tokenizer       %8.3f s  %7.0f MB/s  %6.1f M pairs/s  (%zu pairs)\n", t.seconds,
                    mb / t.seconds, t.pairs / t.seconds / 1e6, t.pairs);
        const Pass r = best(runs, [&] { return records(file, {}); });
        std::printf("  records         %8.3f s  %7.0f MB/s  %6.2f M records/s  (%zu records)\n",
                    r.seconds, mb / r.seconds, r.records / r.seconds / 1e6, r.records);
        const std::string target = file + ".rewritten.dxf";
        const Pass w = best(runs, [&] { return records(file, target); });
        if (!w.error.empty()) {
            std::printf("  rewrite error: %s\n", w.error.c_str());
        } else {
            // Noise can make the read-only pass the slower one, so the difference is held at 1 ns
            // or more to keep the divisions below valid. For example, 2.0 s for the rewrite and
            // 1.5 s for reading leave 0.5 s, and 100 MB written then counts as 200 MB/s.
            const double writeOnly = std::max(w.seconds - r.seconds, 1e-9);
            const double tokenizerSpeed = mb / t.seconds;
            std::printf("  read + write    %8.3f s  writing %.3f s: %7.0f MB/s, %.2f x the tokenizer's "
                        "speed (of which sync and rename %.3f s)\n",
                        w.seconds, writeOnly, w.written / 1e6 / writeOnly,
                        w.written / 1e6 / writeOnly / tokenizerSpeed, w.commitSeconds);
        }
        // Runs after a failed rewrite too; removing a file that is not there is no error for this
        // call.
        fs::remove(target);
        if (peers) {
            for (const auto& [peer, seconds] : peerTimes(file))
                std::printf("  %-15s %8.3f s  %7.1f MB/s  tokenizer %.0f x faster, records %.0f x faster\n",
                            peer.c_str(), seconds, mb / seconds, seconds / t.seconds, seconds / r.seconds);
        }
        // Shows each drawing's figures as soon as they are ready, even when the output goes to a
        // pipe or a file.
        std::fflush(stdout);
    }
    return 0;
}
