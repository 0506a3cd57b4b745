/*
 * Parses menu text and checks the MenuGroup it fills: the group name, the pull-downs with their
 * nested items, the help strings and the warnings. One shared text covers well-formed input, both
 * as a string and through a temporary file; shorter texts cover damaged lines, deep cascades and
 * refused input. A damaged line costs a warning and parsing still succeeds, but a text that names
 * no group fails with an error and leaves the caller's group as it was.
 */
#include "host/app/menu/MenuFileReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The first item line of a ***POP section is the menu title, so ID_MnTest and ID_Second are titles
// and do not count as items.
const char* const kMenu = R"(//  Menu of the test module
***MENUGROUP=TESTGROUP

***POP1
**TESTMENU
ID_MnTest   [&Test]
ID_Inspect  [&Inspector...]^C^Crix_rixprobix
            [--]
ID_Tools    [->&Tools]
ID_Classes    [~&Class hierarchy]^C^Crix_classhierarchy
ID_Deeper     [->Deeper]
ID_Deepest      [<-<-!.Deepest]^C^C_.LINE;0,0;+
1,1;;
ID_Report   [Report]^C^Crix_databasereport

***TOOLBARS
**TB_TEST
ID_TbTest [_Toolbar("Test", _Floating, _Show, 0, 0, 1)]

***POP2
ID_Second [Second]
[Plain]PLAIN

***HELPSTRINGS
ID_Inspect  [Opens the inspector]
)";

TEST(MenuFileReader, ReadsGroupPopsCascadesAndMacros) {
    MenuGroup group;
    std::string error;
    ASSERT_TRUE(MenuFileReader::parse(kMenu, group, error)) << error;
    EXPECT_EQ(group.name, "TESTGROUP");
    EXPECT_TRUE(group.warnings.empty());
    // ASSERT ends the test here on a wrong count, before group.pops[0] and group.pops[1] are
    // indexed below.
    ASSERT_EQ(group.pops.size(), 2u);

    const MenuPop& pop = group.pops[0];
    EXPECT_EQ(pop.section, "POP1");
    EXPECT_EQ(pop.aliases, std::vector<std::string>{"TESTMENU"});
    EXPECT_EQ(pop.title.id, "ID_MnTest");
    EXPECT_EQ(pop.title.label, "&Test");
    EXPECT_EQ(pop.title.displayLabel(), "Test");
    ASSERT_EQ(pop.items.size(), 4u);

    EXPECT_EQ(pop.items[0].id, "ID_Inspect");
    EXPECT_EQ(pop.items[0].macro, "^C^Crix_rixprobix");
    EXPECT_EQ(pop.items[1].kind, MenuItem::kSeparator);

    const MenuItem& tools = pop.items[2];
    EXPECT_EQ(tools.kind, MenuItem::kSubmenu);
    EXPECT_EQ(tools.label, "&Tools");
    ASSERT_EQ(tools.items.size(), 2u);
    // The "~" grays the item and is taken off the label; the "&" stays in it.
    EXPECT_TRUE(tools.items[0].grayed);
    EXPECT_EQ(tools.items[0].label, "&Class hierarchy");
    const MenuItem& deeper = tools.items[1];
    ASSERT_EQ(deeper.items.size(), 1u);
    EXPECT_EQ(deeper.items[0].label, "Deepest");
    EXPECT_TRUE(deeper.items[0].checked);
    EXPECT_EQ(deeper.items[0].macro, "^C^C_.LINE;0,0;1,1;;");  // "+" joined the next line
    // "<-<-" closed both cascades: the next item is at the top again.
    EXPECT_EQ(pop.items[3].label, "Report");

    // Items count over every line after the title, cascades included.
    EXPECT_EQ(pop.itemAt(1)->label, "&Inspector...");
    // The count runs 1 Inspector, 2 separator, 3 Tools, 4 Class hierarchy, 5 Deeper, 6 Deepest, 7
    // Report. A cascade's own line takes a number too, and 0 and 8 lie outside the range.
    EXPECT_EQ(pop.itemAt(4)->label, "&Class hierarchy");
    EXPECT_EQ(pop.itemAt(6)->label, "Deepest");
    EXPECT_EQ(pop.itemAt(7)->label, "Report");
    EXPECT_EQ(pop.itemAt(8), nullptr);
    EXPECT_EQ(pop.itemAt(0), nullptr);

    // Only pull-downs are kept; the toolbar section is skipped.
    const MenuPop& second = group.pops[1];
    EXPECT_EQ(second.section, "POP2");
    ASSERT_EQ(second.items.size(), 1u);
    EXPECT_EQ(second.items[0].label, "Plain");
    EXPECT_EQ(second.items[0].macro, "PLAIN");

    EXPECT_EQ(group.helpStrings.at("ID_Inspect"), "Opens the inspector");
    // A pop is found by alias or by section name, in either letter case. The result points into
    // group.pops, so the addresses can be compared.
    EXPECT_EQ(group.findPop("testmenu"), &group.pops[0]);
    EXPECT_EQ(group.findPop("pop2"), &group.pops[1]);
    EXPECT_EQ(group.findPop("POP3"), nullptr);
}

