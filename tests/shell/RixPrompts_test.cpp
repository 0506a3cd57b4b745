// The command prompts, answered as a script answers them.
#include "shell/RixPrompts.h"

#include <cstdlib>

#include "host/db/resbuf/AcDbResbuf.h"
#include "host/aec/AecResourceManager.h"
#include "host/aec/AecSettingsStore.h"
#include "tests/shell/ShellInProcess.h"

namespace {
class RixPromptsTest : public ShellInProcessTest {
protected:
    void SetUp() override {
        ShellInProcessTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no prompt is tried without
        // the loaded module.
        ASSERT_TRUE(load());
    }
};

struct FileNameResult {
    bool ok;
    std::string name;
    bool isNull;
};

// Calls promptFileName and turns its C string into a value that can be compared. A null name is
// kept apart from an empty one by isNull, because failing prompts are expected to give null.
FileNameResult askFileName(const char* defaultName, int flags = 0) {
    static char unset;
    // The address of a static serves as a marker no real result can equal. If it is still there
    // afterwards, the prompt left its output unset, and the early return keeps that address from
    // reaching free().
    char* name = &unset;
    bool ok = promptFileName("Enter Filename for Dump File", defaultName, "rgd", flags, &name);
    EXPECT_NE(name, &unset);
    if (name == &unset) return {ok, "", false};
    FileNameResult r{ok, name ? name : "", name == nullptr};
    // The prompt hands over a malloc'd string that the caller frees. After a failure the pointer
    // is null, which free() ignores.
    std::free(name);
    return r;
}
}  // namespace

TEST_F(RixPromptsTest, YesNoAnswers) {
    struct Case {
        const char* what;
        std::vector<std::string> answers;
        bool defaultAnswer;
        bool result;
        bool answer;  // preset to the opposite of what an answer would give
    } const cases[] = {
        {"Enter takes the default yes", {""}, true, true, true},
        {"Enter takes the default no", {""}, false, true, false},
        {"No", {"No"}, true, true, false},
        {"Yes by its start, any case", {"y"}, false, true, true},
        {"an unknown word is asked again", {"Maybe", "No"}, true, true, false},
        {"cancelled", {"*Cancel*"}, true, false, false},
        {"input ended", {}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The prompt text is the same in each case, so output left from the case before would
        // satisfy the search below.
        m_output.clear();
        answer(c.answers);
        bool preset = !c.answer;
        bool value = preset;
        EXPECT_EQ(promptYesNo("Create Binary File", &value, c.defaultAnswer), c.result);
        // A failed prompt must leave the caller's variable alone. In the cancelled case answer is
        // false, so the preset is true and has to be true afterwards too.
        EXPECT_EQ(value, c.result ? c.answer : preset);
        EXPECT_NE(m_output.find("Create Binary File: [Yes/No]: "), std::string::npos) << m_output;
    }
}

TEST_F(RixPromptsTest, YesNoInGerman) {
    // The language table the module wrote picks the German module.
    AecSettingsStore::global()->setString("Language", "CurrentLanguage", "Deutsch");
    // Registered again after the language setting has changed. The file name given is still the
    // English one, so the German prompt and keywords below show that the setting decides.
    AecResourceManager::instance().registerModule("RixProbix45", "RixProbix45Enu.dll",
                                                  shellBinDir().c_str());
    for (const char* typed : {"Nein", "n"}) {
        SCOPED_TRACE(typed);
        m_output.clear();
        answer({typed});
        // Both the starting value and the default are yes, so false can come just from recognising
        // the German keyword.
        bool value = true;
        EXPECT_TRUE(promptYesNo("Binärdatei erzeugen", &value, true));
        EXPECT_FALSE(value);
        EXPECT_NE(m_output.find("Binärdatei erzeugen: [Ja/Nein]: "), std::string::npos) << m_output;
    }
}

TEST_F(RixPromptsTest, FileNameOnTheCommandLineWhenFileDialogsAreOff) {
    setFileDia(0);
    struct Case {
        const char* what;
        std::vector<std::string> answers;
        const char* defaultName;
        bool ok;
        const char* name;
    } const cases[] = {
        {"a name", {"drawing one.rgd"}, nullptr, true, "drawing one.rgd"},
        {"Enter takes the default", {""}, "last.rgd", true, "last.rgd"},
        {"Enter without a default", {""}, nullptr, false, ""},
        {"cancelled", {"*Cancel*"}, "last.rgd", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answer(c.answers);
        FileNameResult r = askFileName(c.defaultName);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.isNull, !c.ok);
        EXPECT_EQ(r.name, c.name);
    }
    // The test host records each dialog request, so an empty list proves that all four cases
    // stayed on the command line.
    EXPECT_TRUE(m_host.dialogs.empty());
}

TEST_F(RixPromptsTest, FileNameThroughTheDialogOtherwise) {
    m_host.dialogStatus = RTNORM;
    m_host.dialogAnswer = "/tmp/out.rgd";
    // SetUp left FILEDIA at 1, which selects the dialog. The flags value is arbitrary here and has
    // to reach the host unchanged.
    FileNameResult r = askFileName(nullptr, 37);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.name, "/tmp/out.rgd");
    ASSERT_EQ(m_host.dialogs.size(), 1u);
    EXPECT_EQ(m_host.dialogs[0].title, "Enter Filename for Dump File");
    EXPECT_EQ(m_host.dialogs[0].extensions, "rgd");
    EXPECT_EQ(m_host.dialogs[0].flags, 37);

    // The test host still fills in dialogAnswer when it reports a cancel, so the null name shows
    // that the status decides and not the text. The default name must not be returned either.
    m_host.dialogStatus = RTCAN;
    r = askFileName("last.rgd");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.isNull);
}
