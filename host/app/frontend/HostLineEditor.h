#pragma once
#include <string>
#include <vector>

// Editing of one input line as a terminal's user expects it: typing and
// Backspace, Delete, Left and Right, Home and End (also Ctrl+A, Ctrl+E),
// Ctrl+U and Ctrl+K, Up and Down through the lines entered before. Escape
// or Ctrl+C gives the cancel answer, Ctrl+D on an empty line the end of
// input. It works on the terminal's bytes and tells what to draw; the
// terminal itself is HostTerminalInput's.
class HostLineEditor {
public:
    enum class Result { kEditing, kDone, kCancel, kEnd };

    // A new line to edit.
    void start();
    // One key: a byte, or a whole escape sequence ("\x1b[A").
    Result key(const std::string& bytes);
    const std::string& text() const { return m_text; }
    std::size_t cursor() const { return m_cursor; }
    // The lines entered, oldest first (each once in a row).
    const std::vector<std::string>& history() const { return m_history; }

private:
    void recall(int step);

    std::string m_text;
    std::size_t m_cursor = 0;
    std::vector<std::string> m_history;
    std::size_t m_recall = 0;  // m_history.size() when not walking it
    std::string m_unfinished;  // the line being typed, kept while walking
};
