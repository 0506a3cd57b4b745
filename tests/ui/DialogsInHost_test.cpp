// The inspector's dialogs in rixhost --batch, answered on the command line,
// on a drawing ezdxf wrote: the database report printed, the class browser
// read through -WINDOW while it waits, an object found by its handle, and
// the options switching how the panes write ids.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/shell/ShellTestSupport.h"

namespace {

// A line (handle 30) in model space, a circle on a locked layer and a line
// in paper space.
const char kDrawing[] =
    "import ezdxf, sys\n"
    "doc = ezdxf.new('R2010')\n"
    "msp = doc.modelspace()\n"
    "doc.layers.add('Locked').lock()\n"
    "line = msp.add_line((0, 0), (10, 5))\n"
    "circle = msp.add_circle((5, 5), 3, dxfattribs={'layer': 'Locked'})\n"
    "doc.layouts.get('Layout1').add_line((0, 0), (1, 1))\n"
    "assert (line.dxf.handle, circle.dxf.handle) == ('30', '31'), (line.dxf.handle, circle.dxf.handle)\n"
    "doc.saveas(sys.argv[1])\n";

// The lines of the output from the first that starts with `from` on, up
// to (not with) the next that starts with `to`.
std::vector<std::string> section(const std::string& output, const std::string& from, const std::string& to,
                                 std::size_t start = 0) {
    std::vector<std::string> lines;
    // `start` may not lie beyond the end of the output, or substr throws; a caller that gets it
    // from a search checks for npos first.
    std::istringstream in(output.substr(start));
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        // The opening line is not tested against `to`, so the two prefixes may overlap. Once
        // inside, a further line starting with `from` is kept like the others. Without a closing
        // line the section runs to the end of the output, and without an opening one it is empty.
        if (!inside && line.rfind(from, 0) == 0) inside = true;
        else if (inside && line.rfind(to, 0) == 0) break;
        if (inside) lines.push_back(line);
    }
    return lines;
}

