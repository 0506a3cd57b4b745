/*
 * Connects a test to the command line, the editor and the document manager for as long as a local
 * object lives. ListInput supplies answers, OutputCapture collects what is printed, and
 * EventRecorder writes editor and document notifications into one log. The latter two register in
 * their constructors and undo it in their destructors, so they belong on the stack of the test or
 * its fixture. Both hand out their own address while registered, which is why neither can be
 * copied.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocManagerReactor.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdInputSource.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"

// Answers given as a list, like a script whose answers are already split.
class ListInput : public AcEdInputSource {
public:
    // The script flag changes only what isScript() reports; the answers are delivered in the same
    // way.
    explicit ListInput(std::vector<std::string> answers, bool script = false)
        : m_answers(std::move(answers)), m_script(script) {}
    Answer next(Mode) override {
        Answer a;
        // A default Answer marks the end of the list. The index does not move past the end, so
        // asking again gives the same result.
        if (m_index >= m_answers.size()) return a;
        a.kind = Answer::kWord;
        a.text = m_answers[m_index++];
        return a;
    }
    bool isScript() const override { return m_script; }
    std::string name() const override { return "'test.scr'"; }

private:
    std::vector<std::string> m_answers;
    std::size_t m_index = 0;
    bool m_script;
};

// Records the editor and document notifications it hears, one word each.
class EventRecorder : public AcEditorReactor {
public:
    // A separate reactor for document events that writes into the recorder's own log, so that
    // their order relative to the editor events can be checked.
    class Docs : public AcApDocManagerReactor {
    public:
        // Holds a reference, not a copy: the log must outlive this object.
        explicit Docs(std::vector<std::string>& log) : m_log(log) {}
        void documentCreateStarted(AcApDocument*) override { m_log.push_back("documentCreateStarted"); }
        void documentCreated(AcApDocument*) override { m_log.push_back("documentCreated"); }
        void documentToBeDestroyed(AcApDocument*) override { m_log.push_back("documentToBeDestroyed"); }
        void documentDestroyed(const char*) override { m_log.push_back("documentDestroyed"); }
        void documentCreateCanceled(AcApDocument*) override { m_log.push_back("documentCreateCanceled"); }
        void documentLockModeWillChange(AcApDocument*, AcAp::DocLockMode, AcAp::DocLockMode, AcAp::DocLockMode,
                                        const char* cmd) override {
            // The event name comes first and the command after a blank, so only() can pick entries
            // by event name or by event and command together.
            m_log.push_back(std::string("lockModeWillChange ") + cmd);
            if (vetoNext) {
                // Cleared before the veto so that one request refuses one lock change; a later
                // change goes through unless a test sets the flag again.
                vetoNext = false;
                veto();
            }
        }
        void documentLockModeChangeVetoed(AcApDocument*, const char* cmd) override {
            m_log.push_back(std::string("lockModeChangeVetoed ") + cmd);
        }
        void documentLockModeChanged(AcApDocument*, AcAp::DocLockMode, AcAp::DocLockMode,
                                     AcAp::DocLockMode current, const char* cmd) override {
            // The entry ends with the new lock mode as a number, the enumerator's value.
            m_log.push_back(std::string("lockModeChanged ") + cmd + " " + std::to_string(current));
        }
        void documentBecameCurrent(AcApDocument*) override { m_log.push_back("documentBecameCurrent"); }
        void documentToBeActivated(AcApDocument*) override { m_log.push_back("documentToBeActivated"); }
        void documentToBeDeactivated(AcApDocument*) override { m_log.push_back("documentToBeDeactivated"); }
        void documentActivationModified(bool on) override {
            m_log.push_back(std::string("documentActivationModified ") + (on ? "1" : "0"));
        }
        void documentActivated(AcApDocument*) override { m_log.push_back("documentActivated"); }
        bool vetoNext = false;

    private:
        std::vector<std::string>& m_log;
    };

    EventRecorder() : docs(log) {
        acedEditor->addReactor(this);
        acDocManagerPtr()->addReactor(&docs);
    }
    // Runs before the members are destroyed, so both reactors are unregistered while docs and log
    // still exist. Without it the editor and the document manager would keep pointers to dead
    // objects.
    ~EventRecorder() override {
        acedEditor->removeReactor(this);
        acDocManagerPtr()->removeReactor(&docs);
    }
    // A copy's Docs would still write into the original's log, and the copy itself would never
    // have been registered.
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    void commandWillStart(const char* c) override { log.push_back(std::string("commandWillStart ") + c); }
    void commandEnded(const char* c) override { log.push_back(std::string("commandEnded ") + c); }
    void commandCancelled(const char* c) override { log.push_back(std::string("commandCancelled ") + c); }
    void commandFailed(const char* c) override { log.push_back(std::string("commandFailed ") + c); }
    void unknownCommand(const char* c, AcDbVoidPtrArray*) override { log.push_back(std::string("unknownCommand ") + c); }
    void sysVarWillChange(const char* n) override { log.push_back(std::string("sysVarWillChange ") + n); }
    void sysVarChanged(const char* n, bool ok) override {
        // The trailing 1 or 0 tells whether the change took effect, so a test can tell a refused
        // change from a successful one.
        log.push_back(std::string("sysVarChanged ") + n + (ok ? " 1" : " 0"));
    }
    void pickfirstModified() override { log.push_back("pickfirstModified"); }
    void beginDwgOpen(char*) override { log.push_back("beginDwgOpen"); }
    void endDwgOpen(const char*) override { log.push_back("endDwgOpen"); }
    void dwgFileOpened(AcDbDatabase*, char*) override { log.push_back("dwgFileOpened"); }
    void databaseConstructed(AcDbDatabase*) override { log.push_back("databaseConstructed"); }
    void databaseToBeDestroyed(AcDbDatabase*) override { log.push_back("databaseToBeDestroyed"); }
    void initialDwgFileOpenComplete(AcDbDatabase*) override { log.push_back("initialDwgFileOpenComplete"); }
    void objectsLazyLoaded(const AcDbObjectIdArray&) override { log.push_back("objectsLazyLoaded"); }
    void beginClose(AcDbDatabase*) override { log.push_back("beginClose"); }

    // The entries that start with one of the prefixes, in order.
    std::vector<std::string> only(const std::vector<std::string>& prefixes) const {
        std::vector<std::string> out;
        // rfind with position 0 is a plain prefix test: "sysVar" picks both "sysVarWillChange
        // FILEDIA" and "sysVarChanged FILEDIA 1". The break keeps an entry that fits two prefixes
        // from being added twice. An empty prefix list gives an empty result.
        for (const std::string& e : log)
            for (const std::string& p : prefixes)
                if (e.rfind(p, 0) == 0) {
                    out.push_back(e);
                    break;
                }
        return out;
    }

    // Declared before docs on purpose: members are built in this order and destroyed in reverse,
    // so the log exists for as long as docs refers to it.
    std::vector<std::string> log;
    Docs docs;
};

// Captures the command line's output for a test; restores standard output after.
class OutputCapture {
public:
    OutputCapture() {
        // The callback holds this object's address and appends, so text gathers the output of the
        // whole test, not just of the last prompt.
        AcEdCommandLine::instance().setOutput([this](const std::string& t) { text += t; });
    }
    ~OutputCapture() {
        // The callback must go before text is destroyed, or the next output would write into a
        // dead string. Leftover sources are dropped as well, so unread answers do not reach the
        // following test.
        AcEdCommandLine::instance().setOutput(nullptr);
        AcEdCommandLine::instance().clearSources();
    }
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;
    std::string text;
};
