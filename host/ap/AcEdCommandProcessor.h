#pragma once
#include <functional>
#include <string>
#include <vector>

// Runs commands: the command prompt loop, the lookup of typed names among
// the applications' commands, the host's own commands, expression commands
// and variable names, and everything a host does around a command: editor
// notifications, the document lock, the undo group and the pick-first set.
class AcEdCommandProcessor {
public:
    static AcEdCommandProcessor& instance();

    // One of the host's own commands (global name). Commands flagged
    // ACRX_CMD::kSession run without a document lock; needsDocument refuses
    // the command while no drawing is open.
    void addHostCommand(const std::string& name, int flags, std::function<void()> handler,
                        bool needsDocument = true);
    bool isHostCommand(const std::string& name) const;
    std::vector<std::string> hostCommandNames() const;
    // Runs for a typed name that is no command but a variable (the variable's
    // name is passed); the host's SETVAR.
    void setVariableHandler(std::function<void(const std::string&)> handler);
    // Aliases: for a typed name that is no command, the command it stands
    // for ("" for none). Tried before expression commands and variables.
    void setAliasResolver(std::function<std::string(const std::string&)> resolver) {
        m_aliasResolver = std::move(resolver);
    }

    // Reads and runs commands until the input ends or QUIT. Before each
    // command prompt the queued expressions run.
    void run();
    // Runs one command as typed: "_" and "." prefixes are accepted ("."
    // prefers the host's own command over an application's); an empty name
    // repeats the last command. False when the name is unknown.
    bool executeCommand(const std::string& typed);

    // Expressions run when the host is idle again, in the order queued, each
    // with the application that queued it as the running one.
    void queueExpression(const std::string& expression);
    void runQueuedExpressions();
    std::size_t queuedExpressionCount() const { return m_queue.size(); }

    bool isCommandActive() const { return !m_active.empty(); }
    // The active commands, outermost first, joined by "'" as CMDNAMES gives them.
    std::string activeCommandNames() const;
    const std::string& lastCommand() const { return m_lastCommand; }

    void requestQuit() { m_quit = true; }
    bool quitRequested() const { return m_quit; }
    void resetQuit() { m_quit = false; }

private:
    struct HostCommand {
        std::string name;
        int flags;
        std::function<void()> handler;
        bool needsDocument;
    };
    AcEdCommandProcessor() = default;
    const HostCommand* findHost(const std::string& name) const;
    void runCommand(const std::string& globalName, int flags, bool needsDocument,
                    const std::function<void()>& handler);

    std::vector<HostCommand> m_host;
    struct Queued {
        std::string expression;
        const void* appId;
    };
    std::function<void(const std::string&)> m_variableHandler;
    std::function<std::string(const std::string&)> m_aliasResolver;
    bool m_resolvingAlias = false;
    std::vector<Queued> m_queue;
    std::vector<std::string> m_active;
    std::string m_lastCommand;
    bool m_quit = false;
    bool m_runningQueue = false;
};
