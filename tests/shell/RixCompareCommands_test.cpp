// rix_comparedrawings in rixhost --batch on drawings ezdxf wrote: a drawing
// against itself, and against a copy with known edits; the summary, the
// lines per object and the two reports.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tests/shell/ShellTestSupport.h"

namespace {
class CompareInHost : public testing::Test {
protected:
    void SetUp() override {
        const std::string peer = "/usr/bin/python3 " + std::string(RIX_SOURCE_DIR) +
                                 "/tests/peer/make_compare_drawings.py '" + m_dir.path() + "' > '" +
                                 m_dir.file("handles.txt") + "' 2>/dev/null";
        if (std::system(peer.c_str()) != 0) GTEST_SKIP() << "ezdxf is not installed";
        std::istringstream in(shellReadFile(m_dir.file("handles.txt")));
        std::string name, handle;
        while (in >> name >> handle) m_handles[name] = handle;
    }
    // Compares base.dxf with `other`, the report into report.htm.
    HostRun compare(const std::string& other) {
        return shellRunHost(m_dir.file("settings.ini"), {m_dir.file("base.dxf")},
                            "FILEDIA\n0\nrix_comparedrawings\n" + m_dir.file(other) + "\n" + m_dir.file("report.htm") +
                                "\n");
    }
    // The lines the command printed for objects: those that start with a kind of change.
    static std::vector<std::string> objectLines(const std::string& output) {
        std::vector<std::string> lines;
        std::istringstream in(output);
        std::string line;
        while (std::getline(in, line))
            for (const char* kind : {"Added\t", "Removed\t", "Moved\t", "Changed\t"})
                if (line.find(kind) != std::string::npos) lines.push_back(line.substr(line.find(kind)));
        return lines;
    }
    ShellTestDir m_dir;
    std::map<std::string, std::string> m_handles;
};
}  // namespace

TEST_F(CompareInHost, ADrawingAgainstItselfHasNoDifferences) {
    const HostRun r = compare("base.dxf");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.count(" objects in both, 0 added, 0 removed, 0 moved, 0 changed"), 1) << r.output;
    EXPECT_TRUE(objectLines(r.output).empty()) << r.output;
    EXPECT_NE(shellReadFile(m_dir.file("report.txt")).find("No differences"), std::string::npos);
    EXPECT_NE(shellReadFile(m_dir.file("report.htm")).find("<p>No differences</p>"), std::string::npos);
}

TEST_F(CompareInHost, AnEditedCopyShowsExactlyItsEdits) {
    const HostRun r = compare("all.dxf");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.count(" 1 added, 1 removed, 1 moved, 3 changed"), 1) << r.output;
    auto h = [&](const char* name) { return m_handles.at(name); };
    const std::vector<std::string> expected = {
        "Changed\t" + h("walls") + "\tAcDbLayerTableRecord\t1 fields: #",
        "Changed\t" + h("line") + "\tAcDbLine\t2 fields:",
        "Removed\t" + h("gone") + "\tAcDbLine",
        "Changed\t" + h("circle") + "\tAcDbCircle\t1 fields:",
        "Moved\t" + h("point") + "\tAcDbPoint\tOwner ",
        "Added\t" + h("new") + "\tAcDbLine",
    };
    const std::vector<std::string> lines = objectLines(r.output);
    ASSERT_EQ(lines.size(), expected.size()) << r.output;
    for (const std::string& prefix : expected) {
        bool found = false;
        for (const std::string& line : lines) found = found || line.rfind(prefix, 0) == 0;
        EXPECT_TRUE(found) << prefix << "\n" << r.output;
    }
    const std::string text = shellReadFile(m_dir.file("report.txt"));
    EXPECT_NE(text.find("WALLS -> PARTITIONS"), std::string::npos) << text;
    EXPECT_NE(text.find("1.5 -> 2.5"), std::string::npos) << text;
    // In the HTML each listed object has its row, which its handle links to.
    const std::string html = shellReadFile(m_dir.file("report.htm"));
    for (const char* name : {"walls", "line", "gone", "circle", "point", "new"})
        EXPECT_NE(html.find("<tr id=\"h" + h(name) + "\"><td class=\"h\""), std::string::npos) << name;
    for (const char* name : {"walls", "line", "gone", "circle", "point", "new"})
        EXPECT_NE(html.find("<a href=\"#h" + h(name) + "\">"), std::string::npos) << name;
    EXPECT_EQ(html.find("<script"), std::string::npos);
}

TEST_F(CompareInHost, AReportNeverReplacesADrawingCompared) {
    const std::string before = shellReadFile(m_dir.file("all.dxf"));
    const HostRun r = shellRunHost(m_dir.file("settings.ini"), {m_dir.file("base.dxf")},
                                   "FILEDIA\n0\nrix_comparedrawings\n" + m_dir.file("all.dxf") + "\n" +
                                       m_dir.file("all.dxf") + "\n");
    EXPECT_NE(r.output.find("Cannot write the report " + m_dir.file("all.dxf") + ": it is one of the drawings compared"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(shellReadFile(m_dir.file("all.dxf")), before);
}

TEST_F(CompareInHost, ADrawingThatDoesNotReadIsSaidAndNothingIsWritten) {
    shellWriteFile(m_dir.file("broken.dxf"), "0\nSECTION\n2\nENTITIES\n0\nLINE\n");
    const HostRun r = compare("broken.dxf");
    EXPECT_NE(r.output.find("Cannot read the drawing " + m_dir.file("broken.dxf")), std::string::npos) << r.output;
    EXPECT_EQ(shellReadFile(m_dir.file("report.htm")), "");
}
