// The event logs in rixhost --batch on drawings ezdxf wrote: the inspector
// opened with an object activity pane and an editor activity pane (chosen
// by the settings), a filter set through its dialog on the command line,
// and the work of a session (LINE, MOVE, ERASE, UNDO, SAVEAS, OPEN of a
// second drawing, CLOSE) read back with -WINDOW Dump: each event's line in
// the order the host sent it, the tree following the line and the drawings
// (and a drawing's new name).
#include <gtest/gtest.h>

#include <sstream>

#include "tests/shell/ShellTestSupport.h"

namespace {

const char kDrawings[] =
    "import ezdxf, sys\n"
    "first = ezdxf.new('R2010')\n"
    "first.modelspace().add_line((0, 0), (10, 5))\n"
    "first.saveas(sys.argv[1])\n"
    "second = ezdxf.new('R2000')\n"
    "second.modelspace().add_circle((5, 5), 3)\n"
    "second.saveas(sys.argv[2])\n";

// The dumps of the output, each from its window line to the next prompt.
std::vector<std::vector<std::string>> dumpsOf(const std::string& output) {
    std::vector<std::vector<std::string>> dumps;
    std::istringstream in(output);
    std::string line;
    bool inDump = false;
    while (std::getline(in, line)) {
        if (line.rfind("Window \"", 0) == 0) {
            dumps.emplace_back();
            inDump = true;
        } else if (line.rfind("Command:", 0) == 0) {
            inDump = false;
        }
        if (inDump) dumps.back().push_back(line);
    }
    return dumps;
}

// The lines of the list in the pane whose view is `view`.
std::vector<std::string> paneLines(const std::vector<std::string>& dump, const std::string& view) {
    std::vector<std::string> lines;
    bool inPane = false;
    for (const std::string& line : dump) {
        if (line.rfind("Pane ", 0) == 0) inPane = false;
        if (line == "Combo 175: " + view) inPane = true;
        if (inPane && line.rfind("  ", 0) == 0) lines.push_back(line.substr(2));
    }
    return lines;
}

int count(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& line : lines) n += line == text;
    return n;
}

// Whether the lines hold `expected` in this order (other lines between).
::testing::AssertionResult inOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    std::size_t at = 0;
    for (const std::string& want : expected) {
        while (at < lines.size() && lines[at].rfind(want, 0) != 0) ++at;
        if (at == lines.size()) return ::testing::AssertionFailure() << "missing or out of order: " << want;
        ++at;
    }
    return ::testing::AssertionSuccess();
}

class EventLogsInHost : public testing::Test {
protected:
    void SetUp() override {
        m_first = m_dir.file("first.dxf");
        m_second = m_dir.file("second.dxf");
        shellWriteFile(m_dir.file("make.py"), kDrawings);
        const std::string peer = "/usr/bin/python3 '" + m_dir.file("make.py") + "' '" + m_first + "' '" + m_second +
                                 "' >/dev/null 2>&1";
        if (std::system(peer.c_str()) != 0) GTEST_SKIP() << "ezdxf is not installed";
        shellWriteFile(m_dir.file("settings.ini"),
                       "[Applications\\RixProbix45\\DwgProbixFrame]\n"
                       "SplitterView1=Object activity\nSplitterView2=Editor activity\nSplitterView3=Summary\n");
    }
    ShellTestDir m_dir;
    std::string m_first, m_second;
};

}  // namespace

