// A framework module loaded, used and unloaded twice through the host's
// module loader, and a second module whose class takes a name already held.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/rx/AcRxClass.h"
#include "host/rx/AcRxDictionary.h"
#include "host/ap/AcRxDynamicLinker.h"
#include "host/aec/AecAppArx.h"
#include "host/aec/AecSettingsStore.h"
#include "host/aec/AecUiCmd.h"
#include "host/aec/AecUiDocRecord.h"
#include "host/mfc/windows/CMenu.h"

namespace {
const std::string kModuleDir = RIX_TEST_MODULE_DIR;
// The path as the test passes it to the loader. It is also the key that TearDown uses to ask
// whether the module is still loaded.
const std::string kApp = kModuleDir + "/framework_test_app.arx";
const std::string kClash = kModuleDir + "/framework_test_clash.arx";

// Looks a class up by name in the host's class dictionary. The result is null when no such class
// is registered, which the checks after an unload rely on.
AcRxClass* registered(const char* name) { return static_cast<AcRxClass*>(acrxClassDictionary()->at(name)); }

// Each test starts with one open document and no module loaded. Module and command output lands in
// m_output, where takeOutput fetches it piece by piece.
class FrameworkModule : public ::testing::Test {
protected:
    void SetUp() override {
        // One file per process: ctest may run these tests side by side.
        m_settings = ::testing::TempDir() + "framework-module-settings-" + std::to_string(getpid()) + ".ini";
        AecSettingsStore::setFilePath(m_settings.c_str());
        AcEdCommandLine::instance().clearSources();
        AcEdCommandLine::instance().setOutput([this](const std::string& text) { m_output += text; });
        std::string error;
        // The document is opened before any module is loaded, so a load finds it there and the
        // module reports it as its first drawing.
        m_doc = acDocManagerPtr()->addDocument(std::make_unique<AcDbDatabase>(true, false),
                                               "/tmp/FrameworkTest.dwg", false);
        ASSERT_NE(m_doc, nullptr);
    }
    void TearDown() override {
        std::string error;
        // A test that ends with the module loaded, or stops halfway, is cleaned up here. The
        // module goes first, while the document and the output handler it writes to still exist.
        if (acrxDynamicLinker()->isLoaded(kApp)) acrxDynamicLinker()->unloadModule(kApp, error);
        acDocManagerPtr()->closeAll();
        AcEdCommandLine::instance().setOutput([](const std::string& text) { std::fputs(text.c_str(), stdout); });
        AecSettingsStore::setFilePath(nullptr);
        std::remove(m_settings.c_str());
    }
    // Returns the output and empties the buffer, so each check sees only what was printed since
    // the last one.
    std::string takeOutput() {
        std::string out;
        out.swap(m_output);
        return out;
    }
    // Puts a small object into the drawing whose id can serve as a selected object.
    AcDbObjectId addDictionary(const char* key) {
        AcDbDictionary* nod = nullptr;
        EXPECT_EQ(m_doc->database()->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
        auto* dict = new AcDbDictionary;
        AcDbObjectId id;
        nod->setAt(key, dict, id);
        dict->close();
        nod->close();
        return id;
    }

    std::string m_settings;
    std::string m_output;
    AcApDocument* m_doc = nullptr;
};
}  // namespace

TEST_F(FrameworkModule, LoadsWorksAndUnloadsTwice) {
    char resolved[PATH_MAX];
    // The module reports its resolved path, so the expected text needs the same form; kApp may
    // contain links or relative steps.
    ASSERT_NE(realpath(kApp.c_str(), resolved), nullptr);
    const std::string path = resolved;
    AcDbObjectIdArray picked;
    picked.append(addDictionary("A"));
    picked.append(addDictionary("B"));

    // The second round repeats every check. Anything the first unload left behind, such as a class
    // or a command, would make it differ.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        std::string error;
        ASSERT_TRUE(acrxDynamicLinker()->loadModule(kApp, error)) << error;
        // The whole text is compared, which fixes the order of the module's start: languages, then
        // commands, then registration, and the open drawing last.
        EXPECT_EQ(takeOutput(),
                  "[module] init " + path + "\n"
                  "[module] language table\n"
                  "[module] command groups\n"
                  "[module] duplicate number refused\n"
                  "[module] add registration\n"
                  "[module] load drawing FrameworkTest.dwg\n");

        AecAppArx* app = AecAppArx::findLoadedApp("FrameworkTest");
        ASSERT_NE(app, nullptr);
        EXPECT_STREQ(app->modulePath(), path.c_str());
        // The directory ends with a slash, so a file name can be appended as it is.
        EXPECT_EQ(app->moduleDirectory(), AecRmCString((kModuleDir + "/").c_str()));
        EXPECT_STREQ(app->vendorName(), "Test Makers");
        EXPECT_EQ(app->vendorId(), 12);
        EXPECT_NE(app->appId(), nullptr);

        // Its classes, registered once, with their parents.
        AcRxClass* part = registered("FrameworkTestPart");
        ASSERT_NE(part, nullptr);
        EXPECT_STREQ(part->myParent()->name(), "AcDbObject");
        ASSERT_NE(registered("FrameworkTestApp"), nullptr);
        EXPECT_STREQ(registered("FrameworkTestApp")->myParent()->name(), "AecAppArx");
        EXPECT_EQ(app->isA(), registered("FrameworkTestApp"));
        // The caller owns what create returns.
        std::unique_ptr<AcRxObject> made(part->create());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->isA(), part);
        EXPECT_TRUE(made->isKindOf(AcDbObject::desc()));
        // The object has to go before the unload, because the code of its class lives in the
        // library.
        made.reset();

