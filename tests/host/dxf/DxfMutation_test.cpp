// Deterministic mutations of the fixtures and sample drawings, ASCII and
// binary, through the tokenizer, the section reader and the writer. Every
// input ends in a result or in an error that names the file and a line or
// byte; what reads must read the same after being written back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "tests/host/dxf/DxfTestFiles.h"
#include "tests/host/dxf/DxfWalk.h"

namespace fs = std::filesystem;

namespace {

// Gives the bytes of each fixture and sample under 4 MiB, not searching subfolders. A folder that
// is absent is passed over, so with both absent the list is empty, which the test asserts against.
std::vector<std::string> seeds() {
    std::vector<std::string> out;
    for (const char* dir : {"/tests/data/dxf", "/samples"}) {
        const fs::path path = fs::path(RIX_SOURCE_DIR + std::string(dir));
        if (!fs::is_directory(path)) continue;
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(path))
            if (e.path().extension() == ".dxf" && fs::file_size(e.path()) < (4u << 20))
                files.push_back(e.path());
        // Directory order is unspecified. The sort fixes which seed meets which part of the random
        // sequence, so a failure can be repeated.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) out.push_back(dxftest::readFile(f.string()));
    }
    return out;
}

const char* const kSnippets[] = {
    "  0\nSECTION\n", "  0\nENDSEC\n", "  0\nEOF\n", "102\n{ACAD_REACTORS\n", "102\n}\n",
    "1001\nAPP\n", " 10\n1e308\n", " 20\nnan\n", "\\U+D800", "\\M+5C4E3", "\xC3", "\r",
    "  9\n$DWGCODEPAGE\n  3\nANSI_932\n", "  9\n$ACADVER\n  1\nAC1021\n", "\n", "-",
};

std::string mutate(const std::string& in, std::mt19937& random) {
    std::string s = in;
    // An index from 0 to n - 1. The test for zero matters because n is unsigned and n - 1 would
    // wrap to the largest value.
    auto pick = [&random](std::size_t n) {
        return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(random) : 0;
    };
    const int edits = 1 + static_cast<int>(pick(4));
    // An erase or a resize to 0 can empty the text, and then no byte is left for the next edit to
    // index.
    for (int e = 0; e < edits && !s.empty(); ++e) {
        const std::size_t at = pick(s.size());
        switch (pick(7)) {
            case 0: s[at] = static_cast<char>(random()); break;
            case 1: s.insert(at, 1, static_cast<char>(random())); break;
            case 2: s.erase(at, 1 + pick(64)); break;
            case 3: s.resize(at); break;
            case 4: s.insert(at, kSnippets[pick(std::size(kSnippets))]); break;
            case 5: {  // repeat a stretch
                // The length is cut to what remains after `at`. `substr` makes a copy first, so
                // the insert does not read from the string it is moving.
                const std::size_t n = std::min<std::size_t>(1 + pick(200), s.size() - at);
                s.insert(at, s.substr(at, n));
                break;
            }
            case 6: {  // swap two stretches of lines
                const std::size_t other = pick(s.size());
                // Up to 40 bytes, cut so that both stretches end inside the text, wherever line
                // ends fall. The stretches may overlap, which only scrambles the bytes further.
                const std::size_t n = std::min({std::size_t(40), s.size() - at, s.size() - other});
                for (std::size_t i = 0; i < n; ++i) std::swap(s[at + i], s[other + i]);
                break;
            }
        }
    }
    return s;
}

}  // namespace

TEST(DxfMutation, DamagedFilesFailCleanlyAndGoodOnesRoundTrip) {
    std::vector<std::string> inputs = seeds();
    ASSERT_FALSE(inputs.empty());
    // The count is taken before the loop because the loop appends to `inputs`. Only the ASCII
    // seeds that read whole get a binary twin.
    const std::size_t asciiSeeds = inputs.size();
    for (std::size_t i = 0; i < asciiSeeds; ++i) {
        const DxfWalkResult first = dxfWalk(inputs[i], false);
        if (first.ok) inputs.push_back(dxftest::binaryDxf(dxftest::pairsOf(inputs[i]), i % 2 == 0));
    }
    std::mt19937 random(20240611);
    const auto start = std::chrono::steady_clock::now();
    std::size_t runs = 0, readable = 0;
    // Shares about 6000 runs among the seeds: 50 inputs get 121 each, 6050 in all. The added 1
    // gives each seed a run even when there are more than 6000.
    const std::size_t perSeed = 6000 / inputs.size() + 1;
    for (const std::string& seed : inputs) {
        for (std::size_t m = 0; m < perSeed; ++m, ++runs) {
            const std::string input = mutate(seed, random);
            const DxfWalkResult first = dxfWalk(input, true);
            if (!first.ok) {
                // `rfind` at position 0 is a test for a prefix: the error has to begin with the
                // file's name.
                ASSERT_TRUE(first.error.rfind("walk.dxf", 0) == 0) << first.error;
                continue;
            }
            ++readable;
            const DxfWalkResult second = dxfWalk(first.written, false);
            ASSERT_TRUE(second.ok) << second.error;
            ASSERT_EQ(second.objects, first.objects);
            ASSERT_EQ(second.variables, first.variables);
            ASSERT_EQ(second.classes, first.classes);
            ASSERT_EQ(second.sections, first.sections);
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 60.0);
    // If no mutation could be read, the comparisons above would never have run and the test would
    // prove nothing.
    EXPECT_GT(readable, 0u);
    std::printf("%zu mutations, %zu still readable, %.2f s\n", runs, readable, seconds);
}