TEST_F(EventLogsInHost, ASessionsEventsAreListedInTheHostsOrderAndTheTreeFollows) {
    const std::string dump = "-WINDOW\nDump\nRixProbix\n";
    const HostRun r = shellRunHost(
        m_dir.file("settings.ini"), {m_first},
        "rix_rixprobix\n"
        // No system variable lines in the editor log: its filter, set in its dialog.
        "-WINDOW\nMenu\nRixProbix\nTracking/Editor activity filter...\n227\nok\n"
        "LINE 1,1 4,4\n\n" + dump +
        "MOVE L\n\n0,0 2,0\nERASE L\n\n" + dump + "UNDO 1\n" + dump +
        "SAVEAS " + m_dir.file("saved.dxf") + "\nOPEN " + m_second + "\n" + dump + "CLOSE\n" + dump);
    ASSERT_EQ(r.status, 0) << r.output;
    const std::vector<std::vector<std::string>> dumps = dumpsOf(r.output);
    ASSERT_EQ(dumps.size(), 5u) << r.output;

    // The tree: the new line comes, goes with
    // ERASE, and comes back with UNDO; the second drawing's node comes and goes.
    const std::string newLine = "        AcDbLine";
    EXPECT_EQ(count(dumps[0], newLine), 2) << "after LINE";
    EXPECT_EQ(count(dumps[1], newLine), 1) << "after ERASE";
    EXPECT_EQ(count(dumps[2], newLine), 2) << "after UNDO";
    EXPECT_EQ(count(dumps[3], "  second.dxf"), 1) << "after OPEN";
    // The drawing saved under another name: its node (selected or not) has the new title.
    auto drawingNodes = [](const std::vector<std::string>& dump, const std::string& title) {
        return count(dump, "  " + title) + count(dump, "* " + title);
    };
    EXPECT_EQ(drawingNodes(dumps[2], "first.dxf"), 1) << "before SAVEAS";
    EXPECT_EQ(drawingNodes(dumps[3], "saved.dxf"), 1) << "after SAVEAS";
    EXPECT_EQ(drawingNodes(dumps[3], "first.dxf"), 0) << "after SAVEAS";
    EXPECT_EQ(count(dumps[4], "  second.dxf"), 0) << "after CLOSE";

    const std::vector<std::string> objects = paneLines(dumps[4], "Object activity");
    // The line LINE made, by its handle.
    std::string line;
    for (const std::string& l : objects)
        if (line.empty() && l.rfind("objectAppended (doc = 'first.dxf', object = AcDbLine", 0) == 0)
            line = l.substr(std::string("objectAppended (doc = 'first.dxf', ").size(),
                            l.size() - 1 - std::string("objectAppended (doc = 'first.dxf', ").size());
    ASSERT_FALSE(line.empty()) << r.output;
    EXPECT_TRUE(inOrder(objects, {"objectAppended (doc = 'first.dxf', " + line + ")",
                                  "objectOpenedForModify (doc = 'first.dxf', " + line + ")",
                                  "objectModified (doc = 'first.dxf', " + line + ")",
                                  "objectErased (doc = 'first.dxf', " + line + ", erased = true)",
                                  "objectErased (doc = 'first.dxf', " + line + ", erased = false)"}))
        << r.output;

    const std::vector<std::string> editor = paneLines(dumps[4], "Editor activity");
    EXPECT_TRUE(inOrder(editor, {"commandWillStart 'LINE'", "commandEnded 'LINE'", "commandWillStart 'MOVE'",
                                 "commandEnded 'MOVE'", "commandWillStart 'ERASE'", "commandEnded 'ERASE'",
                                 "commandWillStart 'UNDO'", "undoSubcommandNumber (activity = 1, num = 1)",
                                 "commandEnded 'UNDO'", "commandWillStart 'SAVEAS'", "beginSave ", "saveComplete ",
                                 "commandEnded 'SAVEAS'", "commandWillStart 'OPEN'", "beginDwgOpen '" + m_second + "'",
                                 "documentCreateStarted (doc = 'second.dxf'", "dwgFileOpened ",
                                 "documentCreated (doc = 'second.dxf'", "documentActivated (doc = 'second.dxf'",
                                 "commandEnded 'OPEN'", "commandWillStart 'CLOSE'", "beginClose ",
                                 "documentToBeDestroyed (doc = 'second.dxf'", "documentDestroyed (name = '",
                                 "commandEnded 'CLOSE'"}))
        << r.output;
    for (const std::string& l : editor) EXPECT_EQ(l.rfind("sysVar", 0), std::string::npos) << l;
    // The filter chosen in the dialog is the default of the next display.
    EXPECT_EQ(shellReadSettings(m_dir.file("settings.ini"))["Applications\\RixProbix45\\EditorReactorFilter"]["Flags"],
              std::to_string(0x1FFF & ~0x100));
}