TEST(MenuFileReader, KeepsGoingPastDamagedLinesWithWarnings) {
    MenuGroup group;
    std::string error;
    // The text starts with a UTF-8 byte order mark and ends its lines with "\r\n"; neither may
    // show up in the names or labels checked below.
    const char* text =
        "\xEF\xBB\xBF***MENUGROUP=G\r\n"
        "***POP1\r\n"
        "[->Title]\r\n"
        "[Open label\r\n"
        "[<-Stray close]A\r\n"
        "[->Open cascade]\r\n"
        "[Inside]B\r\n"
        "***POP1\r\n"
        "[Duplicate]\r\n"
        "***POP2\r\n"
        "[Second]\r\n"
        "***MENUGROUP=OTHER\r\n";
    ASSERT_TRUE(MenuFileReader::parse(text, group, error)) << error;
    EXPECT_EQ(group.name, "G");
    EXPECT_EQ(group.warnings, (std::vector<std::string>{
                                  "line 3: cascade mark on the menu title ignored",
                                  "line 4: label without \"]\"",
                                  "line 5: \"<-\" without an open cascade",
                                  "line 8: second ***POP1 ignored",
                                  "line 12: second ***MENUGROUP ignored",
                              }));
    // The repeated POP1 adds no pop, and its [Duplicate] line does not replace the first title.
    ASSERT_EQ(group.pops.size(), 2u);
    const MenuPop& pop = group.pops[0];
    EXPECT_EQ(pop.title.label, "Title");
    ASSERT_EQ(pop.items.size(), 2u);
    EXPECT_EQ(pop.items[0].label, "Stray close");
    EXPECT_EQ(pop.items[0].macro, "A");
    // The cascade left open ends with its section.
    ASSERT_EQ(pop.items[1].items.size(), 1u);
    EXPECT_EQ(group.pops[1].title.label, "Second");
}

TEST(MenuFileReader, BoundsCascadeDepth) {
    std::string text = "***MENUGROUP=DEEP\n***POP1\n[Deep]\n";
    for (int i = 0; i < 40; ++i)
        text += "[->Level" + std::to_string(i) + "]\n";
    MenuGroup group;
    std::string error;
    ASSERT_TRUE(MenuFileReader::parse(text, group, error));
    EXPECT_EQ(group.warnings.size(), 24u);  // the levels past 16
    // The 24 levels too deep to nest are still kept as items: Level0 is item 1, so Level39 is item
    // 40.
    EXPECT_EQ(group.pops[0].itemAt(40)->label, "Level39");
}

TEST(MenuFileReader, RefusesTextWithoutAGroupAndUnreadableFiles) {
    MenuGroup group;
    // A name set beforehand shows whether a failed parse touches the group.
    group.name = "KEPT";
    std::string error;
    EXPECT_FALSE(MenuFileReader::parse("***POP1\n[Menu]\n", group, error));
    EXPECT_EQ(error, "no ***MENUGROUP= line names the menu group");
    // An empty name after the "=" counts as no group.
    EXPECT_FALSE(MenuFileReader::parse("***MENUGROUP=\n", group, error));
    EXPECT_FALSE(MenuFileReader::parse("", group, error));
    EXPECT_EQ(group.name, "KEPT");  // unchanged

    EXPECT_FALSE(MenuFileReader::readFile("/nonexistent/dir/x.mnu", group, error));
    EXPECT_EQ(error, "cannot open menu file \"/nonexistent/dir/x.mnu\"");
}

TEST(MenuFileReader, ReadsAFile) {
    const std::string path = ::testing::TempDir() + "menu_file_reader_test.mnu";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // readFile opens it.
    std::ofstream(path) << kMenu;
    MenuGroup group;
    std::string error;
    ASSERT_TRUE(MenuFileReader::readFile(path, group, error)) << error;
    EXPECT_EQ(group.name, "TESTGROUP");
    EXPECT_EQ(group.fileName, path);
    std::remove(path.c_str());
}

}  // namespace
