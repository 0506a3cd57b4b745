// The module as the host loads it: rixhost --batch on a new drawing, with a
// settings file of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/shell/ShellTestSupport.h"

namespace {
std::string modulePath() { return shellBinDir() + "/RixProbix45.arx"; }

// The pull-down titles of the last MENUBAR listing, with their group menus
// ("RixProbix (RIXPROBIX.POP1)").
std::vector<std::string> lastMenuBar(const std::string& output) {
    std::vector<std::string> menus;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("Command: MENUBAR", 0) == 0)
            menus.clear();
        else if (line.size() > 1 && line[0] == 'P' &&
                 std::isdigit(static_cast<unsigned char>(line[1])))
            menus.push_back(line.substr(line.find_first_of(' ') + 2));
    }
    return menus;
}

class ModuleInHost : public testing::Test {
protected:
    std::string settings() const { return m_dir.file("settings.ini"); }
    ShellTestDir m_dir;
};
}  // namespace

TEST_F(ModuleInHost, EveryLoadWritesTheLanguageTableAndUnloadThePreferences) {
    // Stale entries of an earlier installation are replaced on every load.
    shellWriteFile(settings(),
                   "[Global\\Language]\nCurrentLanguage=Deutsch\n"
                   "[Global\\Language\\English]\nRixProbix45=RixProbix44ENU.dll\n"
                   "[Applications\\RixProbix45\\Preferences]\nIntegerDisplay=1\nEntRefDisplay=2\n");
    HostRun run =
        shellRunHost(settings(), {}, "ARXUNLOAD\nRixProbix45.arx\nARXLOAD\n" + modulePath() + "\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.count("RixProbix45.arx loaded."), 2) << run.output;
    EXPECT_EQ(run.count("RixProbix45.arx unloaded."), 1) << run.output;

    ShellSettings s = shellReadSettings(settings());
    using Section = std::map<std::string, std::string>;
    EXPECT_EQ(s["Global\\Language"], (Section{{"CurrentLanguage", "English"}}));
    EXPECT_EQ(s["Global\\Language\\Deutsch"],
              (Section{{"AecRm", "AecRmDEU.dll"}, {"RixProbix45", "RixProbix45DEU.dll"}}));
    EXPECT_EQ(s["Global\\Language\\English"],
              (Section{{"AecRm", "AecRmENU.dll"}, {"RixProbix45", "RixProbix45ENU.dll"}}));
    // Read when the registry is made, written when it goes, load after load.
    EXPECT_EQ(s["Applications\\RixProbix45\\Preferences"],
              (Section{{"IntegerDisplay", "1"}, {"EntRefDisplay", "2"}}));
}

TEST_F(ModuleInHost, MenuGoesBeforeTheLastPullDownOnceAcrossReloads) {
    HostRun run = shellRunHost(
        settings(), {},
        "MENUBAR\nARXUNLOAD\nRixProbix45.arx\nARXLOAD\n" + modulePath() + "\nMENUBAR\n");
    ASSERT_EQ(run.status, 0) << run.output;
    // ARXUNLOAD takes the module's menu group with it; the new load brings it back.
    EXPECT_EQ(run.count("Menu group RIXPROBIX unloaded."), 1) << run.output;
    EXPECT_EQ(run.count("Command: _.MENULOAD"), 2) << run.output;
    EXPECT_EQ(run.count("Menu loaded successfully. MENUGROUP: RIXPROBIX"), 2) << run.output;
    EXPECT_EQ(run.count("(RIXPROBIX.POP1)"), 2) << run.output;  // once in each listing

    std::vector<std::string> menus = lastMenuBar(run.output);
    ASSERT_GE(menus.size(), 2u) << run.output;
    EXPECT_EQ(menus[menus.size() - 2], "RixProbix  (RIXPROBIX.POP1)");
    EXPECT_EQ(run.output.find("; error"), std::string::npos) << run.output;
}

TEST_F(ModuleInHost, MenuGroupLoadedBeforeTheModuleIsLeftAlone) {
    HostRun run = shellRunHost(
        settings(), {"--no-module"},
        "MENULOAD\n" + shellBinDir() + "/RixProbix.mnu\nARXLOAD\n" + modulePath() + "\nMENUBAR\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.count("RixProbix45.arx loaded."), 1) << run.output;
    EXPECT_EQ(run.count("_.MENULOAD"), 0) << run.output;
    EXPECT_EQ(run.count("(RIXPROBIX.POP1)"), 0) << run.output;
}

TEST_F(ModuleInHost, MenuPathReachesTheHostWithForwardSlashes) {
    // A module directory whose name holds a backslash, as a drive path would.
    std::string dir = m_dir.file("modules\\inspector");
    std::filesystem::create_directory(dir);
    std::filesystem::copy_file(modulePath(), dir + "/RixProbix45.arx");
    HostRun run = shellRunHost(settings(), {"--module", dir + "/RixProbix45.arx"}, "");
    ASSERT_EQ(run.status, 3) << run.output;  // no menu file lies beside this copy
    std::string expected =
        "Enter name of menu file to load: " + m_dir.file("modules/inspector/RixProbix.mnu");
    EXPECT_EQ(run.count(expected), 1) << run.output;
}
