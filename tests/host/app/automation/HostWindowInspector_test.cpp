// -WINDOW on the inspector's window in rixhost --batch, on a drawing ezdxf
// wrote: the tree and panes as text, a node selected by its path, the
// drawing's selection followed, the tree dump run from the frame's menu.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/host/app/session/HostRun.h"

namespace {

// Writes lines_r12.dxf (two lines and a circle) with ezdxf; the circle's
// handle, or "" when ezdxf is missing.
std::string writeDrawing(const std::string& dir) {
    std::string script = dir + "/make.py";
    HostRun::write(script,
                   "import sys, ezdxf\n"
                   "doc = ezdxf.new('R12')\n"
                   "msp = doc.modelspace()\n"
                   "msp.add_line((0, 0), (10, 0))\n"
                   "msp.add_line((0, 0), (0, 10))\n"
                   "circle = msp.add_circle((5, 5), 2)\n"
                   "doc.saveas(sys.argv[1] + '/lines_r12.dxf')\n"
                   "print(circle.dxf.handle)\n");
    std::string command = "/usr/bin/python3 '" + script + "' '" + dir + "' 2>/dev/null";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return std::string();
    char handle[64] = "";
    if (!fgets(handle, sizeof handle, p)) handle[0] = '\0';
    if (pclose(p) != 0) return std::string();
    std::string h = handle;
    while (!h.empty() && (h.back() == '\n' || h.back() == '\r')) h.pop_back();
    return h;
}

// The tree's lines of the last dump of the output, without the marks.
std::vector<std::string> depthOneNodes(const std::string& output, std::size_t from) {
    std::vector<std::string> nodes;
    std::size_t at = output.find("Tree 181:\n", from);
    std::istringstream lines(output.substr(at == std::string::npos ? output.size() : at));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && line.rfind("Pane ", 0) != 0)
        if (line.size() > 4 && line.compare(2, 2, "  ") == 0 && line[4] != ' ') nodes.push_back(line.substr(4));
    return nodes;
}

}  // namespace

TEST(HostWindowInspector, TheInspectorIsReadAndDrivenFromTheCommandLine) {
    std::string dir = HostRun::freshDir();
    std::string circle = writeDrawing(dir);
    if (circle.empty()) GTEST_SKIP() << "ezdxf is not installed";
    HostRun r = HostRun::run("--batch --settings settings.ini lines_r12.dxf",
                             "FILEDIA\n0\n"
                             "rix_rixprobix\n"
                             "-WINDOW L\n"
                             "-WINDOW D R\n"
                             "-WINDOW S R\nlines_r12.dxf/Block table/*Model_Space/AcDbLine\n"
                             "-WINDOW D R\n"
                             "SELECT\n" + circle + "\n\n"
                             "-WINDOW D R\n"
                             "-WINDOW M R\n283\ntree.txt\n"
                             "rix_rixprobix\n"
                             "-WINDOW L\n",
                             "", dir);
    EXPECT_EQ(r.status, 0) << r.output;
    // One window, and a second rix_rixprobix keeps it.
    std::size_t first = r.output.find("RixProbix Drawing Inspector\tRixUiDwgProbixFrame\n");
    ASSERT_NE(first, std::string::npos) << r.output;
    std::size_t last = r.output.rfind("<List>: L\n");
    EXPECT_EQ(r.output.substr(last).find("<List>: L\nRixProbix Drawing Inspector\tRixUiDwgProbixFrame\nCommand: "), 0u)
        << r.output;
    // The document node and the database's ten children, in their order.
    EXPECT_TRUE(r.has("Tree 181:\n* lines_r12.dxf\n")) << r.output;
    EXPECT_EQ(depthOneNodes(r.output, first),
              (std::vector<std::string>{"Named object dictionary", "Block table", "Layer table", "Text style table",
                                        "Linetype table", "View table", "UCS table", "Viewport table",
                                        "Registered application table", "Dimension style table"}))
        << r.output;
    EXPECT_TRUE(r.inOrder({"Enter node path: lines_r12.dxf/Block table/*Model_Space/AcDbLine",
                           // The line is marked and the summary pane shows it.
                           "*       AcDbLine\n", "Combo 175: Summary\n", "  Class  : AcDbLine\n",
                           // SELECT's pick-first set is followed by the tree.
                           "Command: SELECT", "*       AcDbCircle\n", "  Class  : AcDbCircle\n"}))
        << r.output;
    std::ifstream tree(dir + "/tree.txt");
    std::string firstLine;
    ASSERT_TRUE(std::getline(tree, firstLine)) << r.output;
    // A text file of the window layer: lines end in CR LF.
    EXPECT_EQ(firstLine, "+---lines_r12.dxf\r");
}
