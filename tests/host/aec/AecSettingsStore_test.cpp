/*
 * Checks a settings store that keeps strings, integers, flags and window placements in one text
 * file of sections and key=value lines. A store is fetched as the global one or by application
 * name, and its scope is put before the section: Preferences of RixProbix45 is saved as
 * [Applications\RixProbix45\Preferences]. The stores share one file path, and setting it drops
 * what is in memory, so the next access parses the file again. A test that writes the file itself
 * must therefore do so before the first access or call reread() afterwards.
 */
#include "host/aec/AecSettingsStore.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "tests/host/aec/AecTestSupport.h"

namespace {

// Points the stores at a file in a fresh test directory and collects the warnings they give. The
// file does not exist until a test writes it or sets a value.
class AecSettingsStoreTest : public testing::Test {
protected:
    void SetUp() override { use(m_dir.file("settings.ini")); }
    // The path is process-wide, so it goes back to the default before the test directory goes
    // away.
    void TearDown() override { AecSettingsStore::setFilePath(nullptr); }
    // Keeps the path in m_path as well, for reread() and for tests that look at the file or at the
    // path in a warning.
    void use(const std::string& path) {
        m_path = path;
        AecSettingsStore::setFilePath(path.c_str());
    }
    // Forgets what is in memory so the next read comes from the file.
    void reread() { AecSettingsStore::setFilePath(m_path.c_str()); }

