#pragma once
#include "host/aec/AecRmCString.h"

// The base of the framework's command-line prompts: a message, one run with
// go(), and the status it ended with.
class AecUiPrBase {
public:
    enum Status {
        kError = -1,   // nothing could be asked (no command line, bad arguments)
        kCancel = 0,   // the user cancelled
        kNone = 1,     // empty input where the prompt allows it
        kOk = 3,       // a value (or keyword) was entered
    };

    explicit AecUiPrBase(const char* message) : m_message(message) {}
    virtual ~AecUiPrBase();
    AecUiPrBase(const AecUiPrBase&) = delete;
    AecUiPrBase& operator=(const AecUiPrBase&) = delete;

    // Asks once and returns the status, which status() keeps.
    virtual Status go() = 0;
    Status status() const { return m_status; }
    const char* message() const { return m_message.GetString(); }

protected:
    // The host's result code as a prompt status.
    static Status fromHost(int code);
    Status finish(Status status) { return m_status = status; }

private:
    AecRmCString m_message;
    Status m_status = kError;
};
