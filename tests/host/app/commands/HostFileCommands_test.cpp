#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "tests/host/app/session/HostRun.h"

namespace {
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string real(const std::string& path) {
    char buf[4096];
    return realpath(path.c_str(), buf) ? std::string(buf) : path;
}
}  // namespace

// OPEN, SAVEAS and DXFOUT say what they did, with the absolute path and the
// release written, so a pipeline's log shows it.
TEST(HostFileCommands, OpenAndSaveSayWhatTheyDid) {
    std::string dir = HostRun::freshDir();
    HostRun r = HostRun::run("--batch --no-module", "LINE 0,0 1,1\n\nSAVEAS a.dxf\nDXFOUT b\nOPEN a.dxf\n", "", dir);
    EXPECT_EQ(r.status, 0) << r.output;
    std::string d = real(dir);
    EXPECT_TRUE(r.inOrder({"Saved " + d + "/a.dxf (R2018)\n", "Saved " + d + "/b.dxf (R2018)\n",
                           "Opened " + d + "/a.dxf (R2018)\n"}))
        << r.output;

    std::string r12 = std::string(RIX_SOURCE_DIR) + "/samples/lines_r12.dxf";
    HostRun old = HostRun::run("--batch --no-module " + r12, "SAVEAS c.dxf\n", "", dir);
    EXPECT_TRUE(old.has("Saved " + d + "/c.dxf (R12)\n")) << old.output;
}

// Saving onto an existing file asks first; the answer's default keeps the
// file as it was. A directory is never a target.
TEST(HostFileCommands, ReplacingAFileIsAskedAndADirectoryRefused) {
    std::string dir = HostRun::freshDir();
    mkdir((dir + "/sub").c_str(), 0700);
    HostRun first = HostRun::run("--batch --no-module", "LINE 0,0 1,1\n\nSAVEAS a.dxf\n", "", dir);
    ASSERT_EQ(first.status, 0) << first.output;
    std::string saved = contents(dir + "/a.dxf");

    HostRun r = HostRun::run("--batch --no-module",
                             "CIRCLE 0,0 1\n"
                             "SAVEAS a.dxf\n\n"     // Enter: no
                             "SAVEAS a.dxf\nmaybe\nN\n"
                             "SAVEAS sub\n"
                             "SAVEAS a.dxf\nY\n",
                             "", dir);
    EXPECT_TRUE(r.inOrder({"a.dxf already exists. Do you want to replace it? <N>: \n", "Not saved: a.dxf is kept.\n",
                           "Do you want to replace it? <N>: maybe\n", "Invalid option keyword.\n",
                           "Do you want to replace it? <N>: N\n", "Not saved: a.dxf is kept.\n",
                           "Cannot save sub: it is a directory.\n",
                           "a.dxf already exists. Do you want to replace it? <N>: Y\n", "Saved "}))
        << r.output;
    EXPECT_EQ(r.status, 3) << r.output;  // the directory
    struct stat st;
    EXPECT_NE(stat((dir + "/sub.dxf").c_str(), &st), 0);
    std::string replaced = contents(dir + "/a.dxf");
    EXPECT_EQ(saved.find("CIRCLE"), std::string::npos);
    EXPECT_NE(replaced.find("CIRCLE"), std::string::npos);

    // QSAVE of a named drawing writes its own file without asking.
    HostRun quick = HostRun::run("--batch --no-module a.dxf", "QSAVE\n", "", dir);
    EXPECT_EQ(quick.status, 0) << quick.output;
    EXPECT_FALSE(quick.has("already exists")) << quick.output;
    EXPECT_TRUE(quick.has("Saved " + real(dir) + "/a.dxf (R2018)")) << quick.output;
}

// A failed save names its file once and says why.
TEST(HostFileCommands, AFailedSaveNamesItsFileOnce) {
    HostRun r = HostRun::run("--batch --no-module", "SAVEAS /nonexistent/dir/x.dxf\n");
    EXPECT_EQ(r.status, 3) << r.output;
    std::size_t at = r.output.find("Cannot save /nonexistent/dir/x.dxf: ");
    ASSERT_NE(at, std::string::npos) << r.output;
    std::string line = r.output.substr(at, r.output.find('\n', at) - at);
    EXPECT_EQ(line.find("/nonexistent/dir/x.dxf", 13), std::string::npos) << line;
}
