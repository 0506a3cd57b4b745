#pragma once
// The module's application object made and loaded inside the test process,
// with host services that record what the module asks of the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ap/AcEdHost.h"
#include "tests/shell/ShellTestSupport.h"

// Host services: expressions are recorded, not evaluated; the file dialog
// answers what the test sets.
class ShellTestHost : public AcEdHost {
public:
    bool evaluate(const std::string& expression, std::string& value) override;
    bool hasExpressionCommand(const std::string&) override { return false; }
    void runExpressionCommand(const std::string&) override {}
    bool isMenuGroupLoaded(const std::string& groupName) override;
    CWnd* mainFrame() override { return nullptr; }
    int fileDialog(const char* title, const char* defaultName, const char* extensions, int flags,
                   std::string& result) override;

    std::vector<std::string> expressions;
    std::vector<std::string> loadedGroups;
    struct DialogCall {
        std::string title, defaultName, extensions;
        int flags;
    };
    std::vector<DialogCall> dialogs;
    int dialogStatus = -5002;  // RTCAN
    std::string dialogAnswer;
};

// Settings in a scratch file, command-line output collected, the test host
// installed, FILEDIA defined; the application object made as the library's
// opening makes it. The module's directory is the test program's, beside the
// resource modules.
class ShellInProcessTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The load and unload messages, as the host's loader sends them.
    bool load();
    bool unload();
    // The queued expressions, run through the test host.
    std::vector<std::string> runQueuedExpressions();
    void answer(const std::vector<std::string>& answers);
    void setFileDia(int value);

    ShellTestDir m_dir;
    ShellTestHost m_host;
    std::string m_output;
};
