// The command group's object menu, as the framework offers it.
#include <memory>
#include <string>
#include <vector>

#include "host/db/objects/AcDbDictionary.h"
#include "host/db/entities/AcDbLine.h"
#include "host/aec/AecUiCmd.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/mfc/windows/CMenu.h"
#include "shell/DwgProbixApp.h"
#include "shell/DwgProbixModule.h"
#include "core/RixDesc.h"
#include "tests/shell/ShellInProcess.h"

namespace {
class RixUiCmdDwgProbixTest : public ShellInProcessTest {
protected:
    void SetUp() override {
        ShellInProcessTest::SetUp();
        ASSERT_TRUE(load());
    }
};
}  // namespace

TEST_F(RixUiCmdDwgProbixTest, EntitiesGetTheObjectMenu) {
    AcDbLine line;
    AecUiCmd* group = nullptr;
    // The caller owns the returned menu, hence the unique_ptr. The group that supplied it comes
    // back through the second argument and is compared with the module's own first group.
    std::unique_ptr<CMenu> menu(AecUiCmd::objectMenuFor(&line, group));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(group, theApp()->cmdGroup(0));
    ASSERT_EQ(menu->GetMenuItemCount(), 1);
    EXPECT_EQ(menu->GetMenuString(0, MF_BYPOSITION), "Inspector");
    CMenu* popup = menu->GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    // The menu has one top entry whose popup holds the commands. The item ids are what a choice is
    // reported by, so they are checked as numbers; they are not consecutive.
    ASSERT_EQ(popup->GetMenuItemCount(), 2);
    EXPECT_EQ(popup->GetMenuItemID(0), 256u);
    EXPECT_EQ(popup->GetMenuItemID(1), 259u);
}

TEST_F(RixUiCmdDwgProbixTest, OtherObjectsGetNone) {
    AecUiCmd* group = theApp()->cmdGroup(0);
    ASSERT_NE(group, nullptr);
    // Not an entity: the group does not list its class.
    AcDbDictionary dictionary;
    AecUiCmd* found = nullptr;
    // Goes through the framework's lookup, which selects groups by the object's class, and so
    // tests the list of classes.
    EXPECT_EQ(AecUiCmd::objectMenuFor(&dictionary, found), nullptr);
    // Not a database object at all.
    RixDesc desc;
    // Asks the group directly, past the class lookup, so getObjectMenu itself has to turn the
    // object down.
    EXPECT_EQ(group->getObjectMenu(&desc, nullptr), nullptr);
    // The id lies between 256 and 259, the two items of the entity menu, and is expected to give 0
    // after the refused menu.
    EXPECT_EQ(group->onObjectMenuCommand(257), 0);
}

TEST_F(RixUiCmdDwgProbixTest, TheSixCommandsAreRegisteredInTheTablesOrderThenTheModulesOwn) {
    AecUiCmd* group = theApp()->cmdGroup(0);
    ASSERT_NE(group, nullptr);
    EXPECT_STREQ(group->commandName(4), "rix_rixprobix");
    EXPECT_STREQ(group->commandName(5), "rix_classhierarchy");
    EXPECT_STREQ(group->commandName(129), "rix_databasereport");
    EXPECT_STREQ(group->commandName(166), "rix_grdump");
    EXPECT_STREQ(group->commandName(167), "rix_drawdump");
    EXPECT_STREQ(group->commandName(170), "rix_comparegraphics");
    EXPECT_STREQ(group->commandName(171), "rix_comparedrawings");
    std::vector<std::string> names;
    for (const AcEdCommand* command : acedRegCmds()->commandsOfGroup(group->groupName()))
        names.push_back(command->globalName);
    EXPECT_EQ(names, (std::vector<std::string>{"rix_rixprobix", "rix_classhierarchy", "rix_databasereport",
                                               "rix_grdump", "rix_drawdump", "rix_comparegraphics",
                                               "rix_comparedrawings"}));
}
