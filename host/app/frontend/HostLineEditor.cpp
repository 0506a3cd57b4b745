/*
 * Holds one input line as text and a cursor, and changes it one key at a time. start must come
 * before each new line; key then answers kEditing until a key finishes, cancels or ends the input.
 * The history outlives start, so recall can bring back earlier lines.
 */
#include "host/app/frontend/HostLineEditor.h"

void HostLineEditor::start() {
    m_text.clear();
    m_cursor = 0;
    m_recall = m_history.size();
    m_unfinished.clear();
}

void HostLineEditor::recall(int step) {
    if (m_history.empty()) return;
    // The typed line is saved on the way into the history. With a and b entered, Up shows b, then
    // a; Down shows b, then the saved line.
    if (m_recall == m_history.size()) m_unfinished = m_text;
    if (step < 0 && m_recall > 0) --m_recall;
    else if (step > 0 && m_recall < m_history.size()) ++m_recall;
    else return;
    m_text = m_recall < m_history.size() ? m_history[m_recall] : m_unfinished;
    m_cursor = m_text.size();
}

HostLineEditor::Result HostLineEditor::key(const std::string& k) {
    if (k.empty()) return Result::kEditing;
    if (k == "\r" || k == "\n") {
        // The text stays in place after Enter, for the caller to fetch with text().
        if (!m_text.empty() && (m_history.empty() || m_history.back() != m_text)) m_history.push_back(m_text);
        return Result::kDone;
    }
    if (k == "\x1b" || k == "\x03") return Result::kCancel;
    if (k == "\x04") {
        if (m_text.empty()) return Result::kEnd;
        // With text on the line, Ctrl+D deletes under the cursor, as Delete does.
        if (m_cursor < m_text.size()) m_text.erase(m_cursor, 1);
        return Result::kEditing;
    }
    if (k == "\x7f" || k == "\b") {
        if (m_cursor > 0) m_text.erase(--m_cursor, 1);
    } else if (k == "\x1b[3~") {
        if (m_cursor < m_text.size()) m_text.erase(m_cursor, 1);
    } else if (k == "\x1b[D" || k == "\x1bOD" || k == "\x02") {
        if (m_cursor > 0) --m_cursor;
    } else if (k == "\x1b[C" || k == "\x1bOC" || k == "\x06") {
        if (m_cursor < m_text.size()) ++m_cursor;
    } else if (k == "\x1b[H" || k == "\x1bOH" || k == "\x1b[1~" || k == "\x01") {
        m_cursor = 0;
    } else if (k == "\x1b[F" || k == "\x1bOF" || k == "\x1b[4~" || k == "\x05") {
        m_cursor = m_text.size();
    } else if (k == "\x15") {
        // Only what stands before the cursor goes: abc|def leaves def.
        m_text.erase(0, m_cursor);
        m_cursor = 0;
    } else if (k == "\x0b") {
        m_text.erase(m_cursor);
    } else if (k == "\x1b[A" || k == "\x1bOA") {
        recall(-1);
    } else if (k == "\x1b[B" || k == "\x1bOB") {
        recall(1);
    } else if (k[0] == '\t' || static_cast<unsigned char>(k[0]) >= 0x20) {
        if (k[0] == '\x1b') return Result::kEditing;  // a sequence not known: nothing
        m_text.insert(m_cursor, k);
        m_cursor += k.size();
    }
    return Result::kEditing;
}
