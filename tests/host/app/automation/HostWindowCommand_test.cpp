// -WINDOW through rixhost --batch, on the windows of a test module.
#include <gtest/gtest.h>

#include <QImage>
#include <random>
#include <set>

#include "tests/host/app/session/HostRun.h"

namespace {

// Loads the module that supplies the rixtest commands and passes input as the typed lines. A test
// that gives its own args replaces "--batch", so it has to name each option it needs.
HostRun runWithWindows(const std::string& input, const std::string& args = "--batch") {
    return HostRun::run(args + " --module " + HostRun::bin("rixtest_windows.arx"), input);
}

}  // namespace

TEST(HostWindowCommand, ListDumpSelectMenuAndCloseDriveTheModulesWindows) {
    // Each line is one answer, and an empty one is Enter: after "rixtest_window" it accepts the
    // default title, "Test Window". A blank ends the option, so "-WINDOW C Test Window" gives
    // option and title on one line, with the blank inside the title kept.
    HostRun r = runWithWindows(
        "rixtest_window\nTest Window 2\n"
        "rixtest_window\n\n"
        "-WINDOW\n\n"  // Enter: List
        // Blanks around an answer are dropped when the answer as typed names nothing.
        "-WINDOW S\n  Test Window 2 \n drawing.dxf/Block Table/*Model_Space/Line <1F>\t\n"
        "-window d test window 2\n"
        "-WINDOW menu\nTest Window 2\nview/more/deep\n"
        "-WINDOW M\nTest Window 2\n201\n"
        "-WINDOW Dump\nTest Window 2\n"
        "-WINDOW C Test Window\n"
        "-WINDOW L\n"
        "-WINDOW Close\n\n"
        "-WINDOW List\n");
    EXPECT_EQ(r.status, 0) << r.output;
    // The fragments follow the order of the input above. Once "Test Window" is closed, the title
    // prompt offers the remaining window as its default, and the empty line after "Close" takes
    // it. The final List then finds nothing and still leaves the exit status at 0.
    EXPECT_TRUE(r.inOrder({"Enter an option [List/Dump/Menu/Select/Close] <List>: ",
                           "Test Window\tRixTestWindowFrame\nTest Window 2\tRixTestWindowFrame\n",
                           "Enter window title:   Test Window 2 \n", "Enter node path:  drawing.dxf/Block Table",
                           "rixtest: Selected Line <1F> by mouse\nrixtest: Click\n",
                           "Window \"Test Window 2\" (RixTestWindowFrame)\nPane 0,0 (RixTestTreePane)\nTree 301:\n",
                           "      *Model_Space\n*       Line <1F>\n",
                           "Static: Selected Line <1F> by mouse\n",
                           "rixtest: Menu 1 opens\nrixtest: Menu 3 opens\nrixtest: Command 214\n",
                           "rixtest: Menu 0 opens\nrixtest: Command 201\n", "Static: Command 201\n",
                           "rixtest: Closing Test Window\n", "<List>: L\n", "Test Window 2\tRixTestWindowFrame\n",
                           "Enter window title <Test Window 2>: ", "rixtest: Closing Test Window 2\n",
                           "No module window is open.\n"}))
        << r.output;
    // What the offscreen platform says of itself stays out of a batch run's output.
    EXPECT_FALSE(r.has("This plugin does not support")) << r.output;
    EXPECT_FALSE(r.has("XDG_RUNTIME_DIR")) << r.output;
}

TEST(HostWindowCommand, ErrorsSayWhatIsWrongInOneLineAndChangeNothing) {
    // The first request comes before a window exists. After that, "Test Window" and "Test Window
    // 2" make "Test" ambiguous, and the window from rixtest_stubborn refuses to close. The empty
    // line after "Frobnicate" answers the repeated option prompt with its default, List.
    HostRun r = runWithWindows(
        "-WINDOW D\n"
        "rixtest_window\nTest Window\n"
        "rixtest_stubborn\nTest Window 2\n"
        "rixtest_window\nOther\n"
        "-WINDOW D\nTest\n"
        "-WINDOW D\nNobody\n"
        "-WINDOW S\nOther\ndrawing.dxf/Layer Table/Roof\n"
        "-WINDOW S\nOther\n\n"
        "-WINDOW M\nOther\nView/Grayed\n"
        "-WINDOW M\nOther\n4711\n"
        "-WINDOW M\nOther\nView/More\n"
        "-WINDOW M\nOther\nEdit/Undo\n"
        "-WINDOW C\nTest Window 2\n"
        "-WINDOW Frobnicate\n\n"
        "-WINDOW L\n");
    // An error does not stop the batch: the later commands still run, and the run ends with status
    // 3.
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_TRUE(r.inOrder({"<List>: D\nNo module window is open.\n",
                           "\"Test\" is ambiguous: \"Test Window\" \"Test Window 2\".\n",
                           "No window is titled \"Nobody\".\n",
                           "No node \"drawing.dxf/Layer Table/Roof\" in window \"Other\": below \"drawing.dxf/Layer "
                           "Table\" nothing matches \"Roof\".\n",
                           "No node path given.\n", "Menu item \"View/Grayed\" is disabled.\n",
                           "Window \"Other\" has no menu command 4711.\n", "\"View/More\" is a menu, not a command.\n",
                           "Window \"Other\" has no menu item \"Edit/Undo\".\n", "rixtest: Close refused\n",
                           "Window \"Test Window 2\" stayed open.\n", "Invalid option keyword.\n",
                           "Other\tRixTestWindowFrame\nTest Window\tRixTestWindowFrame\nTest Window 2\tRixTestWindowFrame\n"}))
        << r.output;
    // Nothing was selected or run by the failed attempts.
    EXPECT_EQ(r.output.find("by mouse"), std::string::npos) << r.output;
    // The "rixtest: " prefix matters because the host's own prompt also starts with "Command".
    EXPECT_EQ(r.output.find("rixtest: Command"), std::string::npos) << r.output;
}

