// Command-line prompts of the framework, answered through the host's
// command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ap/AcEdCommandLine.h"
#include "host/aec/AecResourceManager.h"
#include "host/aec/AecSettingsStore.h"
#include "tests/host/aec/AecTestSupport.h"
#include "host/aec/AecUiKeywordList.h"
#include "host/aec/AecUiPrKeyword.h"
#include "host/aec/AecUiPrString.h"

namespace {
// Answers are queued in the host's command line, a prompt reads them, and what it prints is
// gathered in m_output. The command line is one shared object, so whatever SetUp changes in it has
// to be put back.
class FrameworkPrompts : public ::testing::Test {
protected:
    void SetUp() override {
        AecSettingsStore::setFilePath(m_dir.file("settings.ini").c_str());
        // Answers left over from an earlier test would otherwise be taken by the first prompt of
        // this one.
        AcEdCommandLine::instance().clearSources();
        AcEdCommandLine::instance().setOutput([this](const std::string& text) { m_output += text; });
    }
    void TearDown() override {
        AcEdCommandLine::instance().clearSources();
        // The handler set in SetUp captures this fixture, so it must be replaced before the
        // fixture is destroyed.
        AcEdCommandLine::instance().setOutput([](const std::string& text) { std::fputs(text.c_str(), stdout); });
        AecSettingsStore::setFilePath(nullptr);
    }
    // Answers as a script would give them; none left means the input ended.
    static void answer(const std::vector<std::string>& answers) { AcEdCommandLine::instance().pushAnswers(answers); }

    AecTestDir m_dir;
    AecWarningCollector m_warnings;
    std::string m_output;
};
}  // namespace

TEST_F(FrameworkPrompts, KeywordPromptStatuses) {
    struct Case {
        const char* what;
        std::vector<std::string> answers;
        // With 1 an empty input ends the prompt with kNone. With 0 the prompt asks again, which is
        // why that case queues a second answer.
        int allowNone;
        AecUiPrBase::Status status;
        // The keyword as the list spells it, not as typed: "y" comes back as "Yes". It is empty
        // for every status but kOk.
        const char* keyword;
    } const cases[] = {
        {"entered in full", {"No"}, 1, AecUiPrBase::kOk, "No"},
        {"entered by its start, any case", {"y"}, 1, AecUiPrBase::kOk, "Yes"},
        {"empty input", {""}, 1, AecUiPrBase::kNone, ""},
        {"empty input refused, then a keyword", {"", "Yes"}, 0, AecUiPrBase::kOk, "Yes"},
        {"unknown keyword asked again", {"Maybe", "No"}, 1, AecUiPrBase::kOk, "No"},
        {"cancelled", {"*Cancel*"}, 1, AecUiPrBase::kCancel, ""},
        {"input ended", {}, 1, AecUiPrBase::kCancel, ""},
    };
    for (const Case& c : cases) {
        answer(c.answers);
        AecUiPrKeyword prompt("Create Binary File: [Yes/No]", "Yes No", c.allowNone);
        EXPECT_EQ(prompt.go(), c.status) << c.what;
        EXPECT_EQ(prompt.status(), c.status) << c.what;
        EXPECT_STREQ(prompt.keyword(), c.keyword) << c.what;
        // Drops answers a prompt did not use, so that they cannot answer the next case.
        AcEdCommandLine::instance().clearSources();
    }
    // The output of all cases is searched at once. The colon and blank after the message come from
    // the prompt, as the message was passed without them.
    EXPECT_NE(m_output.find("Create Binary File: [Yes/No]: "), std::string::npos);
    EXPECT_NE(m_output.find("Invalid option keyword."), std::string::npos);
}

TEST_F(FrameworkPrompts, KeywordPromptWithoutKeywordsAsksNothing) {
    // An answer is waiting, so the error below comes from the empty keyword list and not from
    // ended input, which would give kCancel.
    answer({"Yes"});
    AecUiPrKeyword prompt("Choose", "", 1);
    EXPECT_EQ(prompt.go(), AecUiPrBase::kError);
    EXPECT_TRUE(m_output.empty());
}

