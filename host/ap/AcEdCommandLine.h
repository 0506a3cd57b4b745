#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/ap/AcEdInputSource.h"

// The host's command line: text out, answers in. Prompts are written at the
// start of a line; answers from scripts and piped input are written after
// their prompt as a CAD host's log shows them.
class AcEdCommandLine {
public:
    static AcEdCommandLine& instance();

    // Where text goes; standard output unless set.
    void setOutput(std::function<void(const std::string&)> sink);
    void print(const std::string& text);
    // Text that says a command failed (a file not saved, an unknown
    // command, an expression's error): printed, and counted for the exit
    // status of a batch run.
    void printError(const std::string& text);
    int errorCount() const { return m_errors; }
    bool atLineStart() const { return m_atLineStart; }
    // Starts a new line unless at the start of one.
    void newLine();

    void pushSource(std::unique_ptr<AcEdInputSource> source);
    // Answers given by a command expression, read before anything else.
    void pushAnswers(const std::vector<std::string>& answers);
    int sourceCount() const { return static_cast<int>(m_sources.size()); }
    AcEdInputSource* topSource() const { return m_sources.empty() ? nullptr : m_sources.back().get(); }
    bool hasSource(const AcEdInputSource* source) const {
        for (const auto& s : m_sources)
            if (s.get() == source) return true;
        return false;
    }
    void popSource() {
        if (!m_sources.empty()) m_sources.pop_back();
    }
    // All input used up: prompts cancel and the command loop ends.
    bool inputEnded() const { return m_sources.empty(); }
    void clearSources();

    // Writes the prompt and reads one answer. RTNORM, or RTCAN when the user
    // cancelled ("*Cancel*" or Escape), a script ended while a command was
    // waiting, or all input is used up. isLisp tells whether the answer is
    // an expression (only in kCommand mode).
    int ask(const std::string& prompt, AcEdInputSource::Mode mode, std::string& answer, bool* isLisp = nullptr);

    // Whether a command waits for input: the end of a script then cancels it.
    void setCommandActive(bool active) { m_commandActive = active; }
    // Set by every cancelled prompt; the command loop reads and clears it.
    bool takeCancelled();

private:
    AcEdCommandLine();

    std::function<void(const std::string&)> m_sink;
    std::vector<std::unique_ptr<AcEdInputSource>> m_sources;  // the last is read
    bool m_atLineStart = true;
    bool m_commandActive = false;
    bool m_cancelled = false;
    int m_errors = 0;
};
