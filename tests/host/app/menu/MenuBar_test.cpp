/*
 * Exercises the menu bar from parsed menu text up to Lisp expressions. Loading a group only makes
 * its pull-downs available; they show once inserted, through insertMenu or a menucmd string, and
 * unloading the group takes them down. The tests start from a small base bar and compare the
 * visible titles as one string. The last suite takes the whole path, from an expression through
 * the evaluator and the host to the menu file and the bar.
 */
#include "tests/host/app/lisp/AppTestHost.h"
#include "host/app/lisp/LispEvaluator.h"
#include "host/app/menu/MenuBar.h"
#include "host/app/menu/MenuFileReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

MenuGroup parse(const std::string& text) {
    MenuGroup group;
    std::string error;
    // ASSERT cannot be used in a function that returns a value, so a bad text is recorded as a
    // failure and the test goes on with whatever group it has.
    EXPECT_TRUE(MenuFileReader::parse(text, group, error)) << error;
    return group;
}

// A base menu of four pull-downs, as a host shows at start.
const char* const kBase =
    "***MENUGROUP=BASE\n"
    "***POP1\n[&File]\n[&Open]^C^COPEN\n[--]\n[E&xit]^C^CQUIT\n"
    "***POP2\n[&Edit]\n[&Undo]^C^CU\n"
    "***POP3\n[&View]\n[->Zoom]\n[<-All]^C^CZOOM;A\n"
    "***POP4\n[&Help]\n[About]^C^CABOUT\n";

// The first pull-down answers to two names, POP1 and RIXMENU. The ID_ names let menucmd reach an
// item by group and name instead of by position.
const char* const kModule =
    "***MENUGROUP=RIXPROBIX\n"
    "***POP1\n**RIXMENU\nID_RixMenu [&RixProbix]\nID_Rix [&Inspector...]^C^Crix_rixprobix\n"
    "***POP2\n[Second]\n[Item]X\n";

MenuBar baseBar() {
    MenuBar bar;
    bar.loadGroup(parse(kBase));
    // Positions count from 1, and going upward puts each menu after the ones already there.
    for (int i = 1; i <= 4; ++i)
        bar.insertMenu(i, "BASE", "POP" + std::to_string(i));
    return bar;
}

// Display labels come without the ampersand, so [&File] reads as File.
std::string titles(const MenuBar& bar) {
    std::string out;
    for (int i = 1; i <= bar.menuCount(); ++i)
        out += (out.empty() ? "" : " ") + bar.menuAt(i)->title.displayLabel();
    return out;
}

TEST(MenuBar, LoadsAndUnloadsGroups) {
    MenuBar bar = baseBar();
    EXPECT_TRUE(bar.loadGroup(parse(kModule)));
    EXPECT_TRUE(bar.isGroupLoaded("rixprobix"));
    EXPECT_FALSE(bar.loadGroup(parse(kModule)));  // once only
    EXPECT_EQ(bar.groupNames(), (std::vector<std::string>{"BASE", "RIXPROBIX"}));
    // Loading shows nothing; the group's menus go up when inserted.
    EXPECT_EQ(bar.menuCount(), 4);
    // Position 2 belongs to Edit, which moves to 3. The three refused calls that follow leave the
    // bar as it is.
    EXPECT_TRUE(bar.insertMenu(2, "RIXPROBIX", "RIXMENU"));
    EXPECT_FALSE(bar.insertMenu(5, "RIXPROBIX", "POP1"));  // already up, under another name
    EXPECT_FALSE(bar.insertMenu(1, "RIXPROBIX", "POP9"));
    EXPECT_FALSE(bar.insertMenu(1, "NOSUCH", "POP1"));
    EXPECT_TRUE(bar.insertMenu(99, "RIXPROBIX", "POP2"));  // beyond the end: appended
    EXPECT_EQ(titles(bar), "File RixProbix Edit View Help Second");
    EXPECT_EQ(bar.groupAt(2), "RIXPROBIX");

    // Takes down both of the group's menus, wherever they stand, and matches the name in any
    // letter case.
    EXPECT_TRUE(bar.unloadGroup("RixProbix"));
    EXPECT_FALSE(bar.isGroupLoaded("RIXPROBIX"));
    EXPECT_EQ(titles(bar), "File Edit View Help");
    EXPECT_FALSE(bar.unloadGroup("RIXPROBIX"));
    EXPECT_TRUE(bar.loadGroup(parse(kModule)));  // and again
}