    AecTestDir m_dir;
    std::string m_path;
    // Tests count these to tell that trouble is reported once, not at each access.
    AecWarningCollector m_warnings;
};

TEST_F(AecSettingsStoreTest, ValuesSurviveTheFile) {
    AecSettingsStore* global = AecSettingsStore::global();
    AecSettingsStore* app = AecSettingsStore::application("RixProbix45");
    ASSERT_NE(global, nullptr);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(AecSettingsStore::application(nullptr), nullptr);
    EXPECT_EQ(AecSettingsStore::application(""), nullptr);
    // The same name gives the same store object, and the pointer stays usable after reread(), as
    // the checks below rely on.
    EXPECT_EQ(AecSettingsStore::application("RixProbix45"), app);

    // Texts that a bare key=value line would lose or misread: outer blanks are trimmed on reading,
    // line ends would split the line, and a backslash could pass for an escape. The last is four
    // characters, a backslash and x41, and must not come back as "A". "Gr...e" is split in two
    // literals because a hex escape would swallow the e.
    const char* const texts[] = {"",         " edge blanks ",  "two\nlines\r\n", "C:\\QA-log.htm",
                                 "tab\there", "Gr\xC3\xBC\xC3\x9F" "e", "a=b;c#d[e]",    "\\x41"};
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_TRUE(app->setString("Strings", std::to_string(i).c_str(), texts[i]));
    const int numbers[] = {0, -1, INT_MAX, INT_MIN};
    for (size_t i = 0; i < std::size(numbers); ++i)
        EXPECT_TRUE(app->setInt("Numbers", std::to_string(i).c_str(), numbers[i]));
    AecWindowPlacement wp;
    wp.flags = 2;
    wp.showCmd = 3;
    wp.ptMinPosition = {-1, -1};
    // Negative coordinates check that signs survive too.
    wp.ptMaxPosition = {-8, -30};
    wp.rcNormalPosition = {10, 20, 650, 500};
    EXPECT_TRUE(app->setWindowPlacement("DwgProbixFrame", "WindowPos", wp));
    EXPECT_TRUE(app->setBool("FindObject", "HexQuery", false));
    // A backslash in a section name simply nests it further: this lands under
    // [Global\Language\English].
    EXPECT_TRUE(global->setString("Language\\English", "RixProbix45", "RixProbix45ENU.dll"));
    // The same section and key go into three stores with different values, so any mixing would
    // show below.
    EXPECT_TRUE(global->setString("Preferences", "IntegerDisplay", "global"));
    EXPECT_TRUE(app->setInt("Preferences", "IntegerDisplay", 1));
    EXPECT_TRUE(AecSettingsStore::application("Other")->setInt("Preferences", "IntegerDisplay", 2));

    // Without this the checks would only compare memory with itself.
    reread();
    for (size_t i = 0; i < std::size(texts); ++i) {
        // Preset so that a read which reports success without storing anything is caught, even for
        // the empty text.
        AecRmCString text("unchanged");
        EXPECT_TRUE(app->getString("Strings", std::to_string(i).c_str(), text));
        EXPECT_STREQ(text, texts[i]);
    }
    for (size_t i = 0; i < std::size(numbers); ++i) {
        int n = 12345;
        EXPECT_TRUE(app->getInt("Numbers", std::to_string(i).c_str(), n));
        EXPECT_EQ(n, numbers[i]);
    }
    AecWindowPlacement back;
    ASSERT_TRUE(app->getWindowPlacement("DwgProbixFrame", "WindowPos", back));
    EXPECT_EQ(back.flags, 2u);
    EXPECT_EQ(back.showCmd, 3u);
    EXPECT_EQ(back.ptMaxPosition.y, -30);
    EXPECT_EQ(back.rcNormalPosition.right, 650);
    EXPECT_EQ(back.rcNormalPosition.bottom, 500);
    // Starts as the opposite of the stored value.
    bool hex = true;
    EXPECT_TRUE(app->getBool("FindObject", "HexQuery", hex));
    EXPECT_FALSE(hex);

    // Stores are kept apart; names match whatever their case.
    int n = 0;
    // Differs in case from the names used for writing, in both section and key.
    EXPECT_TRUE(app->getInt("preferences", "INTEGERDISPLAY", n));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(AecSettingsStore::application("Other")->getInt("Preferences", "IntegerDisplay", n));
    EXPECT_EQ(n, 2);
    AecRmCString text;
    EXPECT_TRUE(global->getString("Preferences", "IntegerDisplay", text));
    EXPECT_STREQ(text, "global");
    EXPECT_TRUE(global->getString("language\\english", "RixProbix45", text));
    EXPECT_STREQ(text, "RixProbix45ENU.dll");

    // The file is plain text with the section names as given.
    std::string file = aecReadFile(m_path);
    EXPECT_NE(file.find("[Global\\Language\\English]\nRixProbix45=RixProbix45ENU.dll\n"),
              std::string::npos);
    EXPECT_NE(file.find("[Applications\\RixProbix45\\Preferences]\nIntegerDisplay=1\n"),
              std::string::npos);
    EXPECT_TRUE(m_warnings.warnings().empty());
}

TEST_F(AecSettingsStoreTest, MissingValuesAndOtherKindsLeaveTheDefault) {
    AecSettingsStore* app = AecSettingsStore::application("RixProbix45");
    EXPECT_TRUE(app->setString("DwgProbixFrame", "SplitterView1", "Summary"));
    int width = 180;
    // The first read misses because the key is absent, the second because "Summary" is no integer.
    // Both must leave 180 alone.
    EXPECT_FALSE(app->getInt("DwgProbixFrame", "SplitterLeftWndColumnWidth", width));
    EXPECT_FALSE(app->getInt("DwgProbixFrame", "SplitterView1", width));
    EXPECT_EQ(width, 180);
    AecWindowPlacement wp;
    // A marker value, to show that failed reads leave the placement untouched.
    wp.showCmd = 9;
    EXPECT_FALSE(app->getWindowPlacement("DwgProbixFrame", "SplitterView1", wp));
    EXPECT_FALSE(app->getWindowPlacement("DwgProbixFrame", "WindowPos", wp));
    EXPECT_EQ(wp.showCmd, 9u);
    EXPECT_TRUE(app->hasValue("DwgProbixFrame", "SplitterView1"));
    EXPECT_TRUE(app->removeValue("DwgProbixFrame", "SplitterView1"));
    EXPECT_FALSE(app->hasValue("DwgProbixFrame", "SplitterView1"));
    // Removing reports whether there was anything to remove, so the second call returns false.
    EXPECT_FALSE(app->removeValue("DwgProbixFrame", "SplitterView1"));

    // Names that the file could not hold are refused.
    EXPECT_FALSE(app->setInt("", "Key", 1));
    EXPECT_FALSE(app->setInt(nullptr, "Key", 1));
    // Read back, this line would split at the first equals sign into key "a" and the wrong value.
    EXPECT_FALSE(app->setInt("Section", "a=b", 1));
    // A line beginning with a bracket would be read as a section header.
    EXPECT_FALSE(app->setInt("Section", "[x", 1));
    EXPECT_FALSE(app->setInt("Sec\ntion", "Key", 1));
    EXPECT_FALSE(app->setInt("Section", nullptr, 1));
}

TEST_F(AecSettingsStoreTest, ANewFileAndItsDirectoriesAreCreatedOnFirstChange) {
    // Neither "deep" nor "er" exists yet. A read that finds nothing must not create them; the
    // first set does.
    use(m_dir.file("deep/er/settings.ini"));
    int n = 5;
    EXPECT_FALSE(AecSettingsStore::global()->getInt("Language", "Missing", n));
    EXPECT_FALSE(std::filesystem::exists(m_path));
    EXPECT_TRUE(AecSettingsStore::global()->setString("Language", "CurrentLanguage", "English"));
    EXPECT_EQ(aecReadFile(m_path), "[Global\\Language]\nCurrentLanguage=English\n");
    EXPECT_TRUE(m_warnings.warnings().empty());
}

TEST_F(AecSettingsStoreTest, CommentsSurviveARewrite) {
    aecWriteFile(m_path,
                 "; kept\n[Global\\Language]\n# also kept\n  CurrentLanguage = Deutsch  \n\n");
    AecRmCString language;
    EXPECT_TRUE(AecSettingsStore::global()->getString("Language", "CurrentLanguage", language));
    EXPECT_STREQ(language, "Deutsch");
    EXPECT_TRUE(AecSettingsStore::global()->setString("Language", "CurrentLanguage", "English"));
    // Comments keep their places, while the changed entry loses its blanks and the empty last line
    // is dropped.
    EXPECT_EQ(aecReadFile(m_path),
              "; kept\n[Global\\Language]\n# also kept\nCurrentLanguage=English\n");
}

TEST_F(AecSettingsStoreTest, CommentsEndingInCarriageReturnsStayAsTheyWereOverRewrites) {
    // Line ends of either kind; a comment's own carriage return is its text.
    aecWriteFile(m_path, "; two\r\r\n[Global\\Language]\r\n# one\r\nCurrentLanguage=Deutsch\r\n");
    // Reading takes one carriage return as part of the line end, so "; two" keeps the other as
    // text. Written with a bare newline, that one would be lost on the next read, so this line
    // alone ends in both characters. "# one" has none left and ends in a plain newline.
    const std::string once = "; two\r\r\n[Global\\Language]\n# one\nCurrentLanguage=English\n";
    // Later passes start from the first one's output, so a carriage return gained or lost per save
    // would show.
    for (int rewrite = 0; rewrite < 3; ++rewrite) {
        reread();
        EXPECT_TRUE(AecSettingsStore::global()->setString("Language", "CurrentLanguage", "English"));
        EXPECT_EQ(aecReadFile(m_path), once);
    }
}

TEST_F(AecSettingsStoreTest, ADamagedFileGivesDefaultsOneWarningAndStaysAsItWas) {
    using namespace std::string_literals;
    // One damaged text and the line, counted from 1 with empty lines included, that the warning
    // must name.
    struct Case {
        std::string content;
        int line;
    };
    const Case cases[] = {
        {"[Global\\Language]\nCurrentLanguage=Deutsch\n[Global\\Language\\English\nx=1\n", 3},
        {"[Applications\\RixProbix45\\Preferences]\nIntegerDisplay=1\njust some words\n", 3},
        {"IntegerDisplay=1\n[Applications\\RixProbix45\\Preferences]\n", 1},
        {"[Global\\Language]\n = empty key\n", 2},
        {"\n\n[]\n", 3},
        {"[Global\\Language]\nCurrentLanguage=Deu\0tsch\n"s, 2},
    };
    for (const Case& c : cases) {
        const std::string& content = c.content;
        SCOPED_TRACE(content);
        aecWriteFile(m_path, content);
        reread();
        // Drops the warnings of the previous case, so the count below is for this one alone.
        m_warnings.warnings().clear();

        AecSettingsStore* global = AecSettingsStore::global();
        AecSettingsStore* app = AecSettingsStore::application("RixProbix45");
        AecRmCString language("English");
        EXPECT_FALSE(global->getString("Language", "CurrentLanguage", language));
        EXPECT_STREQ(language, "English");
        int display = 0;
        EXPECT_FALSE(app->getInt("Preferences", "IntegerDisplay", display));

        // A change holds for the session but is not written over the file.
        EXPECT_FALSE(app->setInt("Preferences", "IntegerDisplay", 7));
        EXPECT_TRUE(app->getInt("Preferences", "IntegerDisplay", display));
        EXPECT_EQ(display, 7);

        // One warning in all, although there were several reads and a refused save.
        ASSERT_EQ(m_warnings.warnings().size(), 1u);
        const std::string& warning = m_warnings.warnings()[0];
        EXPECT_NE(warning.find(m_path), std::string::npos) << warning;
        EXPECT_NE(warning.find("line " + std::to_string(c.line)), std::string::npos) << warning;
        EXPECT_EQ(aecReadFile(m_path), content);
    }
}

TEST_F(AecSettingsStoreTest, SavingReplacesTheFileWhole) {
    aecWriteFile(m_path, "[Global\\Language]\nCurrentLanguage=Deutsch\n");
    // A reader that opened the old file keeps reading the old text: the new
    // text went to a new file that was renamed over it.
    std::ifstream oldReader(m_path, std::ios::binary);
    // The old file is still open here. Writing in place would change what oldReader sees, while a
    // rename leaves it the old file.
    ASSERT_TRUE(AecSettingsStore::global()->setString("Language", "CurrentLanguage", "English"));
    std::ostringstream oldText;
    oldText << oldReader.rdbuf();
    EXPECT_EQ(oldText.str(), "[Global\\Language]\nCurrentLanguage=Deutsch\n");
    EXPECT_EQ(aecReadFile(m_path), "[Global\\Language]\nCurrentLanguage=English\n");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.path())) {
        (void)entry;
        ++files;
    }
    // Also shows that no temporary file stays behind.
    EXPECT_EQ(files, 1);
}

