#pragma once
#include "host/app/lisp/LispHost.h"

class MenuBar;

// The expression evaluator's view of rixhost: command expressions run on
// the command line, menucmd acts on the menu bar, variables are the host's
// and the drawing's, and every evaluation is told to the editor reactors.
class HostLispHost : public LispHost {
public:
    explicit HostLispHost(MenuBar& menuBar) : m_menuBar(menuBar) {}

    bool runCommand(const std::vector<std::string>& tokens) override;
    void print(const std::string& text) override;
    void printError(const std::string& text) override;
    std::optional<std::string> menucmd(const std::string& text) override;
    LispHostValue getVar(const std::string& name) override;
    bool setVar(const std::string& name, const LispHostValue& value) override;
    void lispWillStart(const std::string& firstLine) override;
    void lispEnded() override;
    void lispCancelled() override;

    bool entityData(std::uint32_t id, bool withXdata, std::vector<LispHostPair>& data) override;
    std::uint32_t lastEntity() override;
    std::uint32_t nextEntity(std::uint32_t after) override;
    std::uint32_t entityOfHandle(const std::string& handle) override;
    bool pickEntity(const std::string& prompt, std::uint32_t& id, double point[3]) override;
    bool selectObjects(const std::string& mode, std::vector<std::uint32_t>& ids) override;

private:
    MenuBar& m_menuBar;
};
