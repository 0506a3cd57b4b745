#pragma once
#include "host/app/frontend/HostLineEditor.h"
#include "host/app/script/ScriptReaderInput.h"

// Standard input when it is a terminal: each line is edited with the line
// editor (the keys a shell's line has, history with Up and Down), with the
// terminal in raw mode only while a line is typed; the lines then go by the
// script rules as piped input does. Escape cancels, Ctrl+D ends the input.
class HostTerminalInput : public ScriptReaderInput {
public:
    // `in` is a terminal, as standard output is.
    explicit HostTerminalInput(int in) : ScriptReaderInput(true), m_in(in) {}

    // The user sees what they type.
    bool echoes() const override { return false; }
    std::string name() const override { return "standard input"; }

protected:
    bool readMore(Mode mode) override;

private:
    // One edited line with its "\n"; false at the end of input.
    bool readLine(std::string& line);
    // The next key: one byte, or an escape sequence whole. "" at the end.
    std::string readKey();
    void write(const std::string& bytes);

    int m_in;
    HostLineEditor m_editor;
    bool m_ended = false;
};
