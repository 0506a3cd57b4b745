/*
 * Checks menus loaded from the test resource module: their structure, their item states and what
 * happens when a popup is tracked. A modal driver plays the user, either through a callback that
 * returns the chosen id or through scripted console answers. TrackPopupMenu first asks the owner
 * window for the state of the popup's items, then lets the driver choose, and then sends the
 * choice to the owner as a command or just returns it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/host/mfc/TestResources.h"
#include "host/mfc/modal/CCallbackModalDriver.h"
#include "host/mfc/core/CCmdUI.h"
#include "host/mfc/modal/CConsoleModalDriver.h"
#include "host/mfc/windows/CMenu.h"
#include "host/mfc/windows/CWnd.h"

namespace {

using namespace test_ids;

class MenuTest : public ::testing::Test {
protected:
    ScopedTestResources resources;
    CCallbackModalDriver driver;
    // Built from driver, so it is declared after it; members are destroyed in reverse, which ends
    // the scope while driver still exists.
    CModalDriver::Scope scope{driver};
};

TEST_F(MenuTest, LoadsPopupsItemsAndStatesFromTheResourceModule) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kMenu));
    ASSERT_EQ(menu.GetMenuItemCount(), 2);
    EXPECT_EQ(menu.GetMenuItemID(0), static_cast<UINT>(-1));  // a popup
    EXPECT_EQ(menu.GetMenuString(1, MF_BYPOSITION), "&Edit");
    CMenu* file = menu.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->GetMenuItemCount(), 4);
    EXPECT_EQ(file->GetMenuItemID(0), 101u);
    EXPECT_EQ(file->GetMenuItemID(1), 0u);  // separator
    EXPECT_EQ(file->GetMenuItemID(3), 103u);
    CMenu* recent = file->GetSubMenu(2);
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->GetMenuItemID(0), 102u);
    EXPECT_EQ(menu.GetSubMenu(1)->GetMenuState(201, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    // By command, items are found in sub-menus at any depth.
    EXPECT_EQ(menu.GetMenuString(102, MF_BYCOMMAND), "first.dxf");
    // The return value is the state before the call: 202 was loaded checked, so the first call
    // reports MF_CHECKED and the second sees the unchecked state it left.
    EXPECT_EQ(menu.CheckMenuItem(202, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(menu.CheckMenuItem(202, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(menu.EnableMenuItem(201, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(menu.EnableMenuItem(999, MF_BYCOMMAND | MF_ENABLED), static_cast<UINT>(-1));
    // This removes the popup that file and recent belong to, so neither pointer is used
    // afterwards.
    EXPECT_TRUE(menu.DeleteMenu(0, MF_BYPOSITION));
    EXPECT_EQ(menu.GetMenuItemCount(), 1);
}

TEST_F(MenuTest, RefusesMenusWhoseLevelsDoNotNestAndMissingOnes) {
    CMenu bad, missing;
    EXPECT_FALSE(bad.LoadMenu(kBadMenu));
    EXPECT_EQ(bad.m_hMenu, nullptr);
    EXPECT_FALSE(missing.LoadMenu(4711));
}

// A window that answers the state query and records the commands it gets.
class Owner : public CWnd {
public:
    std::vector<UINT> commands;
    std::vector<UINT> asked;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override {
        // A non-null info only asks whether a handler exists, so nothing is recorded for it.
        if (info) return FALSE;
        if (code == CN_UPDATE_COMMAND_UI) {
            asked.push_back(id);
            if (id == 103) static_cast<CCmdUI*>(extra)->Enable(FALSE);
            if (id == 101) static_cast<CCmdUI*>(extra)->SetCheck(1);
            return TRUE;
        }
        if (code == CN_COMMAND) {
            commands.push_back(id);
            return TRUE;
        }
        return FALSE;
    }
};

TEST_F(MenuTest, TrackPopupMenuAsksForStatesAndSendsTheChosenCommand) {
    Owner owner;
    ASSERT_TRUE(owner.CreateEx(0, "RixWnd", "owner", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr));
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kMenu));
    CMenu* file = menu.GetSubMenu(0);
    UINT stateSeen = 0;
    driver.onPopupMenu = [&](CMenu& popup, UINT, CPoint where, CWnd* target) {
        EXPECT_EQ(target, &owner);
        EXPECT_EQ(where, CPoint(10, 20));
        // Read inside the callback to show that the owner had disabled 103 before the driver was
        // asked to choose.
        stateSeen = popup.GetMenuState(103, MF_BYCOMMAND);
        return 101u;
    };
    EXPECT_TRUE(file->TrackPopupMenu(TPM_LEFTALIGN, 10, 20, &owner));
    // The separator is skipped, and 102 is not asked about because it sits in the nested popup.
    EXPECT_EQ(owner.asked, (std::vector<UINT>{101, 103}));  // the popup's own items
    EXPECT_EQ(stateSeen & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(file->GetMenuState(101, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(owner.commands, (std::vector<UINT>{101}));

    // A disabled or unknown command is not sent; TPM_RETURNCMD only returns.
    driver.onPopupMenu = [](CMenu&, UINT, CPoint, CWnd*) { return 103u; };
    // The result is TRUE although 103 is disabled; only the unchanged command count at the end
    // shows that nothing was sent.
    EXPECT_TRUE(file->TrackPopupMenu(0, 0, 0, &owner));
    driver.onPopupMenu = [](CMenu&, UINT, CPoint, CWnd*) { return 102u; };
    EXPECT_EQ(file->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 102);
    EXPECT_EQ(owner.commands.size(), 1u);
}

TEST_F(MenuTest, ConsoleDriverChoosesByIdOrText) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kMenu));
    // One answer is used per prompt. The third call takes two of them, because the refused 201
    // leads to another prompt.
    std::vector<std::string> answers = {"exit", "first.dxf", "201", ""};
    size_t next = 0;
    std::string printed;
    CConsoleModalDriver console([&](const std::string&) { return answers[next++]; },
                                [&](const std::string& t) { printed += t; });
    CModalDriver::Scope consoleScope(console);
    CMenu* file = menu.GetSubMenu(0);
    // No owner is needed when the id is only returned. It also means nobody disables 103 in this
    // freshly loaded menu, so it can be chosen.
    EXPECT_EQ(file->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, nullptr), 103);
    EXPECT_EQ(file->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, nullptr), 102);
    // 201 is greyed: refused, then the empty answer chooses nothing.
    EXPECT_EQ(menu.GetSubMenu(1)->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, nullptr), 0);
    EXPECT_NE(printed.find("[101] Open..."), std::string::npos);
    EXPECT_NE(printed.find("Recent:"), std::string::npos);
    EXPECT_NE(printed.find("[201] Copy (disabled)"), std::string::npos);
}

}  // namespace
