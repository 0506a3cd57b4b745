/*
 * Turns typed names into running commands. run loops at the prompt: it drains the queued
 * expressions, reads an answer, and passes expressions to the evaluator and other text to
 * executeCommand. That function resolves the name in a fixed order (host and registered commands,
 * aliases, expression commands, variables) and hands the match to runCommand, which puts the lock,
 * undo group and notifications around the handler. m_active is the stack of running commands by
 * which runCommand recognises a nested one, and m_lastCommand is what an empty answer repeats.
 */
#include "host/ap/AcEdCommandProcessor.h"

#include <algorithm>
#include <exception>
#include <strings.h>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcApUndoHistory.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcEdHost.h"
#include "host/ap/AcEdSystemVariables.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"
#include "host/ap/AcRxDynamicLinker.h"

namespace {
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A document command refused in the space that is current; the message, or "".
std::string spaceRefusal(int flags) {
    // Without either flag the variable is not looked up. If TILEMODE cannot be read, nothing is
    // refused. With kNoPaperSpace and TILEMODE 0 the Layout message comes back; with TILEMODE 1
    // the same command may run.
    if (!(flags & (ACRX_CMD::kNoTileMode | ACRX_CMD::kNoPaperSpace))) return std::string();
    AcEdSystemVariables::Value tile;
    if (AcEdSystemVariables::instance().get("TILEMODE", tile) != RTNORM) return std::string();
    if ((flags & ACRX_CMD::kNoTileMode) && tile.integer == 1) return "** Command not allowed in Model Tab **\n";
    if ((flags & ACRX_CMD::kNoPaperSpace) && tile.integer == 0) return "** Command not allowed in Layout **\n";
    return std::string();
}
}  // namespace

AcEdCommandProcessor& AcEdCommandProcessor::instance() {
    static AcEdCommandProcessor* s_processor = new AcEdCommandProcessor();
    return *s_processor;
}

void AcEdCommandProcessor::addHostCommand(const std::string& name, int flags, std::function<void()> handler,
                                          bool needsDocument) {
    // Names are stored in upper case and kept unique: adding a name again replaces the earlier
    // entry in its place.
    HostCommand c{upper(name), flags, std::move(handler), needsDocument};
    for (HostCommand& h : m_host)
        if (h.name == c.name) {
            h = std::move(c);
            return;
        }
    m_host.push_back(std::move(c));
}

bool AcEdCommandProcessor::isHostCommand(const std::string& name) const { return findHost(name) != nullptr; }

std::vector<std::string> AcEdCommandProcessor::hostCommandNames() const {
    std::vector<std::string> names;
    for (const HostCommand& h : m_host) names.push_back(h.name);
    std::sort(names.begin(), names.end());
    return names;
}

void AcEdCommandProcessor::setVariableHandler(std::function<void(const std::string&)> handler) {
    m_variableHandler = std::move(handler);
}

const AcEdCommandProcessor::HostCommand* AcEdCommandProcessor::findHost(const std::string& name) const {
    for (const HostCommand& h : m_host)
        if (strcasecmp(h.name.c_str(), name.c_str()) == 0) return &h;
    return nullptr;
}

std::string AcEdCommandProcessor::activeCommandNames() const {
    std::string names;
    // With LINE running and ZOOM started inside it, the result is "LINE'ZOOM".
    for (const std::string& n : m_active) {
        if (!names.empty()) names += "'";
        names += n;
    }
    return names;
}

void AcEdCommandProcessor::queueExpression(const std::string& expression) {
    // The application is noted now, because another one may be current by the time the queue runs.
    m_queue.push_back({expression, acrxDynamicLinker()->currentAppId()});
}

void AcEdCommandProcessor::runQueuedExpressions() {
    // A call made while an expression is running returns at once. What was queued meanwhile is
    // picked up by the outer loop, which tests the queue again on each round.
    if (m_runningQueue) return;
    m_runningQueue = true;
    // What the queue runs is the applications' doing, not the user's: Enter
    // afterwards repeats the user's last command, not theirs.
    std::string lastCommand = m_lastCommand;
    while (!m_queue.empty() && !m_quit) {
        // Copied and removed before it is evaluated, since the expression may queue more and so
        // move the vector's elements.
        Queued queued = m_queue.front();
        m_queue.erase(m_queue.begin());
        const std::string& expr = queued.expression;
        AcEdHost* host = acedHost();
        if (!host) {
            AcEdCommandLine::instance().printError("; error: no expression evaluator\n");
            continue;
        }
        std::string value;
        // The application that queued the expression is the one running it
        // (a menu it loads is its own).
        acrxDynamicLinker()->pushCurrentApp(queued.appId);
        host->evaluate(expr, value);
        acrxDynamicLinker()->popCurrentApp();
    }
    m_lastCommand = lastCommand;
    m_runningQueue = false;
}

