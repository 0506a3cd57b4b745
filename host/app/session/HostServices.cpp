/*
 * Answers the command line's requests by passing them to the evaluator, the menu bar or the front
 * end, with another answer ready where no front end is set.
 */
#include "host/app/session/HostServices.h"

#include "host/app/frontend/HostFrontEnd.h"
#include "host/app/session/HostStandardMenu.h"

HostServices::HostServices() : m_lispHost(m_menuBar), m_evaluator(std::make_unique<LispEvaluator>(m_lispHost)) {
    HostStandardMenu::install(m_menuBar);
}

HostServices::~HostServices() = default;

// value is written even when the evaluation fails, so the caller must go by the returned flag.
bool HostServices::evaluate(const std::string& expression, std::string& value) {
    LispResult result = m_evaluator->evaluate(expression);
    value = result.value;
    return result.ok;
}

bool HostServices::hasExpressionCommand(const std::string& name) { return m_evaluator->hasCommandFunction(name); }

void HostServices::runExpressionCommand(const std::string& name) { m_evaluator->runCommandFunction(name); }

bool HostServices::isMenuGroupLoaded(const std::string& groupName) { return m_menuBar.isGroupLoaded(groupName); }

CWnd* HostServices::mainFrame() { return m_frontEnd ? m_frontEnd->mainFrame() : nullptr; }

// Without a front end the base class answers.
int HostServices::fileDialog(const char* title, const char* defaultName, const char* extensions, int flags,
                             std::string& result) {
    return m_frontEnd ? m_frontEnd->fileDialog(title, defaultName, extensions, flags, result)
                      : AcEdHost::fileDialog(title, defaultName, extensions, flags, result);
}