TEST_F(FrameworkPrompts, StringPromptStatuses) {
    struct Case {
        const char* what;
        std::vector<std::string> answers;
        // Null means no default. A default replaces an empty input and is shown in angle brackets,
        // but a cancelled prompt leaves the value empty even when there is one.
        const char* defaultValue;
        AecUiPrBase::Status status;
        const char* value;
    } const cases[] = {
        {"entered with blanks", {"C:\\dumps\\my file.rgd"}, nullptr, AecUiPrBase::kOk, "C:\\dumps\\my file.rgd"},
        {"empty input", {""}, nullptr, AecUiPrBase::kNone, ""},
        {"empty input takes the default", {""}, "plan.rgd", AecUiPrBase::kOk, "plan.rgd"},
        {"cancelled", {"*Cancel*"}, "plan.rgd", AecUiPrBase::kCancel, ""},
    };
    for (const Case& c : cases) {
        answer(c.answers);
        AecUiPrString prompt("Enter Filename for Dump File", c.defaultValue, 1);
        EXPECT_EQ(prompt.go(), c.status) << c.what;
        EXPECT_STREQ(prompt.value(), c.value) << c.what;
        AcEdCommandLine::instance().clearSources();
    }
    EXPECT_NE(m_output.find("Enter Filename for Dump File: "), std::string::npos);
    EXPECT_NE(m_output.find("Enter Filename for Dump File <plan.rgd>: "), std::string::npos);
}

TEST_F(FrameworkPrompts, KeywordListTakesLocalNamesFromItsResourceModule) {
    AecResourceManager::instance().registerModule("FrameworkKeywords", "RixTestDeu.dll", RIX_TEST_RESOURCE_DIR);
    AecUiKeywordList list("FrameworkKeywords");
    // The second argument is the keyword's id, the third the number of its local name in the
    // module. The fourth decides whether displayText shows it, the fifth whether keywordString
    // offers it: Hidden (0, 1) is accepted but not shown, Off (1, 0) is shown but not accepted.
    // The result is the index in the list.
    EXPECT_EQ(list.addKeyword("Yes", 1, 1, 1, 1), 0);
    EXPECT_EQ(list.addKeyword("No", 2, 2, 1, 1), 1);
    EXPECT_EQ(list.addKeyword("Hidden", 3, 99, 0, 1), 2);  // no string 99: the global name
    EXPECT_EQ(list.addKeyword("Off", 4, 98, 1, 0), 3);
    // Names are compared without regard to case, so this repeats "Yes" although its id is new.
    EXPECT_EQ(list.addKeyword("yes", 5, 1, 1, 1), -1);
    // keywordString separates its entries by blanks, so a name with a blank in it would read as
    // two keywords.
    EXPECT_EQ(list.addKeyword("Two words", 6, 1, 1, 1), -1);

    AecRmCString text;
    EXPECT_STREQ(list.displayText(text), "[Ja/Nein/Off]");
    EXPECT_STREQ(list.keywordString(text), "Ja Nein Hidden");
    struct Lookup {
        const char* typed;
        int index;
    } const lookups[] = {{"Ja", 0}, {"nein", 1}, {"YES", 0}, {"No", 1}, {"Hidden", 2}, {"Vielleicht", -1}, {"", -1}};
    // Both the local and the global name find an entry, in any case; an empty text finds none.
    for (const Lookup& l : lookups) EXPECT_EQ(list.find(l.typed), l.index) << l.typed;
    // Index and id differ: index 1 is the entry that was added with id 2.
    EXPECT_EQ(list.keywordId(1), 2);
    EXPECT_STREQ(list.globalName(1), "No");
    EXPECT_STREQ(list.localName(1), "Nein");
    // An index past the end gives an empty name, not a null pointer.
    EXPECT_STREQ(list.localName(7), "");

    // The list and the prompt work together: the local keyword typed is
    // found in the list.
    answer({"n"});
    AecRmCString prompt("Create Binary File: ");
    // The display text has to be appended before the next call, which writes the keywords into the
    // same buffer. The prompt then completes "n" to "Nein", and the list finds that at index 1.
    prompt += list.displayText(text);
    AecUiPrKeyword ask(prompt, list.keywordString(text), 1);
    ASSERT_EQ(ask.go(), AecUiPrBase::kOk);
    EXPECT_EQ(list.find(ask.keyword()), 1);
    // The resource manager is shared by the whole process, so the module is taken out again for
    // later tests.
    AecResourceManager::instance().unregisterModule("FrameworkKeywords");
}