// The rows run in order on one bar, and a query reads the state set just before it. An empty
// string means that the item exists with no special state; nil means that it does not exist, or
// that the text was a change and not a query. P4=+ puts the module's menu before Help, making
// five, and P4=- removes it again, so P5=? is nil.
TEST(MenuBar, AnswersMenucmdQueriesAndCommands) {
    MenuBar bar = baseBar();
    bar.loadGroup(parse(kModule));
    struct Case {
        const char* command;
        const char* result;  // null: nil
    } cases[] = {
        {"P1=?", ""},
        {"P4=?", ""},
        {"P5=?", nullptr},
        {"P0=?", nullptr},
        {"P1.1=?", ""},
        {"p1.3=?", ""},  // Exit, after the separator
        {"P1.4=?", nullptr},
        {"P3.2=?", ""},  // an item inside the Zoom cascade
        {"P1.1=~", nullptr},
        {"P1.1=?", "~"},
        {"P1.1=!.", nullptr},
        {"P1.1=?", "!."},
        {"P1.1=~!.", nullptr},
        {"P1.1=?", "~!."},
        {"P1.1=", nullptr},
        {"P1.1=?", ""},
        {"P1.1=bogus", nullptr},
        {"P1.1=?", ""},  // a state it cannot read changes nothing
        {"GRIXPROBIX.ID_Rix=?", ""},
        {"GRIXPROBIX.ID_Rix=~", nullptr},
        {"grixprobix.id_rix=?", "~"},
        {"GRIXPROBIX.ID_None=?", nullptr},
        {"GNOSUCH.ID_Rix=?", nullptr},
        {"P4=+RIXPROBIX.pop1", nullptr},
        {"P4=?", ""},
        {"P6=?", nullptr},
        {"P4=-", nullptr},
        {"P5=?", nullptr},
        {"", nullptr},
        {"P", nullptr},
        {"Px=?", nullptr},
        {"P1.x=?", nullptr},
        {"P99999999=?", nullptr},
        {"X1=?", nullptr},
        {"P1=+RIXPROBIX", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> result = bar.menucmd(c.command);
        if (c.result) {
            // Stops the test here, because the next line would otherwise read an empty optional.
            ASSERT_TRUE(result.has_value()) << c.command;
            EXPECT_EQ(*result, c.result) << c.command;
        } else {
            EXPECT_FALSE(result.has_value()) << c.command << " gave " << result.value_or("");
        }
    }
    // The insertion and removal cancel out, and the last row, which names a group but no menu,
    // adds nothing.
    EXPECT_EQ(titles(bar), "File Edit View Help");
}

TEST(MenuBar, InsertsBeforeThePositionGiven) {
    MenuBar bar = baseBar();
    bar.loadGroup(parse(kModule));
    bar.menucmd("P1=+RIXPROBIX.POP1");
    EXPECT_EQ(titles(bar), "RixProbix File Edit View Help");
    // Takes the menu down but leaves its group loaded, so the same menu can be inserted again.
    bar.menucmd("P1=-");
    bar.menucmd("P0=+RIXPROBIX.POP1");  // below the first position: at the front
    EXPECT_EQ(titles(bar), "RixProbix File Edit View Help");
    bar.menucmd("P1=-");
    bar.menucmd("P5=+RIXPROBIX.POP1");  // one past the last: at the end
    EXPECT_EQ(titles(bar), "File Edit View Help RixProbix");
}

TEST(MenuBar, ListsTheBarForTheCommandLine) {
    MenuBar bar = baseBar();
    bar.menucmd("P1.1=~");
    EXPECT_EQ(bar.listing(false), "P1  File  (BASE.POP1)\nP2  Edit  (BASE.POP2)\nP3  View  (BASE.POP3)\n"
                                  "P4  Help  (BASE.POP4)\n");
    const std::string full = bar.listing(true);
    // Items carry the numbers that menucmd uses: the separator takes 2, so Exit is 3. The state
    // set above shows as [~].
    EXPECT_NE(full.find("P1  File  (BASE.POP1)\n      1  Open  [~]  ^C^COPEN\n      2  --\n      3  Exit  ^C^CQUIT\n"),
              std::string::npos)
        << full;
    // Items inside a cascade continue the same count, so All is 2, as in P3.2; only the indent
    // shows that it belongs to Zoom.
    EXPECT_NE(full.find("      1  Zoom >\n      2    All  ^C^CZOOM;A\n"), std::string::npos) << full;
}

// The module places its pull-down with three queued expressions: load the
// menu file, define a function that finds the first free position, and
// insert the group's first pull-down before the last existing menu.
class ModuleMenuPlacement : public ::testing::TestWithParam<int> {};

TEST_P(ModuleMenuPlacement, PutsTheGroupsMenuJustBeforeTheLastMenu) {
    const int baseMenus = GetParam();
    // The count in the name gives each parameter its own file, and the spaces check that the path
    // arrives as one token. It is pasted into a Lisp string below, so it must not contain a quote
    // or a backslash.
    const std::string path = ::testing::TempDir() + "Rix Probix " + std::to_string(baseMenus) + ".mnu";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // MENULOAD reads it.
    std::ofstream(path) << kModule;

    AppTestHost host;
    host.bar.loadGroup(parse(kBase));
    for (int i = 1; i <= baseMenus; ++i)
        host.bar.insertMenu(i, "BASE", "POP" + std::to_string(i));
    LispEvaluator lisp(host);

    const std::string group = "RIXPROBIX";
    // With four base menus, P1.1 to P4.1 answer and P5.1 gives nil, so pos ends at 5; one less is
    // 4, and P4=+ inserts before Help. With one menu pos is 2 and the insertion goes to P1. With
    // none pos is 1, and P0=+ puts the menu at the front of the empty bar.
    const std::string expressions[] = {
        "(command \"_.MENULOAD\" \"" + path + "\")",
        "(defun " + group + "Menu(/ pos) (setq pos 1) (while (menucmd (strcat \"P\" (itoa pos) \".1=?\")) "
                            "(setq pos (1+ pos))) pos)",
        "(menucmd (strcat \"P\" (itoa (1- (" + group + "Menu))) \"=+" + group + ".pop1\"))",
    };
    // Separate evaluations, so the third finds the function only because definitions outlast the
    // evaluation that made them.
    for (const std::string& expression : expressions) {
        const LispResult result = lisp.evaluate(expression);
        EXPECT_TRUE(result.ok) << expression << ": " << result.error;
    }
    std::remove(path.c_str());

    EXPECT_TRUE(host.bar.isGroupLoaded(group));
    // The lookups below read positions up to baseMenus + 1, so the test stops if the bar is
    // shorter.
    ASSERT_EQ(host.bar.menuCount(), baseMenus + 1);
    if (baseMenus == 0) {
        EXPECT_EQ(titles(host.bar), "RixProbix");  // with no menu up, it is the only one
    } else {
        // The new menu has taken the last base menu's old position and pushed it one further: with
        // four, RixProbix is at 4 and POP4 at 5.
        EXPECT_EQ(host.bar.menuAt(baseMenus)->title.displayLabel(), "RixProbix");
        EXPECT_EQ(host.bar.groupAt(baseMenus + 1), "BASE");
        EXPECT_EQ(host.bar.menuAt(baseMenus + 1)->section, "POP" + std::to_string(baseMenus));
    }
    // The function is left defined and answers the first free position.
    EXPECT_EQ(lisp.evaluate("(RIXPROBIXMenu)").value, std::to_string(baseMenus + 2));
    EXPECT_EQ(lisp.evaluate("pos").value, "nil");  // its local did not leak
}

// A full bar, a single menu that is both first and last, and an empty bar, where the computed
// position is 0.
INSTANTIATE_TEST_SUITE_P(BaseMenus, ModuleMenuPlacement, ::testing::Values(4, 1, 0));

}  // namespace