void AcEdCommandProcessor::run() {
    AcEdCommandLine& line = AcEdCommandLine::instance();
    while (!m_quit) {
        runQueuedExpressions();
        // A queued expression may have asked to quit, in which case no further prompt is written.
        if (m_quit) break;
        std::string answer;
        bool lisp = false;
        if (line.inputEnded()) break;
        int status = line.ask("Command: ", AcEdInputSource::Mode::kCommand, answer, &lisp);
        // A cancellation at the command prompt belongs to no command, so its flag is dropped here.
        line.takeCancelled();
        if (status != RTNORM) {
            // RTCAN with sources left, as after Escape, leads to a new prompt; with none left the
            // loop ends.
            if (line.inputEnded()) break;
            continue;
        }
        // "!x" evaluates "x"; a lone "!" is treated as a command name.
        if (!lisp && answer.size() > 1 && answer[0] == '!') {
            // !name shows a variable of the evaluator.
            lisp = true;
            answer = answer.substr(1);
        }
        if (lisp) {
            if (AcEdHost* host = acedHost()) {
                std::string value;
                if (host->evaluate(answer, value)) line.print(value + "\n");
            } else {
                line.printError("; error: no expression evaluator\n");
            }
            continue;
        }
        executeCommand(answer);
    }
}

bool AcEdCommandProcessor::executeCommand(const std::string& typed) {
    AcEdCommandLine& line = AcEdCommandLine::instance();
    std::string name = typed;
    if (name.empty()) {
        if (m_lastCommand.empty()) return true;
        // The name is repeated as it was typed, prefixes included.
        name = m_lastCommand;
    }
    bool preferHost = false;
    std::size_t start = 0;
    // Prefix characters may come in any number and order: "'_.zoom" gives start 3, preferHost true
    // and the bare name "ZOOM".
    while (start < name.size() && (name[start] == '_' || name[start] == '.' || name[start] == '\'')) {
        if (name[start] == '.') preferHost = true;
        ++start;
    }
    std::string bare = upper(name.substr(start));
    if (bare.empty()) {
        line.printError("Unknown command \"" + name + "\".  Press F1 for help.\n");
        return false;
    }

    const HostCommand* host = findHost(bare);
    const AcEdCommand* registered = acedRegCmds()->lookupCmd(bare.c_str());
    // An application's command wins over a host command of the same name unless "." was typed.
    // With "." but no such host command, the registered one still runs.
    if (host && (preferHost || !registered)) {
        HostCommand copy = *host;  // the table may change while the command runs
        m_lastCommand = name;
        runCommand(copy.name, copy.flags, copy.needsDocument, copy.handler);
        return true;
    }
    if (registered) {
        // The handler, application, flags and name are all copied out before the run, because the
        // command may be removed from the table while it is running.
        std::function<void()> inner = registered->handler;
        void* appId = registered->appId;
        // While a module's command runs, that module is the running application.
        std::function<void()> handler = [inner, appId] {
            acrxDynamicLinker()->pushCurrentApp(appId);
            // The destructor restores the previous application even when the handler throws; the
            // exception is caught further out, in runCommand.
            struct Pop {
                ~Pop() { acrxDynamicLinker()->popCurrentApp(); }
            } pop;
            inner();
        };
        int flags = registered->flags;
        std::string global = upper(registered->globalName);
        m_lastCommand = name;
        runCommand(global, flags, !(flags & ACRX_CMD::kSession), handler);
        return true;
    }
    // The flag keeps an alias from resolving to another alias: the nested call skips the resolver,
    // so aliases that point at each other cannot recurse without end.
    if (m_aliasResolver && !m_resolvingAlias) {
        std::string command = m_aliasResolver(bare);
        if (!command.empty()) {
            m_resolvingAlias = true;
            struct Done {
                bool& flag;
                ~Done() { flag = false; }
            } done{m_resolvingAlias};
            // The typed prefix is carried over: if "L" stands for "LINE", then "_.l" runs
            // "_.LINE".
            std::string prefix = name.substr(0, start);
            bool known = executeCommand(prefix + command);
            // Set after the nested call, which stored the resolved command, so that Enter repeats
            // the alias as typed.
            m_lastCommand = name;
            return known;
        }
    }
    AcEdHost* services = acedHost();
    if (services && services->hasExpressionCommand(bare)) {
        m_lastCommand = name;
        runCommand(bare, ACRX_CMD::kModal, false, [services, bare] { services->runExpressionCommand(bare); });
        return true;
    }
    if (m_variableHandler && AcEdSystemVariables::instance().exists(bare)) {
        m_lastCommand = name;
        // A copy is captured, so replacing the handler during the run does not destroy the one
        // being executed. Reactors and activeCommandNames see SETVAR, not the variable's name.
        std::function<void(const std::string&)> handler = m_variableHandler;
        runCommand("SETVAR", ACRX_CMD::kTransparent, false, [handler, bare] { handler(bare); });
        return true;
    }
    acedEditor->send([&](AcEditorReactor* r) { r->unknownCommand(bare.c_str(), nullptr); });
    line.printError("Unknown command \"" + bare + "\".  Press F1 for help.\n");
    return false;
}

