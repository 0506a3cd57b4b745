#include "host/app/session/HostLispHost.h"

#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdSystemVariables.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"
#include "host/app/menu/MenuBar.h"

namespace {
// The tokens of one command expression, read before other input. The host
// takes from it the names of the commands to run; the commands read the
// rest as their answers. When they run out while a command still asks, the
// command reads on from the input below, as after a script line.
class CommandTokens : public AcEdInputSource {
public:
    explicit CommandTokens(const std::vector<std::string>& tokens) : m_tokens(tokens) {}
    Answer next(Mode) override {
        Answer a;
        if (m_index >= m_tokens.size()) return a;
        a.kind = Answer::kWord;
        a.text = m_tokens[m_index++];
        return a;
    }
    bool echoes() const override { return true; }
    bool take(std::string& token) {
        if (m_index >= m_tokens.size()) return false;
        token = m_tokens[m_index++];
        return true;
    }
    bool used() const { return m_index >= m_tokens.size(); }

private:
    std::vector<std::string> m_tokens;
    std::size_t m_index = 0;
};

bool cmdecho() {
    AcEdSystemVariables::Value v;
    return AcEdSystemVariables::instance().get("CMDECHO", v) != RTNORM || v.integer != 0;
}
}  // namespace

bool HostLispHost::runCommand(const std::vector<std::string>& tokens) {
    if (tokens.empty()) return true;  // nothing waits for input between commands
    AcEdCommandLine& line = AcEdCommandLine::instance();
    auto owned = std::make_unique<CommandTokens>(tokens);
    CommandTokens* source = owned.get();
    line.pushSource(std::move(owned));
    bool ok = true;
    std::string name;
    // The tokens stay on the stack while they last; once a command has read
    // past the last one they are gone.
    while (line.hasSource(source) && source->take(name)) {
        if (cmdecho()) {
            line.newLine();
            line.print("Command: " + name + "\n");
        }
        if (!AcEdCommandProcessor::instance().executeCommand(name)) ok = false;
        if (AcEdCommandProcessor::instance().quitRequested()) break;
    }
    if (line.topSource() == source) line.popSource();
    return ok;
}

void HostLispHost::print(const std::string& text) { AcEdCommandLine::instance().print(text); }

void HostLispHost::printError(const std::string& text) { AcEdCommandLine::instance().printError(text); }

std::optional<std::string> HostLispHost::menucmd(const std::string& text) { return m_menuBar.menucmd(text); }

LispHostValue HostLispHost::getVar(const std::string& name) {
    LispHostValue out;
    AcEdSystemVariables::Value v;
    if (AcEdSystemVariables::instance().get(name, v) != RTNORM) return out;
    switch (v.type) {
    case RTSHORT:
    case RTLONG:
        out.kind = LispHostValue::kInteger;
        out.integer = v.integer;
        break;
    case RTREAL:
        out.kind = LispHostValue::kReal;
        out.real = v.real;
        break;
    case RTSTR:
        out.kind = LispHostValue::kString;
        out.text = v.text;
        break;
    case RTPOINT:
    case RT3DPOINT:
        out.kind = LispHostValue::kPoint;
        for (int i = 0; i < 3; ++i) out.point[i] = v.point[i];
        out.point3d = v.type == RT3DPOINT;
        break;
    default: break;
    }
    return out;
}

bool HostLispHost::setVar(const std::string& name, const LispHostValue& value) {
    AcEdSystemVariables::Value v;
    switch (value.kind) {
    case LispHostValue::kInteger:
        v.type = RTLONG;
        v.integer = value.integer;
        break;
    case LispHostValue::kReal:
        v.type = RTREAL;
        v.real = value.real;
        break;
    case LispHostValue::kString:
        v.type = RTSTR;
        v.text = value.text;
        break;
    case LispHostValue::kPoint:
        v.type = value.point3d ? RT3DPOINT : RTPOINT;
        for (int i = 0; i < 3; ++i) v.point[i] = value.point[i];
        break;
    default: return false;
    }
    return AcEdSystemVariables::instance().set(name, v) == RTNORM;
}

void HostLispHost::lispWillStart(const std::string& firstLine) {
    acedEditor->send([&](AcEditorReactor* r) { r->lispWillStart(firstLine.c_str()); });
}

void HostLispHost::lispEnded() {
    acedEditor->send([](AcEditorReactor* r) { r->lispEnded(); });
}

void HostLispHost::lispCancelled() {
    acedEditor->send([](AcEditorReactor* r) { r->lispCancelled(); });
}
