/*
 * Runs the module inside the test process against a recording host. SetUp redirects settings,
 * output and host services before it attaches the module; load() and unload() then send the
 * messages a real host would send. Tests queue answers, let the module act, and read what m_host
 * and m_output collected. Settings, command line, host and system variables are shared by the
 * process, so TearDown has to undo the redirections before the fixture's members are destroyed.
 */
#include "tests/shell/ShellInProcess.h"

#include <strings.h>

#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdSystemVariables.h"
#include "host/aec/AecSettingsStore.h"
#include "shell/DwgProbixApp.h"
#include "shell/DwgProbixModule.h"

namespace {
int s_appId;  // what the host's loader would hand the entry point
}

// Reports success with an empty value, so the module carries on as if the expression had run.
bool ShellTestHost::evaluate(const std::string& expression, std::string& value) {
    expressions.push_back(expression);
    value.clear();
    return true;
}

bool ShellTestHost::isMenuGroupLoaded(const std::string& groupName) {
    for (const std::string& g : loadedGroups)
        if (strcasecmp(g.c_str(), groupName.c_str()) == 0) return true;
    return false;
}

int ShellTestHost::fileDialog(const char* title, const char* defaultName, const char* extensions,
                              int flags, std::string& result) {
    dialogs.push_back(
        {title ? title : "", defaultName ? defaultName : "", extensions ? extensions : "", flags});
    // The answer is filled in whatever the status is, so a cancelled dialog also carries text that
    // the module has to ignore.
    result = dialogAnswer;
    return dialogStatus;
}

void ShellInProcessTest::SetUp() {
    AecSettingsStore::setFilePath(m_dir.file("settings.ini").c_str());
    AcEdCommandLine::instance().clearSources();
    AcEdCommandLine::instance().setOutput([this](const std::string& text) { m_output += text; });
    acedSetHost(&m_host);
    AcEdSystemVariables::instance().defineInteger("FILEDIA", 1, false, 0, 1);
    // Set explicitly as well as defined, so a test that switched dialogs off doesn't affect the
    // next one.
    setFileDia(1);
    dwgProbixAttach(nullptr);
}

void ShellInProcessTest::TearDown() {
    // Unloading comes before detaching because it goes through the application object. Tests that
    // didn't load, or unloaded themselves, skip it.
    if (theApp() && theApp()->isLoaded()) unload();
    dwgProbixDetach();
    // Nothing the module queued may reach the next test.
    runQueuedExpressions();
    acedSetHost(nullptr);
    AcEdCommandLine::instance().clearSources();
    // The output function from SetUp captures this fixture and has to be replaced before the
    // fixture is gone.
    AcEdCommandLine::instance().setOutput(
        [](const std::string& text) { std::fputs(text.c_str(), stdout); });
    AecSettingsStore::setFilePath(nullptr);
}

bool ShellInProcessTest::load() {
    return theApp()->entryPoint(AcRx::kInitAppMsg, &s_appId) == AcRx::kRetOK;
}

bool ShellInProcessTest::unload() {
    return theApp()->entryPoint(AcRx::kUnloadAppMsg, &s_appId) == AcRx::kRetOK;
}

// Clears the record first, so the result holds the expressions of this run and none from earlier
// ones.
std::vector<std::string> ShellInProcessTest::runQueuedExpressions() {
    m_host.expressions.clear();
    AcEdCommandProcessor::instance().runQueuedExpressions();
    return m_host.expressions;
}

void ShellInProcessTest::answer(const std::vector<std::string>& answers) {
    AcEdCommandLine::instance().pushAnswers(answers);
}

void ShellInProcessTest::setFileDia(int value) {
    AcEdSystemVariables::Value v;
    v.type = RTSHORT;
    v.integer = value;
    AcEdSystemVariables::instance().set("FILEDIA", v);
}
