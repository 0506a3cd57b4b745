// The inspector window in rixhost --batch, driven and read through -WINDOW,
// on a drawing ezdxf wrote: the tree with the drawing's contents in the
// handlers' order, the summary of the node selected by a click or by the
// drawing's selection, the tree written by the window's menu, one window
// for every run of rix_rixprobix; the relations panes of a layer.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/shell/ShellTestSupport.h"

namespace {

// A line (handle 2F) and a circle (handle 30) in model space of an R2010 drawing.
const char kDrawing[] =
    "import ezdxf, sys\n"
    "doc = ezdxf.new('R2010')\n"
    "msp = doc.modelspace()\n"
    "line = msp.add_line((0, 0), (10, 5))\n"
    "circle = msp.add_circle((5, 5), 3)\n"
    "assert (line.dxf.handle, circle.dxf.handle) == ('2F', '30'), (line.dxf.handle, circle.dxf.handle)\n"
    "doc.saveas(sys.argv[1])\n";

// The lines of the last -WINDOW Dump in the output, from its window line on.
std::vector<std::string> lastDump(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    std::string line;
    bool inDump = false;
    while (std::getline(in, line)) {
        if (line.rfind("Window \"", 0) == 0) {
            lines.clear();
            inDump = true;
        } else if (line.rfind("Command:", 0) == 0) {
            inDump = false;
        }
        if (inDump) lines.push_back(line);
    }
    return lines;
}

// The tree's lines of a dump with the given indent (two blanks a level,
// after the two columns of the selection mark).
std::vector<std::string> treeLevel(const std::vector<std::string>& dump, int level) {
    std::vector<std::string> out;
    const std::string indent(static_cast<std::size_t>(2 + 2 * level), ' ');
    bool inTree = false;
    for (const std::string& line : dump) {
        if (line.rfind("Tree ", 0) == 0) {
            inTree = true;
            continue;
        }
        if (line.rfind("Pane ", 0) == 0) inTree = false;
        if (!inTree || line.size() <= indent.size() || line[indent.size()] == ' ') continue;
        if (line.compare(2, indent.size() - 2, indent, 2) == 0) out.push_back(line.substr(indent.size()));
    }
    return out;
}

std::string markedLine(const std::vector<std::string>& dump) {
    for (const std::string& line : dump)
        if (line.rfind("* ", 0) == 0) return line;
    return {};
}

bool contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

class InspectorInHost : public testing::Test {
protected:
    void SetUp() override {
        m_drawing = m_dir.file("lines.dxf");
        shellWriteFile(m_dir.file("make.py"), kDrawing);
        const std::string peer = "/usr/bin/python3 '" + m_dir.file("make.py") + "' '" + m_drawing + "' >/dev/null 2>&1";
        if (std::system(peer.c_str()) != 0) GTEST_SKIP() << "ezdxf is not installed";
    }
    HostRun run(const std::string& input) {
        return shellRunHost(m_dir.file("settings.ini"), {m_drawing}, input);
    }
    ShellTestDir m_dir;
    std::string m_drawing;
};

TEST_F(InspectorInHost, TheWindowIsReadDrivenWrittenAndClosedFromTheCommandLine) {
    const std::string tree = m_dir.file("tree.txt");
    const HostRun r = run(
        "rix_rixprobix\n-WINDOW\nDump\nRixProbix\n"
        // A click on the line's node; then the drawing's selection of the circle.
        "-WINDOW\nSelect\nRixProbix\nlines.dxf/Block table/*Model_Space/AcDbLine\n-WINDOW\nDump\nRixProbix\n"
        "SELECT\n30\n\n-WINDOW\nDump\nRixProbix\n"
        "-WINDOW\nMenu\nRixProbix\nFile/Write Tree...\n" + tree + "\n"
        "rix_rixprobix\n-WINDOW\nList\n-WINDOW\nClose\nRixProbix\n-WINDOW\nList\n");
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::string> dumps;
    for (std::size_t at = r.output.find("Window \""); at != std::string::npos; at = r.output.find("Window \"", at + 1))
        dumps.push_back(r.output.substr(at));
    ASSERT_EQ(dumps.size(), 3u) << r.output;

    std::vector<std::string> dump = lastDump(dumps[0].substr(0, dumps[0].size() - dumps[1].size()));
    EXPECT_EQ(dump[0], "Window \"RixProbix Drawing Inspector\" (RixUiDwgProbixFrame)");
    EXPECT_EQ(treeLevel(dump, 0), (std::vector<std::string>{"lines.dxf"}));
    EXPECT_EQ(treeLevel(dump, 1),
              (std::vector<std::string>{"Named object dictionary", "Block table", "Layer table", "Text style table",
                                        "Linetype table", "View table", "UCS table", "Viewport table",
                                        "Registered application table", "Dimension style table"}));
    EXPECT_EQ(markedLine(dump), "* lines.dxf") << "the document is the first selection";
    EXPECT_TRUE(contains(dump, "Combo 175: Summary"));
    EXPECT_TRUE(contains(dump, "Class  : AcDbDatabase"));
    EXPECT_TRUE(contains(dump, "Document title  : 'lines.dxf'"));

    dump = lastDump(dumps[1].substr(0, dumps[1].size() - dumps[2].size()));
    EXPECT_EQ(markedLine(dump), "*       AcDbLine");
    EXPECT_TRUE(contains(dump, "Object  : AcDbLine (Handle = 2F)"));
    dump = lastDump(dumps[2]);
    EXPECT_EQ(markedLine(dump), "*       AcDbCircle");
    EXPECT_TRUE(contains(dump, "Object  : AcDbCircle (Handle = 30)"));
    EXPECT_FALSE(contains(dump, "Class  : AcDbLine"));

    // The first drawing's tree, every level sorted.
    const std::string text = shellReadFile(tree);
    EXPECT_EQ(text.rfind("+---lines.dxf\r\n    +---Block table\r\n    |   +---*Model_Space\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("    |   |   +---AcDbCircle\r\n    |   |   +---AcDbLine\r\n"), std::string::npos) << text;
    // One window for two runs; closed as by its system menu, which keeps its layout.
    EXPECT_EQ(r.count("RixProbix Drawing Inspector\tRixUiDwgProbixFrame"), 1) << r.output;
    EXPECT_TRUE(shellReadSettings(m_dir.file("settings.ini"))["Applications\\RixProbix45\\DwgProbixFrame"].count(
        "SplitterView1"));
}

TEST_F(InspectorInHost, TheRelationsPanesListWhatALayerRefersToAndWhatRefersToIt) {
    // The second and third panes show the first two relations views.
    const HostRun r = run("rix_rixprobix\n-WINDOW\nSelect\nRixProbix\nlines.dxf/Layer table/0\n"
                          "-WINDOW\nDump\nRixProbix\n");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::vector<std::string> dump = lastDump(r.output);
    EXPECT_TRUE(contains(dump, "Combo 175: Relations: references"));
    EXPECT_TRUE(contains(dump, "Combo 175: Relations: referenced by"));
    EXPECT_TRUE(contains(dump, "  Relation: hard pointer, AcDbLinetypeTableRecord")) << r.output;
    EXPECT_TRUE(contains(dump, "  Relation: hard ownership, AcDbLayerTable")) << r.output;
    EXPECT_TRUE(contains(dump, "  Relation: hard pointer, AcDbLine (Handle = 2F)")) << r.output;
    EXPECT_TRUE(contains(dump, "  Relation: hard pointer, AcDbCircle (Handle = 30)")) << r.output;
}

}  // namespace
