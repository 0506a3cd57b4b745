/*
 * Ties an evaluator to the menu bar it acts on and owns both, while the front end is set from
 * outside and may be absent.
 */
#pragma once
#include <memory>
#include <string>

#include "host/ap/AcEdHost.h"
#include "host/app/session/HostLispHost.h"
#include "host/app/lisp/LispEvaluator.h"
#include "host/app/menu/MenuBar.h"

class HostFrontEnd;

// What rixhost offers the command line: its expression evaluator, its menu
// bar and its front end's window.
class HostServices : public AcEdHost {
public:
    HostServices();
    ~HostServices() override;

    bool evaluate(const std::string& expression, std::string& value) override;
    bool hasExpressionCommand(const std::string& name) override;
    void runExpressionCommand(const std::string& name) override;
    bool isMenuGroupLoaded(const std::string& groupName) override;
    CWnd* mainFrame() override;
    int fileDialog(const char* title, const char* defaultName, const char* extensions, int flags,
                   std::string& result) override;

    // The front end is not owned here; null takes it away again.
    void setFrontEnd(HostFrontEnd* frontEnd) { m_frontEnd = frontEnd; }
    MenuBar& menuBar() { return m_menuBar; }
    LispEvaluator& evaluator() { return *m_evaluator; }

private:
    // The order matters: m_lispHost keeps a reference to m_menuBar and m_evaluator is built on
    // m_lispHost, so what is used must be made first and destroyed last.
    MenuBar m_menuBar;
    HostLispHost m_lispHost;
    std::unique_ptr<LispEvaluator> m_evaluator;
    HostFrontEnd* m_frontEnd = nullptr;
};