TEST(HostWindowCommand, WindowsLeftOpenGoWithTheirModule) {
    // The window is still open when its module is unloaded, and the listing that follows must no
    // longer find it. Loading the module again and opening a window shows that the unloading left
    // nothing behind that blocks a second start.
    HostRun r = runWithWindows("rixtest_window\nTest Window\nARXUNLOAD rixtest_windows.arx\n-WINDOW L\n"
                               "ARXLOAD " + HostRun::bin("rixtest_windows.arx") + "\nrixtest_window\nAgain\n");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(r.inOrder({"rixtest_windows.arx unloaded.", "No module window is open.", "rixtest_windows.arx loaded."}))
        << r.output;
}

TEST(HostWindowCommand, ScreenshotsHoldTheModulesWindowsPainted) {
    // One --command text of several lines: the path is the answer after the title.
    HostRun r = runWithWindows("", "--command \"rixtest_window Shot Window\" "
                                   "--command \"-WINDOW S Shot Window\ndrawing.dxf/Layer Table/Walls\" "
                                   "--command \"-WINDOW L\" --screenshot shot.png");
    // The picture exists only after a successful run, so there is no point in going on after a
    // failure.
    ASSERT_EQ(r.status, 0) << r.output;
    // The host's own main window is not one of the modules' windows.
    EXPECT_TRUE(r.has("<List>: L\nShot Window\tRixTestWindowFrame\nCommand: ")) << r.output;
    // The module's window gets a numbered name derived from the one given: shot.png becomes
    // shot-1.png.
    EXPECT_TRUE(r.has("Screenshot written to shot-1.png")) << r.output;
    QImage shot(QString::fromStdString(r.dir + "/shot-1.png"));
    // QImage reports a missing or unreadable file as a null image instead of failing, so this has
    // to be checked before pixels are read.
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), 640);
    // The tree pane shows its labels and the selection: many colours there,
    // where an unpainted pane would have one.
    std::set<QRgb> colours;
    // Samples the upper half of the left 200 columns, inside the tree pane. A set keeps each
    // colour once, so its size is the number of different colours.
    for (int y = 0; y < shot.height() / 2; ++y)
        for (int x = 0; x < 200; ++x) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 10u);
}

TEST(HostWindowCommand, AnyAnswersLeaveTheHostRunning) {
    // Titles, paths and menu items made of pieces of good answers and of
    // bytes that are none; the windows opened again now and then.
    const char* options[] = {"L", "D", "menu", "S", "Close", "dump", "Select", "\xff\n", "%s\n"};
    // Ids at and beyond the limits, broken UTF-8, control characters and printf directives such as
    // "%s%n" are mixed with real labels. The directives would do harm if an answer were ever used
    // as a format string.
    const char* pieces[] = {"Test", "Test Window", "drawing.dxf", "/", "Layer Table", "View", "More/Deep", "File",
                            "273", "214", "65536", "0", "*Cancel*", " ", "\t", "\x01", "\xff\xfe", "\xc3", "a/b",
                            "//", "&", "%s%n", "Twin", "Write Tree..."};
    // The fixed seed makes the whole input the same on each run.
    std::mt19937 random(2024);
    std::string input;
    for (int round = 0; round < 200; ++round) {
        // Opens a window in rounds 0, 20, 40 and so on, ten times in total, because "Close" or
        // item 273 may have taken the earlier ones away.
        if (round % 20 == 0) input += "rixtest_window\nTest Window\n";
        input += std::string("-WINDOW\n") + options[random() % std::size(options)] + "\n";
        // Two lines suffice for a title and a path. An option that asks for less leaves the rest
        // to be read as commands, which the host has to survive as well.
        for (int line = 0; line < 2; ++line) {
            for (int n = static_cast<int>(random() % 4); n > 0; --n) input += pieces[random() % std::size(pieces)];
            input += "\n";
        }
    }
    // The empty line ends a prompt that may still be waiting, so that the expression is read at
    // the command prompt and not as an answer.
    input += "\n(princ \"still here\")\n";
    HostRun r = runWithWindows(input);
    // Wrong answers are certain in this mix, so 3 is the expected status; a crash would give
    // another one and would not reach the last line.
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_TRUE(r.has("still here")) << r.output;
    // The answers reached every prompt of the command.
    for (const char* prompt : {"Enter window title", "Enter node path: ", "Enter menu item path or command id: "})
        EXPECT_TRUE(r.has(prompt)) << prompt;
}