        // Its commands, in the host's table under the group's name.
        ASSERT_EQ(app->numCmdGroups(), 1);
        // The group is deleted during the unload, so this pointer is good for the current round
        // only.
        AecUiCmd* group = app->cmdGroup(0);
        EXPECT_NE(acedRegCmds()->lookupGlobalCmd("FRAMEWORKTEST", "framework_hello"), nullptr);
        EXPECT_EQ(acedRegCmds()->lookupCmd("framework_twice"), nullptr);
        EXPECT_STREQ(group->commandName(5), "framework_count");
        EXPECT_TRUE(AcEdCommandProcessor::instance().executeCommand("framework_hello"));
        EXPECT_NE(takeOutput().find("Hello from the test module\n"), std::string::npos);
        // Command 4 runs once directly and once through the host, each printing one greeting.
        // Number 99 belongs to no command, so it returns 0 and prints nothing.
        EXPECT_EQ(group->runCommand(4, AecUiCmd::kRunDirect), 1);
        EXPECT_EQ(group->runCommand(4, AecUiCmd::kRunAsHost), 1);
        EXPECT_EQ(group->runCommand(99, AecUiCmd::kRunDirect), 0);
        std::string ran = takeOutput();
        std::size_t hellos = 0;
        // Counting the greetings, two for the two runs, leaves room for other text between them.
        for (std::size_t at = ran.find("Hello"); at != std::string::npos; at = ran.find("Hello", at + 1)) ++hellos;
        EXPECT_EQ(hellos, 2u);

        // A command of flag 2 takes the pick-first set, which stays selected;
        // any other command starts with none.
        m_doc->setPickfirstSet(picked);
        EXPECT_TRUE(AcEdCommandProcessor::instance().executeCommand("framework_count"));
        EXPECT_NE(takeOutput().find("Pick-first objects: 2\n"), std::string::npos);
        const AcDbObjectIdArray* kept = AecUiDocRecord::forDocument(m_doc)->pickfirstSet();
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->length(), 2);
        // This command does not take the selection, so running it leaves the document's record
        // without a pick-first set.
        EXPECT_TRUE(AcEdCommandProcessor::instance().executeCommand("framework_hello"));
        EXPECT_EQ(AecUiDocRecord::forDocument(m_doc)->pickfirstSet(), nullptr);
        // Discards the command output so that the unload text below can be compared whole.
        takeOutput();

        // After this call app, group and part must not be used any more; the checks that follow
        // look everything up again by name.
        ASSERT_TRUE(acrxDynamicLinker()->unloadModule(kApp, error)) << error;
        EXPECT_EQ(takeOutput(), "[module] unload\n[module] remove registration\n[module] group deleted\n");
        EXPECT_EQ(AecAppArx::findLoadedApp("FrameworkTest"), nullptr);
        EXPECT_EQ(acedRegCmds()->lookupCmd("framework_hello"), nullptr);
        EXPECT_TRUE(acedRegCmds()->commandsOfGroup("FRAMEWORKTEST").empty());
        // The classes went with the library, so the next load registers them anew.
        EXPECT_EQ(registered("FrameworkTestPart"), nullptr);
        EXPECT_EQ(registered("FrameworkTestApp"), nullptr);
    }
}

