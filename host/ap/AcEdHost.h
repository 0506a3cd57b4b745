#pragma once
#include <string>

class CWnd;

// What the command line needs of the program it runs in: the expression
// evaluator, the menu bar and the main window. rixhost installs its own;
// without one, expressions and menus are not available.
class AcEdHost {
public:
    virtual ~AcEdHost() = default;
    // Evaluates an expression typed or queued; value is its printed result.
    // Errors are reported by the evaluator itself; false then.
    virtual bool evaluate(const std::string& expression, std::string& value) = 0;
    // Expression-defined commands (C:NAME functions).
    virtual bool hasExpressionCommand(const std::string& name) = 0;
    virtual void runExpressionCommand(const std::string& name) = 0;
    virtual bool isMenuGroupLoaded(const std::string& groupName) = 0;
    // The main window; null without a window.
    virtual CWnd* mainFrame() = 0;
    // A file dialog: RTNORM with the chosen name, RTCAN when cancelled, or
    // RTERROR when there is no dialog to show (the command line asks then).
    virtual int fileDialog(const char* title, const char* defaultName, const char* extensions, int flags,
                           std::string& result);
};

// The installed host services; null when none is installed.
AcEdHost* acedHost();
void acedSetHost(AcEdHost* host);
