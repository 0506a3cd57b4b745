#pragma once
#include <functional>
#include <string>

#include "host/app/script/ScriptReaderInput.h"

// The command line of the main window as an input source: what is typed
// (or sent by a menu or a click in the drawing) is read by the script
// rules. When nothing is left, the source waits for more: the window runs
// its events meanwhile.
class HostWindowInput : public ScriptReaderInput {
public:
    // Called to wait for input; false when none will come any more (the
    // window closes, or a screenshot run is done).
    using Wait = std::function<bool(Mode mode)>;
    explicit HostWindowInput(Wait wait) : ScriptReaderInput(false), m_wait(std::move(wait)) {}

    // Text as typed; "\n" is Enter.
    void feed(const std::string& text) { reader().feed(text); }
    bool isWaiting() const { return m_waiting; }
    Mode waitingMode() const { return m_mode; }

    std::string name() const override { return "the command line"; }

protected:
    // Waits; what was typed meanwhile is read even when the wait says that
    // nothing more will come.
    bool readMore(Mode mode) override;

private:
    Wait m_wait;
    bool m_waiting = false;
    bool m_ended = false;
    Mode m_mode = Mode::kCommand;
};