// The file is saved as drawings are: a temporary file left by a save that
// was killed is removed by the next save, a link stays a link to the file
// that gets the new text, and that file keeps its permissions.
TEST_F(AecSettingsStoreTest, SavingRemovesWhatAKilledSaveLeftAndFollowsLinks) {
    namespace fs = std::filesystem;
    fs::create_directories(m_dir.file("real"));
    const std::string real = m_dir.file("real/settings.ini");
    aecWriteFile(real, "[Global\\Language]\nCurrentLanguage=Deutsch\n");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A relative target is resolved from the link's own directory, so it leads to the file in
    // "real".
    fs::create_symlink("real/settings.ini", m_path);
    // The child exits at once and only supplies the process id of a process that has ended.
    pid_t ended = fork();
    ASSERT_GE(ended, 0);
    // _exit keeps the child from running the exit handlers and flushing the buffers it copied from
    // the test process.
    if (ended == 0) _exit(0);
    // Waiting also reaps the child; until then its id would still belong to a zombie process.
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const std::string left = m_dir.file("real/.settings.ini.rixsave-" + std::to_string(ended) + "-abcdef");
    // Carries the id of this running process, so the save must take it for one in progress and
    // leave it.
    const std::string alive = m_dir.file("real/.settings.ini.rixsave-" + std::to_string(getpid()) + "-abcdef");
    aecWriteFile(left, "[Global\\Lang");
    aecWriteFile(alive, "a save of this process, still going");
    reread();

    ASSERT_TRUE(AecSettingsStore::global()->setString("Language", "CurrentLanguage", "English"));
    EXPECT_TRUE(fs::is_symlink(m_path));
    EXPECT_EQ(aecReadFile(real), "[Global\\Language]\nCurrentLanguage=English\n");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(m_dir.file("real"))) files.push_back(entry.path().filename());
    // Directory order is unspecified; sorted, the name with the leading dot comes first.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{fs::path(alive).filename(), "settings.ini"}));
}

