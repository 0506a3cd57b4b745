#include "host/app/automation/HostWindowCommand.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <string>
#include <vector>

#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcEdPrompts.h"
#include "host/app/automation/HostWindowDump.h"
#include "host/app/automation/HostWindowList.h"
#include "host/app/automation/HostWindowMenu.h"
#include "host/app/automation/HostWindowTree.h"
#include "host/mfc/windows/CWnd.h"
#include "host/win32/WindowMessages.h"

namespace {

void print(const std::string& text) { AcEdCommandLine::instance().print(text); }

// A wrong answer: said in one line, and counted for the exit status of a
// batch run.
void fail(const std::string& reason) { AcEdCommandLine::instance().printError(reason + "\n"); }

// What the windows were told meanwhile reaches them first, as it would
// before a user looks or clicks; typed input waits.
void catchUp() {
    if (!QCoreApplication::instance()) return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The answer without the blanks around it.
std::string trimmed(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return std::string();
    return text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

// Tries the answer as typed, then without the blanks around it (a failed
// try changes nothing); the error is the last try's.
template <typename Try>
bool asTypedOrTrimmed(const std::string& answer, std::string& error, Try attempt) {
    if (attempt(answer, error)) return true;
    std::string bare = trimmed(answer);
    return bare != answer && attempt(bare, error);
}

// A text answer with blanks; false when cancelled.
bool askText(const std::string& prompt, std::string& answer) {
    return AcEdCommandLine::instance().ask(prompt, AcEdInputSource::Mode::kText, answer) == RTNORM;
}

HWND askWindow() {
    std::vector<HWND> windows = HostWindowList::windows();
    if (windows.empty()) {
        fail("No module window is open.");
        return nullptr;
    }
    std::string prompt = "Enter window title";
    if (windows.size() == 1) prompt += " <" + HostWindowList::printable(HostWindowList::title(windows[0]), 200) + ">";
    std::string answer;
    if (!askText(prompt + ": ", answer)) return nullptr;
    std::string error;
    HWND window = nullptr;
    asTypedOrTrimmed(answer, error, [&window](const std::string& a, std::string& e) {
        window = HostWindowList::find(a, e);
        return window != nullptr;
    });
    if (!window) fail(error);
    return window;
}

void listWindows() {
    std::vector<HWND> windows = HostWindowList::windows();
    if (windows.empty()) {
        print("No module window is open.\n");
        return;
    }
    for (HWND h : windows)
        print(HostWindowList::printable(HostWindowList::title(h)) + "\t" + HostWindowList::className(h) + "\n");
}

void closeWindow(HWND window) {
    std::string title = HostWindowList::printable(HostWindowList::title(window), 200);
    ::SendMessage(window, WM_CLOSE, 0, 0);
    if (IsWindow(window)) print("Window \"" + title + "\" stayed open.\n");
}

}  // namespace

void HostWindowCommand::run() {
    acedInitGet(0, "List Dump Menu Select Close");
    char keyword[16] = "";
    int status = acedGetKword("Enter an option [List/Dump/Menu/Select/Close] <List>: ", keyword, sizeof keyword);
    if (status != RTNORM && status != RTNONE) return;
    std::string option = status == RTNONE ? "List" : keyword;
    catchUp();
    if (option == "List") {
        listWindows();
        return;
    }
    HWND window = askWindow();
    if (!window) return;
    std::string answer, error;
    if (option == "Dump") {
        catchUp();
        if (IsWindow(window)) print(HostWindowDump::dump(window));
    } else if (option == "Menu") {
        if (!askText("Enter menu item path or command id: ", answer)) return;
        catchUp();
        if (!IsWindow(window)) fail("The window went away.");
        else if (!asTypedOrTrimmed(answer, error, [window](const std::string& a, std::string& e) {
                     return HostWindowMenu::run(window, a, e);
                 }))
            fail(error);
    } else if (option == "Select") {
        if (!askText("Enter node path: ", answer)) return;
        catchUp();
        if (!IsWindow(window)) fail("The window went away.");
        else if (!asTypedOrTrimmed(answer, error, [window](const std::string& a, std::string& e) {
                     return HostWindowTree::select(window, a, e);
                 }))
            fail(error);
    } else if (option == "Close") {
        closeWindow(window);
    }
}

void HostWindowCommand::registerCommands() {
    // Like a click at the command prompt: no document lock held and the
    // pick-first set left as it is.
    AcEdCommandProcessor::instance().addHostCommand("-WINDOW", ACRX_CMD::kModal | ACRX_CMD::kSession | ACRX_CMD::kUsePickSet,
                                                    run, false);
}
