/*
 * Writes text to a replaceable sink and reads answers from a stack of input sources, of which the
 * one pushed last is read first. ask joins the two: it prints the prompt, takes an answer from the
 * top source, drops a source that has ended and goes on with the one below. print keeps track of
 * whether the output stands at the start of a line, and newLine relies on that. A prompt cancelled
 * by the user or by missing input leaves a flag that takeCancelled hands over once.
 */
#include "host/ap/AcEdCommandLine.h"

#include <cstdio>
#include <strings.h>

#include "host/db/resbuf/AcDbResbuf.h"

namespace {
// The answers of a command expression, as typed input.
class AnswerList : public AcEdInputSource {
public:
    explicit AnswerList(std::vector<std::string> answers) : m_answers(std::move(answers)) {}
    Answer next(Mode) override {
        Answer a;
        if (m_index >= m_answers.size()) return a;
        a.kind = Answer::kWord;
        a.text = m_answers[m_index++];
        return a;
    }

private:
    std::vector<std::string> m_answers;
    std::size_t m_index = 0;
};

// "*cancel*" has to be the whole text, in any letter case, while an Escape character counts
// wherever it stands in the text.
bool isCancelText(const std::string& text) {
    return strcasecmp(text.c_str(), "*Cancel*") == 0 || text.find('\x1b') != std::string::npos;
}
}  // namespace

AcEdCommandLine& AcEdCommandLine::instance() {
    // Allocated and not deleted, so the command line can still be used while other static objects
    // are destroyed at exit.
    static AcEdCommandLine* s_line = new AcEdCommandLine();
    return *s_line;
}

AcEdCommandLine::AcEdCommandLine()
    : m_sink([](const std::string& text) {
          std::fwrite(text.data(), 1, text.size(), stdout);
          std::fflush(stdout);
      }) {}

void AcEdCommandLine::setOutput(std::function<void(const std::string&)> sink) {
    // An empty sink falls back to standard output, because calling an empty std::function would
    // throw in print.
    m_sink = sink ? std::move(sink) : [](const std::string& text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    };
}

void AcEdCommandLine::print(const std::string& text) {
    // Empty text has no last character to look at and leaves the line state as it was.
    if (text.empty()) return;
    m_sink(text);
    m_atLineStart = text.back() == '\n';
}

void AcEdCommandLine::printError(const std::string& text) {
    ++m_errors;
    newLine();
    print(text);
}

void AcEdCommandLine::newLine() {
    if (!m_atLineStart) print("\n");
}

void AcEdCommandLine::pushSource(std::unique_ptr<AcEdInputSource> source) {
    if (source) m_sources.push_back(std::move(source));
}

void AcEdCommandLine::pushAnswers(const std::vector<std::string>& answers) {
    if (!answers.empty()) m_sources.push_back(std::make_unique<AnswerList>(answers));
}

void AcEdCommandLine::clearSources() { m_sources.clear(); }

bool AcEdCommandLine::takeCancelled() {
    bool c = m_cancelled;
    // Reading resets the flag, so one cancellation is reported to one caller.
    m_cancelled = false;
    return c;
}

int AcEdCommandLine::ask(const std::string& prompt, AcEdInputSource::Mode mode, std::string& answer,
                         bool* isLisp) {
    answer.clear();
    if (isLisp) *isLisp = false;
    newLine();
    print(prompt);
    for (;;) {
        // At the command prompt with no command active, running out of input is a normal end: no
        // error is counted and no cancel flag is set.
        if (m_sources.empty()) {
            // The log of a finished script ends at the command prompt.
            if (mode == AcEdInputSource::Mode::kCommand && !m_commandActive) return RTCAN;
            print("*Cancel*\n");
            printError("The input ended while a command was waiting for it.\n");
            m_cancelled = true;
            return RTCAN;
        }
        AcEdInputSource* source = m_sources.back().get();
        AcEdInputSource::Answer a = source->next(mode);
        if (a.kind == AcEdInputSource::Answer::kEnd) {
            // Both are read before pop_back, which destroys the source.
            bool script = source->isScript();
            std::string name = source->name();
            m_sources.pop_back();
            // A script that ends inside a command cancels it, so the source below does not answer
            // that command's prompts. After other sources the loop goes on, and the next source
            // answers the prompt already written.
            if (script && m_commandActive) {
                print("*Cancel*\n");
                printError("Script " + name + " ended while a command was waiting for input.\n");
                m_cancelled = true;
                return RTCAN;
            }
            continue;
        }
        if (a.kind == AcEdInputSource::Answer::kLisp && a.incomplete) {
            if (source->echoes()) print(a.text + "\n");
            printError("; error: malformed expression: missing closing parenthesis\n");
            // Inside a command a malformed expression cancels the prompt; at the command prompt
            // the prompt is written again and reading continues.
            if (mode != AcEdInputSource::Mode::kCommand) {
                m_cancelled = true;
                return RTCAN;
            }
            newLine();
            print(prompt);
            continue;
        }
        bool cancel = isCancelText(a.text);
        // Escape is no text to show: "*Cancel*" says what it did.
        if (source->echoes() && !(cancel && a.text.find('\x1b') != std::string::npos)) print(a.text + "\n");
        else m_atLineStart = true;  // the user's Enter ended the line
        if (cancel) {
            print("*Cancel*\n");
            m_cancelled = true;
            return RTCAN;
        }
        answer = a.text;
        if (isLisp) *isLisp = a.kind == AcEdInputSource::Answer::kLisp;
        return RTNORM;
    }
}