TEST_F(AecSettingsStoreTest, AFailedSaveIsReportedOnceAndKeepsTheValue) {
    // A plain file where a directory is needed makes the save fail even for root, which denied
    // permissions would not.
    aecWriteFile(m_dir.file("plain"), "a file, not a directory");
    use(m_dir.file("plain/settings.ini"));
    AecSettingsStore* app = AecSettingsStore::application("RixProbix45");
    EXPECT_FALSE(app->setInt("Preferences", "IntegerDisplay", 1));
    EXPECT_FALSE(app->setInt("Preferences", "EntRefDisplay", 2));
    // Both saves failed, but only the first one warned.
    ASSERT_EQ(m_warnings.warnings().size(), 1u);
    EXPECT_NE(m_warnings.warnings()[0].find(m_path), std::string::npos);
    int n = 0;
    EXPECT_TRUE(app->getInt("Preferences", "EntRefDisplay", n));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(aecReadFile(m_dir.file("plain")), "a file, not a directory");
}

TEST_F(AecSettingsStoreTest, TheDefaultFileFollowsXdgConfigHome) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv, which may invalidate the pointer from getenv. Afterwards that pointer
    // only tells whether the variable was set.
    std::string savedValue = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", m_dir.path().c_str(), 1);
    AecSettingsStore::setFilePath(nullptr);
    EXPECT_EQ(std::string(AecSettingsStore::filePath()),
              (m_dir.path() / "rixprobix/settings.ini").string());
    setenv("XDG_CONFIG_HOME", "relative/dir", 1);  // not absolute: ignored
    // An empty path selects the default file, as null does.
    AecSettingsStore::setFilePath("");
    EXPECT_EQ(std::string(AecSettingsStore::filePath()).find("relative"), std::string::npos);
    // A variable that was set but empty is put back as empty, not removed.
    if (saved) setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    AecSettingsStore::setFilePath(m_path.c_str());
}

}  // namespace
