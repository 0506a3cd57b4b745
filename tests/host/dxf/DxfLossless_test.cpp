// The lossless gate: drawings written by other programs (the shared drawings
// folder, when it is there) and by the ezdxf peer for every version are read,
// saved and compared with what the peer reads from the original, object by
// object; a second save must give the same bytes as the first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <map>
#include <regex>
#include <sstream>

#include "host/db/core/AcDbDatabase.h"
#include "host/dxf/DxfFile.h"
#include "tests/host/dxf/DxfTestFiles.h"

namespace fs = std::filesystem;

namespace {

std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

TEST(DxfLossless, SavedDrawingsKeepWhatThePeerReadsAndSaveTwiceAlike) {
    if (!dxftest::peerAvailable()) GTEST_SKIP() << "ezdxf is not available";
    std::vector<std::string> drawings = dxftest::peerDrawings(true);
    for (const std::string& path : dxftest::peerClassDrawings()) drawings.push_back(path);
    for (const std::string& path : dxftest::sharedDrawings()) drawings.push_back(path);
    const std::string dir = dxftest::scratchDirectory("lossless");

    std::string pairs;
    std::map<std::string, std::string> savedOf;
    std::map<std::string, std::vector<std::string>> warningsOf;
    int index = 0;
    for (const std::string& path : drawings) {
        SCOPED_TRACE(path);
        DxfLoadReport report;
        std::unique_ptr<AcDbDatabase> db = dxfReadFile(path, report);
        if (!db) continue;  // refused: damage only RECOVER reads past
        const std::string saved = dir + "/" + std::to_string(index++) + "-" + fs::path(path).filename().string();
        std::string error;
        ASSERT_TRUE(dxfWriteFile(db.get(), saved, report.version, error)) << error;
        DxfLoadReport again;
        std::unique_ptr<AcDbDatabase> reread = dxfReadFile(saved, again);
        ASSERT_TRUE(reread) << again.error;
        std::string second;
        ASSERT_TRUE(dxfWriteString(reread.get(), report.version, second, error)) << error;
        if (dxftest::readFile(saved) != second) {
            dxftest::writeFile(saved + ".second", second);
            ADD_FAILURE() << "a second save differs from the first: " << saved << " and " << saved << ".second";
        }
        pairs += " " + quoted(path) + " " + quoted(saved);
        warningsOf[path] = report.warnings;
        savedOf[path] = saved;
    }
    ASSERT_FALSE(pairs.empty());

    bool same = false;
    const std::string report = dxftest::runPeer("ezdxf_compare.py" + pairs, &same);
    ASSERT_TRUE(same || !report.empty()) << "the comparison did not run to its end";
    std::istringstream lines(report);
    std::map<std::string, std::vector<std::string>> differences;
    for (std::string line; std::getline(lines, line);) {
        const std::string file = line.substr(0, line.find('\t'));
        if (line.find("\toriginal not readable") != std::string::npos) continue;  // nothing to compare with
        const std::string what = line.substr(file.size() + 1);
        // An owner the load set right, and said so, is a repair, not a loss.
        const std::string handle = what.substr(0, what.find('\t'));
        const bool ownerRepaired = std::regex_search(what, std::regex("\ttag [0-9]+: 330/")) &&
                                   std::any_of(warningsOf[file].begin(), warningsOf[file].end(), [&](const std::string& w) {
                                       return w.find("owner") != std::string::npos &&
                                              w.find(" " + handle + ", line ") != std::string::npos;
                                   });
        if (!ownerRepaired) differences[file].push_back(what);
    }
    for (const auto& [file, what] : differences) {
        std::string first;
        for (std::size_t i = 0; i < what.size() && i < 8; ++i) first += "\n  " + what[i];
        ADD_FAILURE() << file << " (saved as " << savedOf[file] << "): " << what.size()
                      << " differences" << first;
    }
}
