/*
 * Tests the command table: adding, finding and removing commands by group, by name and by the
 * module that registered them. Every test works on a stack of its own, so commands do not carry
 * over. Where it matters which command was found, the test calls the handler of the entry that
 * lookupCmd returns and checks what it changed.
 */
#include <gtest/gtest.h>

#include "host/ap/AcEdCommandStack.h"

namespace {
int g_calls = 0;
void handler() { ++g_calls; }
}  // namespace

TEST(AcEdCommandStack, RegistersFindsAndRemoves) {
    AcEdCommandStack stack;
    EXPECT_EQ(stack.addCommand("GROUP_A", "rix_one", "eins", ACRX_CMD::kUsePickSet, handler), Acad::eOk);
    EXPECT_EQ(stack.addCommand("GROUP_A", "rix_two", nullptr, ACRX_CMD::kModal, handler), Acad::eOk);

    struct Case {
        const char* name;
        bool found;
    } cases[] = {{"rix_one", true}, {"RIX_ONE", true}, {"EINS", true}, {"rix_two", true}, {"rix_three", false}, {"", false}};
    // Both names of a command are found, whatever the case; the empty string finds nothing.
    for (const Case& c : cases) EXPECT_EQ(stack.lookup(c.name), c.found) << c.name;

    const AcEdCommand* cmd = stack.lookupCmd("eins");
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->globalName, "rix_one");
    EXPECT_EQ(cmd->flags, ACRX_CMD::kUsePickSet);
    cmd->handler();
    EXPECT_EQ(g_calls, 1);

    // Removing by the global name takes the local name with it, so "eins" is gone too.
    EXPECT_EQ(stack.removeCmd("group_a", "RIX_ONE"), Acad::eOk);
    EXPECT_FALSE(stack.lookup("eins"));
    EXPECT_EQ(stack.removeCmd("GROUP_A", "rix_one"), Acad::eKeyNotFound);
    EXPECT_EQ(stack.removeGroup("GROUP_A"), Acad::eOk);
    EXPECT_FALSE(stack.lookup("rix_two"));
    EXPECT_EQ(stack.removeGroup("GROUP_A"), Acad::eKeyNotFound);
}

TEST(AcEdCommandStack, RefusesBadAndDuplicateNames) {
    AcEdCommandStack stack;
    EXPECT_EQ(stack.addCommand("G", "cmd", "local", 0, handler), Acad::eOk);
    EXPECT_EQ(stack.addCommand("G", "CMD", "other", 0, handler), Acad::eDuplicateKey);
    // Local names must be unique as well: "LOCAL" meets "local" of the first command.
    EXPECT_EQ(stack.addCommand("G", "cmd2", "LOCAL", 0, handler), Acad::eDuplicateKey);
    EXPECT_EQ(stack.addCommand("G", "two words", nullptr, 0, handler), Acad::eInvalidInput);
    EXPECT_EQ(stack.addCommand("G", "", nullptr, 0, handler), Acad::eInvalidInput);
    EXPECT_EQ(stack.addCommand(nullptr, "x", nullptr, 0, handler), Acad::eInvalidInput);
    EXPECT_EQ(stack.addCommand("G", "x", nullptr, 0, std::function<void()>()), Acad::eInvalidInput);
}

TEST(AcEdCommandStack, LaterGroupWinsAndModuleCommandsGoWithTheModule) {
    AcEdCommandStack stack;
    int which = 0;
    stack.addCommand("FIRST", "same", nullptr, 0, [&] { which = 1; });
    int module = 0;
    // Commands added from here to the reset belong to &module, whose address serves only as a key.
    stack.setRegisteringApp(&module);
    stack.addCommand("SECOND", "same", nullptr, 0, [&] { which = 2; });
    stack.addCommand("SECOND", "extra", nullptr, 0, [&] { which = 3; });
    stack.setRegisteringApp(nullptr);
    stack.lookupCmd("same")->handler();
    EXPECT_EQ(which, 2);
    // Both commands of SECOND go, which uncovers "same" in FIRST and leaves no empty group behind.
    EXPECT_EQ(stack.removeCommandsOfApp(&module), 2);
    stack.lookupCmd("same")->handler();
    EXPECT_EQ(which, 1);
    EXPECT_FALSE(stack.lookup("extra"));
    EXPECT_EQ(stack.groupNames(), std::vector<std::string>{"FIRST"});
}
