/*
 * Checks how AecResourceManager turns a module name into a loaded resource file and reads strings,
 * menus, dialogs and version data from it. The tests write a language and its file table to a
 * settings store in a temporary directory, register modules from the test resource directory and
 * then load by module and id. The manager is a single shared instance, so registrations outlast a
 * test, and a test registers the modules it needs anew. A warning collector records what goes
 * wrong, and its count shows which problems are reported once.
 */
#include "host/aec/AecResourceManager.h"

#include <gtest/gtest.h>

#include "host/aec/AecResourceModule.h"
#include "host/aec/AecResourceOverride.h"
#include "host/aec/AecSettingsStore.h"
#include "tests/host/aec/AecTestSupport.h"

namespace {

const char* const kDir = RIX_TEST_RESOURCE_DIR;

class AecResourceManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // Comes before any settings are used, so the tests neither read nor change the user's own
        // file.
        AecSettingsStore::setFilePath(m_dir.file("settings.ini").c_str());
        m_global = AecSettingsStore::global();
    }
    void TearDown() override { AecSettingsStore::setFilePath(nullptr); }
    // Only stores the choice. The tests register the module again after a change, because the
    // language decides the file at registration.
    void setLanguage(const char* language) {
        m_global->setString("Language", "CurrentLanguage", language);
    }
    // Drops the result of loadString: a string that cannot be loaded comes back empty, which is
    // what the tests compare with.
    static AecRmCString text(const char* module, unsigned id) {
        AecRmCString s;
        AecResourceManager::instance().loadString(module, id, s);
        return s;
    }

    AecTestDir m_dir;
    AecWarningCollector m_warnings;
    AecSettingsStore* m_global = nullptr;
    AecResourceManager& m_rm = AecResourceManager::instance();
};

TEST_F(AecResourceManagerTest, TheLanguageTableChoosesTheModule) {
    // The table's key is the module name and its value the file to load. The capitals show that
    // the entry need not match the spelling on disk.
    m_global->setString("Language\\Deutsch", "RixTest", "RIXTESTDEU.DLL");
    m_global->setString("Language\\English", "RixTest", "RixTestENU.dll");
    setLanguage("Deutsch");
    // The English file is passed in, yet the German text is expected next: the table entry wins
    // over the argument.
    m_rm.registerModule("RixTest", "RixTestEnu.dll", kDir);
    EXPECT_STREQ(text("RixTest", 75), "Zeichnungsinspektor");
    EXPECT_STREQ(text("RixTest", 1), "Ja");  // unsorted strings are found too
    EXPECT_STREQ(m_rm.module("RixTest")->language(), "DEU");

    setLanguage("English");
    m_rm.registerModule("RixTest", "RixTestEnu.dll", kDir);
    EXPECT_STREQ(text("RixTest", 75), "Drawing inspector");
    EXPECT_TRUE(m_warnings.warnings().empty());

    // Without a table the given name is used, whatever its letter case.
    m_rm.registerModule("RixTest2", "rixtestenu.DLL", kDir);
    EXPECT_STREQ(text("RixTest2", 2), "No");
    EXPECT_TRUE(m_warnings.warnings().empty());
    m_rm.unregisterModule("RixTest2");
    EXPECT_FALSE(m_rm.isRegistered("RixTest2"));
}

TEST_F(AecResourceManagerTest, AMissingLanguageFileFallsBackWithAWarning) {
    // Names a file that the resource directory does not have, so the manager goes back to the file
    // given at registration and warns about the one it missed.
    m_global->setString("Language\\Deutsch", "RixTest", "RixTestFRA.dll");
    setLanguage("Deutsch");
    m_rm.registerModule("RixTest", "RixTestEnu.dll", kDir);
    EXPECT_STREQ(text("RixTest", 75), "Drawing inspector");
    ASSERT_EQ(m_warnings.warnings().size(), 1u);
    EXPECT_NE(m_warnings.warnings()[0].find("RixTestFRA.dll"), std::string::npos);
}

TEST_F(AecResourceManagerTest, AMissingStringIsEmptyAndWarnedOncePerId) {
    m_rm.registerModule("RixTest", "RixTestEnu.dll", kDir);
    AecRmCString s("old text");
    EXPECT_FALSE(m_rm.loadString("RixTest", 9999, s));
    // The old text is cleared, so a caller cannot mistake it for the loaded string.
    EXPECT_TRUE(s.IsEmpty());
    // The same id fails a second time without a new warning; the different id 9998 then brings the
    // count to 2.
    EXPECT_FALSE(s.LoadString("RixTest", 9999));
    EXPECT_EQ(m_warnings.warnings().size(), 1u);
    EXPECT_NE(m_warnings.warnings()[0].find("9999"), std::string::npos);
    EXPECT_FALSE(s.LoadString("RixTest", 9998));
    EXPECT_EQ(m_warnings.warnings().size(), 2u);
    EXPECT_TRUE(s.LoadString("RixTest", 109));
    EXPECT_STREQ(s, "Object %s appended to %s");
}

