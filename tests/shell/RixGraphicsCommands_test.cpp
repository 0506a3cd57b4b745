// The graphics dump commands in rixhost --batch, with file dialogs off, on
// drawings ezdxf wrote: dump, draw back, undo, compare into the QA log.
#include "shell/RixGraphicsCommands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "graphics/RixCFileDump.h"
#include "graphics/RixCFileDumpImage.h"
#include "tests/shell/ShellTestSupport.h"

namespace {
// The C: drive is the home directory; the test's scratch directory is home.
class HomeIn {
public:
    explicit HomeIn(const std::string& dir) {
        if (const char* home = std::getenv("HOME")) m_old = home, m_had = true;
        ::setenv("HOME", dir.c_str(), 1);
    }
    ~HomeIn() {
        if (m_had)
            ::setenv("HOME", m_old.c_str(), 1);
        else
            ::unsetenv("HOME");
    }

private:
    std::string m_old;
    bool m_had = false;
};

std::string literally(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

// The counts of every "N found" of the output, in order.
std::vector<int> foundCounts(const std::string& output) {
    std::vector<int> counts;
    const std::regex found("(\\d+) found");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), found); it != std::sregex_iterator(); ++it)
        counts.push_back(std::stoi((*it)[1]));
    return counts;
}
}  // namespace

TEST(RixGraphicsCommands, DumpDrawBackAndCompareInTheHost) {
    ShellTestDir dir;
    const std::string peer = "/usr/bin/python3 " + std::string(RIX_SOURCE_DIR) + "/tests/peer/make_dump_drawings.py '" +
                             dir.path() + "' >/dev/null 2>&1";
    if (std::system(peer.c_str()) != 0) GTEST_SKIP() << "ezdxf is not installed";
    const std::string a = dir.file("a.rgd"), t = dir.file("t.rgd"), b = dir.file("b.rgd");
    const std::string log = dir.file("QA-log.htm");
    shellWriteFile(log, "<p>earlier results</p>\r\n");
    HomeIn home(dir.path());
    const HostRun run = shellRunHost(dir.file("settings.ini"), {dir.file("every_entity.dxf")},
                                     "FILEDIA\n0\n"
                                     "rix_grdump\n" + a + "\nYes\n"
                                     "rix_grdump\n" + t + "\nNo\n"
                                     "OPEN\n" + dir.file("every_entity_moved.dxf") + "\n"
                                     "rix_grdump\n" + b + "\n\n"
                                     "NEW\n\n"
                                     "SELECT\nALL\n\n"
                                     "rix_drawdump\n" + a + "\n"
                                     "SELECT\nALL\n\n"
                                     "UNDO\n1\n"
                                     "SELECT\nALL\n\n"
                                     "rix_comparegraphics\n" + a + "\n" + a + "\n"
                                     "rix_comparegraphics\n" + a + "\n" + b + "\n"
                                     "rix_comparegraphics\n" + t + "\n"
                                     "rix_drawdump\n" + dir.file("every_entity.dxf") + "\n");
    ASSERT_EQ(run.status, 0) << run.output;

    // Both forms, each with its header.
    EXPECT_EQ(shellReadFile(a).substr(0, 47), std::string(RixCFileDump::kBinaryHeader, 47));
    EXPECT_EQ(shellReadFile(t).substr(0, 46), RixCFileDump::kTextHeader);
    EXPECT_EQ(shellReadFile(b).substr(0, 47), std::string(RixCFileDump::kBinaryHeader, 47));

    // Drawn back: one line entity per line of the dump, gone again with one UNDO.
    RixCFileDumpImage image;
    ASSERT_TRUE(image.load(a.c_str()));
    int lines = 0;
    for (const RixEntityGraphics& e : image.m_entities) lines += static_cast<int>(e.m_entries.size());
    EXPECT_GT(lines, 100);
    const std::vector<int> found = foundCounts(run.output);
    ASSERT_EQ(found.size(), 3u) << run.output;
    EXPECT_EQ(found[1], found[0] + lines);
    EXPECT_EQ(found[2], found[0]);
    EXPECT_EQ(run.count("RIX_DRAWDUMP"), 1) << run.output;

    EXPECT_EQ(run.count("No differences found between " + a + " and " + a + "\n"), 1) << run.output;
    EXPECT_EQ(run.count("Files are different: differMask = 0008, Difference = "), 1) << run.output;
    EXPECT_EQ(run.count("Dump file '" + t + "' is in text form, which cannot be read back"), 1) << run.output;
    EXPECT_EQ(run.count("Failed to open file '" + dir.file("every_entity.dxf") + "'"), 1) << run.output;

    // The log kept what it held and has both comparisons in order; the moved
    // line is the only entity that differs.
    const std::string text = shellReadFile(log);
    const std::string qa = literally(a), qb = literally(b);
    const std::regex expected(
        "<p>earlier results</p>\r\n"
        "<p align=\"left\"><b>Comparing " + qa + " and " + qa + "</b>\r\n<BR>"
        "<b>No differences found between " + qa + " and " + qa + "</b><BR>\r\n"
        "<p align=\"left\"><b>Comparing " + qa + " and " + qb + "</b>\r\n<BR>"
        "Difference in 'AcDbLine', '[0-9A-F]+': 100 %<BR>\r\n"
        "<b>Difference between '" + qa + "' and '" + qb + "': [0-9]+ %</b><BR>\r\n");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
}