// The two refusals at the top come before commandWillStart, so reactors hear nothing of them. Once
// commandWillStart has been sent, one of commandFailed, commandCancelled or commandEnded follows,
// also when the lock is denied.
void AcEdCommandProcessor::runCommand(const std::string& globalName, int flags, bool needsDocument,
                                      const std::function<void()>& handler) {
    AcEdCommandLine& line = AcEdCommandLine::instance();
    AcApDocManager* docs = acDocManagerPtr();
    AcApDocument* doc = docs->curDocument();
    bool session = (flags & ACRX_CMD::kSession) != 0;
    if (needsDocument && !doc) {
        line.printError("No drawing is open.\n");
        return;
    }
    if (doc) {
        std::string refusal = spaceRefusal(flags);
        if (!refusal.empty()) {
            line.printError(refusal);
            return;
        }
    }
    const char* cmd = globalName.c_str();
    acedEditor->send([&](AcEditorReactor* r) { r->commandWillStart(cmd); });

    // Kept so that a command started inside another gives the outer one its context back.
    void* previousContext = docs->currentContext();
    bool locked = false;
    // Session commands neither switch to the document's context nor lock it, even when a document
    // is open.
    if (doc && !session) {
        docs->setCurrentContext(doc->contextPtr());
        AcAp::DocLockMode mode = (flags & ACRX_CMD::kDocReadLock) ? AcAp::kRead : AcAp::kWrite;
        if (docs->lockDocument(doc, mode, cmd, cmd) != Acad::eOk) {
            docs->setCurrentContext(previousContext);
            line.printError("*Command rejected: the drawing is locked*\n");
            acedEditor->send([&](AcEditorReactor* r) { r->commandFailed(cmd); });
            return;
        }
        locked = true;
    }
    AcApUndoHistory* undo = doc ? &doc->undoHistory() : nullptr;
    // Worked out before this command is pushed onto m_active. A nested command records into the
    // outer command's undo group and leaves the pick-first set alone.
    bool nested = !m_active.empty();
    if (undo && !nested) undo->beginGroup(globalName);
    // A command that does not use the pick-first set starts with it emptied, so it cannot act on
    // an earlier selection.
    if (doc && !(flags & ACRX_CMD::kUsePickSet) && !nested) doc->setPickfirstSet(AcDbObjectIdArray());

    m_active.push_back(globalName);
    line.setCommandActive(true);
    // Drops a cancellation left from before, so that the one read after the handler arose during
    // it.
    line.takeCancelled();
    bool failed = false;
    // Exceptions stop here, because the steps below must still run: taking the name off m_active,
    // closing the undo group and releasing the lock.
    try {
        handler();
    } catch (const std::exception& e) {
        failed = true;
        line.newLine();
        line.printError(std::string("; error: ") + e.what() + "\n");
    } catch (...) {
        failed = true;
        line.newLine();
        line.printError("; error: the command failed\n");
    }
    bool cancelled = line.takeCancelled();
    m_active.pop_back();
    // When a nested command ends, the outer one is still active and a script's end must still
    // cancel it.
    line.setCommandActive(!m_active.empty());

    // The handler may have closed the document. The undo history is reached through it, so the
    // pointers are used below only if it is still open.
    bool docOpen = doc && docs->isOpen(doc);
    if (undo && docOpen && !nested) undo->endGroup();
    // With kUsePickSet alone the set is emptied after the command; with kUsePickSet and kRedraw (2
    // | 4 = 6) it survives.
    if (docOpen && (flags & ACRX_CMD::kUsePickSet) && !(flags & ACRX_CMD::kRedraw) && !nested)
        doc->setPickfirstSet(AcDbObjectIdArray());

    // A failure takes precedence over a cancellation. The notice goes out before the unlock, so
    // reactors run while the command's lock is still held.
    if (failed) acedEditor->send([&](AcEditorReactor* r) { r->commandFailed(cmd); });
    else if (cancelled) acedEditor->send([&](AcEditorReactor* r) { r->commandCancelled(cmd); });
    else acedEditor->send([&](AcEditorReactor* r) { r->commandEnded(cmd); });

    if (locked && docOpen) docs->unlockDocument(doc);
    docs->setCurrentContext(previousContext);
}