TEST_F(AecResourceManagerTest, TheOverrideRestoresWhatWasCurrent) {
    m_rm.registerModule("RixTest", "RixTestEnu.dll", kDir);
    m_rm.registerModule("RixTestDe", "RixTestDeu.dll", kDir);
    // Copied into a string of its own so that the comparison at the end does not depend on a
    // pointer obtained before the overrides.
    std::string before = m_rm.currentModuleName();
    {
        AecResourceOverride english("RixTest");
        AecRmCString s;
        // Without a module name, the string comes from the current module, which the innermost
        // living override decides.
        EXPECT_TRUE(s.LoadString(75));
        EXPECT_STREQ(s, "Drawing inspector");
        {
            AecResourceOverride german("RixTestDe");
            EXPECT_STREQ(m_rm.currentModuleName(), "RixTestDe");
            EXPECT_TRUE(s.LoadString(75));
            EXPECT_STREQ(s, "Zeichnungsinspektor");
        }
        EXPECT_STREQ(m_rm.currentModuleName(), "RixTest");
        // A null module name means the current one here too. This runs after the inner override
        // has ended, so it reads from RixTest again.
        EXPECT_NE(m_rm.loadMenu(nullptr, 125), nullptr);
    }
    EXPECT_EQ(before, m_rm.currentModuleName());
}

TEST_F(AecResourceManagerTest, MenusDialogsAndVersionByNameAndId) {
    m_rm.registerModule("RixTest", "RixTestEnu.dll", kDir);
    const RixMenuResource* menu = m_rm.loadMenu("RixTest", 125);
    ASSERT_NE(menu, nullptr);
    // Stops the test before items[1] is read from a shorter menu.
    ASSERT_EQ(menu->count, 3u);
    EXPECT_EQ(menu->items[1].id, 265u);
    EXPECT_EQ(menu->items[1].level, 1);
    EXPECT_EQ(m_rm.loadMenu("RixTest", 126), nullptr);
    const RixDialogResource* dialog = m_rm.loadDialog("RixTest", 116);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->count, 1u);
    EXPECT_EQ(dialog->controls[0].id, 175u);
    EXPECT_STREQ(dialog->controls[0].className, "COMBOBOX");
    EXPECT_EQ(m_rm.loadDialog("RixTest", 117), nullptr);
    ASSERT_NE(m_rm.versionInfo("RixTest"), nullptr);
    EXPECT_STREQ(m_rm.versionInfo("RixTest")->companyName, "Test Makers");
}

TEST_F(AecResourceManagerTest, UnusableModulesGiveEmptyResultsAndOneWarning) {
    aecWriteFile(m_dir.file("Broken.dll"), "not a shared object\n");
    // "mentioned" is the text the warning must contain: the file name for a damaged or absent
    // file, the symbol for a file without tables, the module name when nothing was registered.
    struct Case {
        const char* module;
        const char* file;
        std::string directory;
        const char* mentioned;
    };
    const Case cases[] = {
        {"Broken", "Broken.dll", m_dir.path().string(), "Broken.dll"},
        {"NoTables", "RixTestNoTables.dll", kDir, "rixResourceModule"},
        {"Absent", "RixAbsent.dll", kDir, "RixAbsent.dll"},
        {"NeverRegistered", nullptr, "", "NeverRegistered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        m_warnings.warnings().clear();
        // The last case has no file and skips registration, so its warning has to come from the
        // lookup.
        if (c.file) m_rm.registerModule(c.module, c.file, c.directory.c_str());
        EXPECT_EQ(m_rm.module(c.module), nullptr);
        EXPECT_STREQ(text(c.module, 75), "");
        EXPECT_EQ(m_rm.loadMenu(c.module, 125), nullptr);
        // Registration, module lookup, string and menu all touch the bad module, yet together they
        // may warn only once.
        ASSERT_EQ(m_warnings.warnings().size(), 1u);
        EXPECT_NE(m_warnings.warnings()[0].find(c.mentioned), std::string::npos)
            << m_warnings.warnings()[0];
    }
}

TEST_F(AecResourceManagerTest, FileNamesMatchWithoutRegardToCase) {
    // An empty file is enough, because findFile compares names and does not load anything.
    aecWriteFile(m_dir.file("Mixed.Case.DLL"), "");
    // The result carries the spelling found on disk, not the one asked for.
    EXPECT_EQ(std::string(AecResourceManager::findFile(m_dir.path().c_str(), "mixed.case.dll")),
              m_dir.file("Mixed.Case.DLL"));
    EXPECT_EQ(std::string(AecResourceManager::findFile(m_dir.path().c_str(), "Mixed.Case.DLL")),
              m_dir.file("Mixed.Case.DLL"));
    EXPECT_TRUE(AecResourceManager::findFile(m_dir.path().c_str(), "other.dll").IsEmpty());
    EXPECT_TRUE(AecResourceManager::findFile("/no/such/dir", "x.dll").IsEmpty());
}

}  // namespace