// Compares whole lines, so the leading spaces and the space and tab before a colon count too.
bool has(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

// Each test gets a directory of its own, holding the script, the drawing it writes and the
// settings file. A skip in SetUp keeps the test body from running, so the tests may rely on the
// drawing being there.
class DialogsInHost : public testing::Test {
protected:
    void SetUp() override {
        m_drawing = m_dir.file("report.dxf");
        shellWriteFile(m_dir.file("make.py"), kDrawing);
        const std::string peer = "/usr/bin/python3 '" + m_dir.file("make.py") + "' '" + m_drawing + "' >/dev/null 2>&1";
        if (std::system(peer.c_str()) != 0) GTEST_SKIP() << "ezdxf is not installed";
    }
    // The host keeps its settings in the test's directory, so a test can read back what the
    // session stored without touching the user's own.
    HostRun run(const std::string& input) { return shellRunHost(m_dir.file("settings.ini"), {m_drawing}, input); }
    ShellTestDir m_dir;
    std::string m_drawing;
};

TEST_F(DialogsInHost, TheReportIsPrintedAndTheClassBrowserIsReadWhileItWaits) {
    // The first ok closes the report. The class browser is then still open when -WINDOW comes, and
    // the leading apostrophe runs that command transparently, inside the one in progress. Class is
    // enough to pick the Class Hierarchy window, and cancel finally closes the dialog.
    const HostRun r = run("rix_databasereport\nok\nrix_classhierarchy\n'-WINDOW\nDump\nClass\ncancel\n");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::vector<std::string> report = section(r.output, "Dialog \"Database Report\"", "Dialog>");
    EXPECT_TRUE(has(report, "      AcDbBlockTable - *Model_Space - AcDbEntity - AcDbCircle (Handle = 31) \t: On locked Layer"))
        << r.output;
    EXPECT_TRUE(has(report, "      Statistics \t: report.dxf")) << r.output;
    EXPECT_TRUE(has(report, "      Scanned symbol tables \t: 9"));
    EXPECT_TRUE(has(report, "      Scanned entities \t: 3")) << "two in model space, one in paper space";
    EXPECT_TRUE(has(report, "      Objects open for write \t: 0"));

    const std::vector<std::string> dump = section(r.output, "Window \"Class Hierarchy\"", "Dialog>");
    ASSERT_FALSE(dump.empty()) << r.output;
    EXPECT_EQ(dump[0], "Window \"Class Hierarchy\" (RixUiDlgAcRxClass)");
    // The root alone at the first level; AcDbLine one level below AcDbCurve.
    std::size_t root = 0, curve = 0, line = 0, roots = 0;
    for (std::size_t i = 0; i < dump.size(); ++i) {
        // Exactly two leading spaces mark the first level: "  AcRxObject" counts, while a line
        // with four spaces has a space at index 2 and does not.
        if (dump[i].rfind("  ", 0) == 0 && dump[i].size() > 2 && dump[i][2] != ' ') ++roots, root = i;
        if (dump[i].find("AcDbCurve") != std::string::npos) curve = i;
        // The name has to end the line, 8 being the length of AcDbLine; otherwise a longer class
        // name that begins with it, such as AcDbLinetypeTable, would match as well.
        if (dump[i].find(" AcDbLine") != std::string::npos && dump[i].find("AcDbLine") + 8 == dump[i].size()) line = i;
    }
    EXPECT_EQ(roots, 1u);
    EXPECT_EQ(dump[root], "  AcRxObject");
    // Index 0 is the window's title line, so 0 can stand for a class that was not found.
    ASSERT_GT(curve, 0u);
    ASSERT_GT(line, curve);
    // Both class names begin with A, so its column is the indent; one level deeper means two
    // columns more.
    const std::size_t curveIndent = dump[curve].find('A'), lineIndent = dump[line].find('A');
    EXPECT_EQ(lineIndent, curveIndent + 2) << dump[curve] << "\n" << dump[line];
}

TEST_F(DialogsInHost, FindObjectSelectsTheNodeAndTheOptionsSwitchIdsToHexadecimal) {
    const std::string options = "-WINDOW\nMenu\nRixProbix\nFile/Options...\n";
    // The first ok is given with an id that does not exist: the error is printed and the dialog
    // stays open, so 185=30 goes to the same dialog. The options are then opened twice, with a
    // dump of the window after each, first for decimal and then for hexadecimal ids.
    const HostRun r = run("rix_rixprobix\n-WINDOW\nMenu\nRixProbix\nFile/Find Object...\n185=7777\nok\n185=30\nok\n" +
                          options + "232=Name and id\n234=Decimal\nok\n-WINDOW\nDump\nRixProbix\n" + options +
                          "234=Hexadecimal\nok\n-WINDOW\nDump\nRixProbix\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.count("Error: Could not find an object with the specified Id"), 1) << r.output;
    // The last match is where the second dump begins; the call without a start takes the first
    // dump.
    const std::size_t second = r.output.rfind("Window \"RixProbix");
    ASSERT_NE(second, std::string::npos) << r.output;
    const std::vector<std::string> decimal = section(r.output, "Window \"RixProbix", "Command:");
    const std::vector<std::string> hexadecimal = section(r.output, "Window \"RixProbix", "Command:", second);
    EXPECT_TRUE(has(decimal, "*       AcDbLine")) << "the line's node is selected";
    bool decimalId = false, hexId = false;
    // Only the leading zeros are compared, as the rest of the id can change from run to run. The
    // two prefixes exclude each other: after "Id = " one has a 0 in the second place, the other an
    // x.
    for (const std::string& l : decimal) decimalId |= l.rfind("  Object  : AcDbLine (Id = 000000", 0) == 0;
    for (const std::string& l : hexadecimal) hexId |= l.rfind("  Object  : AcDbLine (Id = 0x000000", 0) == 0;
    EXPECT_TRUE(decimalId) << r.output;
    EXPECT_TRUE(hexId) << r.output;
    // Kept for the next session when the module unloads.
    auto preferences = shellReadSettings(m_dir.file("settings.ini"))["Applications\\RixProbix45\\Preferences"];
    // Of the two rounds through the options, the last choice is what is stored: IntegerDisplay
    // holds the value for Hexadecimal, not the Decimal chosen before it. EntRefDisplay was set in
    // the first round only and keeps its value through the second.
    EXPECT_EQ(preferences["EntRefDisplay"], "1");
    EXPECT_EQ(preferences["IntegerDisplay"], "0");
}

TEST_F(DialogsInHost, AScreenshotRunTakesTheFirstDialogWithTheWindowsAndEnds) {
    const std::string shot = m_dir.file("report.png");
    // Qt's offscreen platform draws without a display server, and both display variables are
    // removed so that the run does not depend on the desktop it starts from. With standard input
    // at /dev/null nobody answers the dialog, so the host has to finish by itself for std::system
    // to return.
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen '" + shellBinDir() +
                            "/rixhost' --settings '" + m_dir.file("settings.ini") + "' --screenshot '" + shot +
                            "' --command rix_databasereport '" + m_drawing + "' > '" + m_dir.file("out.txt") +
                            "' 2>&1 < /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << shellReadFile(m_dir.file("out.txt"));
    const std::string out = shellReadFile(m_dir.file("out.txt"));
    EXPECT_NE(out.find("Screenshot written to " + shot), std::string::npos) << out;
    // The second image takes its name from the first, with -1 put before the extension.
    EXPECT_NE(out.find("Screenshot written to " + m_dir.file("report-1.png")), std::string::npos) << out;
    EXPECT_FALSE(shellReadFile(m_dir.file("report-1.png")).empty());
}

}  // namespace
