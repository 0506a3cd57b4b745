// The module's resource modules: every string id the inspector uses, in both
// languages, and the version text built from their version record.
#include <fstream>
#include <regex>

#include "host/aec/AecResourceManager.h"
#include "host/aec/AecResourceModule.h"
#include "host/aec/AecSettingsStore.h"
#include "core/RixVersionInfoText.h"
#include "shell/ResourceScope.h"
#include "tests/shell/ShellInProcess.h"

namespace {
// One row of the documented table: the id and the text expected for it in each language. Both
// texts are compared byte for byte with what the resource modules return.
struct StringId {
    unsigned id;
    std::string english, german;
};

// The ids the inspector uses, as their table in the documentation lists them.
std::vector<StringId> documentedIds() {
    std::vector<StringId> ids;
    // A file that can't be opened gives no lines, so the result is then an empty list. The caller
    // checks the size for this reason.
    std::ifstream in(std::string(RIX_SOURCE_DIR) + "/docs/string-ids.md");
    // Takes the first cell as the id, skips the second, and captures the third and fourth without
    // surrounding blanks. A row such as "| 12 | kName | Yes | Ja |" gives 12, "Yes" and "Ja".
    // Heading and separator rows drop out because their first cell is not a number.
    std::regex row(R"(^\|\s*(\d+)\s*\|[^|]*\|\s*([^|]*?)\s*\|\s*([^|]*?)\s*\|)");
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_search(line, m, row))
            ids.push_back({unsigned(std::stoul(m[1])), m[2], m[3]});
    return ids;
}

// Reports a failed open as a test failure but still returns the null pointer, so callers have to
// test the result before using it.
std::unique_ptr<AecResourceModule> openModule(const std::string& file) {
    AecRmCString error;
    std::unique_ptr<AecResourceModule> module(
        AecResourceModule::open((shellBinDir() + "/" + file).c_str(), error));
    EXPECT_NE(module, nullptr) << file << ": " << error.GetString();
    return module;
}

class RixProbixResourcesTest : public ShellInProcessTest {};
}  // namespace

TEST_F(RixProbixResourcesTest, BothLanguagesHaveEveryDocumentedString) {
    std::vector<StringId> ids = documentedIds();
    // Without a lower bound, an unreadable or reformatted table would leave the loop below with
    // nothing to compare and the test would pass.
    ASSERT_GT(ids.size(), 50u);
    auto enu = openModule("RixProbix45Enu.dll");
    auto deu = openModule("RixProbix45Deu.dll");
    // Fatal, unlike the check in openModule, because both pointers are dereferenced from here on.
    ASSERT_TRUE(enu && deu);
    EXPECT_STREQ(enu->language(), "ENU");
    EXPECT_STREQ(deu->language(), "DEU");
    for (const StringId& s : ids) {
        SCOPED_TRACE(s.id);
        const char* english = enu->string(s.id);
        const char* german = deu->string(s.id);
        // A null result is replaced by "(missing)", since a null pointer can't be compared with a
        // std::string. The trace above adds the id to the failure message.
        EXPECT_EQ(english ? english : "(missing)", s.english);
        EXPECT_EQ(german ? german : "(missing)", s.german);
    }
    for (auto* module : {enu.get(), deu.get()}) {
        // The object menu, the tree's context menu and the window's menu bar;
        // the window's two pane templates.
        for (unsigned id : {112u, 105u, 133u}) EXPECT_NE(module->menu(id), nullptr) << module->path() << " " << id;
        for (unsigned id : {116u, 118u}) EXPECT_NE(module->dialog(id), nullptr) << module->path() << " " << id;
        EXPECT_TRUE(module->versionInfo());
    }
}

TEST_F(RixProbixResourcesTest, VersionTextOfTheLoadedResourceModule) {
    ASSERT_TRUE(load());
    EXPECT_STREQ(versionInfoText().GetString(),
                 "Company: RixProbix\r\n"
                 "Description: RixProbix drawing inspector\r\n"
                 "Fileversion: 4.5.0\r\n"
                 "Copyright: Copyright (C) 2026 RixProbix\r\n"
                 "Productname: RixProbix\r\n"
                 "Productversion: 4.5\r\n");
}

TEST_F(RixProbixResourcesTest, VersionTextLeavesOutMissingValuesAndCutsLongOnes) {
    // A module whose record lacks the copyright and has a description of
    // 254 letters and a two-byte character across the cut.
    std::string dir = std::string(RIX_BINARY_DIR) + "/tests/shell/resources";
    // Registered under the name that versionInfoText() looks up, so its text now comes from the
    // record with the gaps. The resource manager is shared by the whole process, hence the
    // unregistering at the end.
    AecResourceManager::instance().registerModule("RixProbix45", "RixProbix45TestVersion.dll",
                                                  dir.c_str());
    // The cut at 255 bytes would keep the 254 letters and the first byte of the two-byte
    // character. The expected text stops at 254, so the split character has to go as a whole.
    std::string longValue(254, 'd');
    EXPECT_STREQ(versionInfoText().GetString(),
                 ("Company: RixProbix\r\nDescription: " + longValue +
                  "\r\nFileversion: 4.5.0\r\nProductname: RixProbix\r\nProductversion: 4.5\r\n")
                     .c_str());
    AecResourceManager::instance().unregisterModule("RixProbix45");
}

TEST_F(RixProbixResourcesTest, NoVersionTextWithoutResourceModule) {
    AecResourceManager::instance().unregisterModule("RixProbix45");
    // The result must be an empty string and not null: EXPECT_STREQ treats the two as different.
    EXPECT_STREQ(versionInfoText().GetString(), "");
}

TEST_F(RixProbixResourcesTest, ResourceScopeMakesTheModuleCurrentForItsLife) {
    AecResourceManager& resources = AecResourceManager::instance();
    // A name other than the module's own and other than empty, so the check after the scope can
    // tell a restored name from one that was merely cleared.
    resources.setCurrentModuleName("Other");
    {
        ResourceScope scope;
        EXPECT_STREQ(resources.currentModuleName(), "RixProbix45");
        {
            // Nested scopes have to restore what they found: the inner one ends with the module
            // still current, and just the outer one brings "Other" back.
            ResourceScope inner;
            EXPECT_STREQ(resources.currentModuleName(), "RixProbix45");
        }
        EXPECT_STREQ(resources.currentModuleName(), "RixProbix45");
    }
    EXPECT_STREQ(resources.currentModuleName(), "Other");
    resources.setCurrentModuleName("");
}