TEST_F(FrameworkModule, DocumentsOpenedLaterReachTheApplication) {
    std::string error;
    ASSERT_TRUE(acrxDynamicLinker()->loadModule(kApp, error)) << error;
    // Drops the start messages, including the one for the fixture's document, so that only the
    // later drawing shows below.
    takeOutput();
    AcApDocument* later = acDocManagerPtr()->addDocument(std::make_unique<AcDbDatabase>(true, false),
                                                         "/tmp/Later.dwg", false);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(takeOutput(), "[module] load drawing Later.dwg\n");
    EXPECT_NE(AecUiDocRecord::forDocument(later), nullptr);
    // The record goes with its document. The pointer serves as a lookup key afterwards and must
    // not be read through.
    acDocManagerPtr()->closeDocument(later);
    EXPECT_EQ(AecUiDocRecord::forDocument(later), nullptr);
}

TEST_F(FrameworkModule, ObjectMenusComeFromTheGroupOfTheObjectsClass) {
    std::string error;
    ASSERT_TRUE(acrxDynamicLinker()->loadModule(kApp, error)) << error;
    takeOutput();
    AecUiCmd* group = nullptr;
    // The part and the menu are destroyed at the end of the test body, before TearDown unloads the
    // library that made the part.
    std::unique_ptr<AcRxObject> part(registered("FrameworkTestPart")->create());
    // The caller owns the menu, and group receives the command group that supplied it. The group
    // is needed later to run the item chosen.
    std::unique_ptr<CMenu> menu(AecUiCmd::objectMenuFor(part.get(), group));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(menu->GetMenuItemCount(), 1);
    // The menu has a single item that opens a submenu; the submenu belongs to the menu and is not
    // deleted separately.
    CMenu* popup = menu->GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMenuString(0, MF_BYPOSITION), "Clear");
    // 265 is an item the group handles and 266 is not. The single greeting below shows that the
    // second call ran nothing.
    EXPECT_EQ(group->onObjectMenuCommand(265), 1);
    EXPECT_EQ(group->onObjectMenuCommand(266), 0);
    EXPECT_EQ(takeOutput(), "Hello from the test module\n");

    // A dictionary is no class of the group's: no menu.
    AcDbDictionary dictionary;
    // The group still holds the value from the first call, so the null check below proves that a
    // failed lookup resets it.
    EXPECT_EQ(AecUiCmd::objectMenuFor(&dictionary, group), nullptr);
    EXPECT_EQ(group, nullptr);
}

TEST(FrameworkModuleDeathTest, AClassOfANameAlreadyHeldStopsTheHost) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The modules are loaded in a child process, which the threadsafe style starts by running the
    // test program again. The host that stops is therefore the child, and its error output has to
    // contain the text given below.
    EXPECT_DEATH(
        {
            std::string error;
            acrxDynamicLinker()->loadModule(kApp, error);
            acrxDynamicLinker()->loadModule(kClash, error);
        },
        "Class mismatch");
}

// Case is ignored and a version may follow the name: 40 and 45 are accepted, 50 and 4x are not,
// and AecGuiBase needs none. A null name counts as unknown, like an empty one.
TEST(FrameworkModules, FrameworkPartsByNameAndVersion) {
    struct Case {
        const char* name;
        bool known;
    } const cases[] = {
        {"AecBase40", true}, {"AecUiBase40", true}, {"aecuibase45", true}, {"AecGuiBase", true},
        {"AecBase50", false}, {"AecBase4x", false}, {"AecWalls40", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AecAppArx::isFrameworkModule(c.name), c.known) << c.name;
    EXPECT_FALSE(AecAppArx::isFrameworkModule(nullptr));
}
