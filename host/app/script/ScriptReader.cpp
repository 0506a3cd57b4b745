/*
 * Collects pieces of input in one buffer and cuts answers off its front. feed() evens out the line
 * ends, next() picks by mode whether a line, a word or an expression is read, and consume() moves
 * the read position and the line count past what was taken. An answer that may still go on leaves
 * the position alone, so a later call scans it again from its start; finish() ends that waiting.
 */
#include "host/app/script/ScriptReader.h"

#include "host/ge/AcGePoint3d.h"

#include <charconv>
#include <cmath>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

void ScriptReader::feed(std::string_view text) {
    // Line ends become "\n", whether "\r\n", "\r" or "\n", even when a
    // "\r\n" is split between two pieces.
    if (m_pendingCr && !text.empty() && text[0] == '\n')
        text.remove_prefix(1);
    m_pendingCr = false;
    m_buffer.reserve(m_buffer.size() + text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            m_buffer += text[i];
            continue;
        }
        // The "\n" goes in at once, so an answer ended by "\r" need not wait for the next piece.
        // "A\r" followed by "\nB" still gives "A\nB", as the flag makes the next call drop its
        // first character.
        m_buffer += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        else if (i + 1 == text.size())
            m_pendingCr = true;
    }
}

void ScriptReader::consume(std::size_t end) {
    for (std::size_t i = m_pos; i < end; ++i)
        if (m_buffer[i] == '\n')
            ++m_line;
    m_pos = end;
    // Erasing at each answer would move the rest of a long script again and again. At position
    // 5000 of 9000 the read part is over half, so it is dropped and 4000 characters move.
    if (m_pos > 4096 && m_pos * 2 > m_buffer.size()) {
        m_buffer.erase(0, m_pos);
        m_pos = 0;
    }
}

ScriptReader::Token ScriptReader::next(Mode mode) {
    Token token;
    token.line = m_line;
    if (m_pos >= m_buffer.size()) {
        token.kind = m_finished ? Kind::kEnd : Kind::kNeedInput;
        return token;
    }
    if (mode == Mode::kText) {
        const auto end = m_buffer.find('\n', m_pos);
        if (end == std::string::npos && !m_finished)
            return token;
        // Without a line end the input is finished here, and its last line runs to the end of the
        // buffer.
        const std::size_t stop = end == std::string::npos ? m_buffer.size() : end;
        token.kind = Kind::kWord;
        token.text = m_buffer.substr(m_pos, stop - m_pos);
        consume(end == std::string::npos ? stop : end + 1);
        return token;
    }
    if (mode == Mode::kCommand && m_buffer[m_pos] == '(')
        return expression();
    return word(mode);
}

ScriptReader::Token ScriptReader::word(Mode) {
    Token token;
    token.line = m_line;
    bool quoted = false;
    std::string text;
    std::size_t i = m_pos;
    for (; i < m_buffer.size(); ++i) {
        const char c = m_buffer[i];
        if (c == '\n') {
            quoted = false;  // a quote left open ends with its line
            break;
        }
        // Quotes may open and close within a word: "my file".dxf is read as my file.dxf.
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (isBlank(c) && !quoted)
            break;
        text += c;
    }
    if (i == m_buffer.size() && !m_finished)
        return token;  // the answer may go on in the next piece
    token.kind = Kind::kWord;
    token.text = std::move(text);
    // In "A  B" the first blank goes with A; the second then ends a word with no characters, which
    // is the empty answer.
    consume(i < m_buffer.size() ? i + 1 : i);  // the blank or line end is the answer's Enter
    return token;
}

ScriptReader::Token ScriptReader::expression() {
    Token token;
    token.line = m_line;
    int depth = 0;
    std::size_t i = m_pos;
    bool closed = false;
    while (i < m_buffer.size() && !closed) {
        const char c = m_buffer[i];
        if (c == '"') {
            // Parentheses and semicolons in a string do not count, and a backslash skips the
            // character after it. A backslash at the end of the buffer leaves i one past the end,
            // so the tests use >= and not ==.
            for (++i; i < m_buffer.size() && m_buffer[i] != '"'; ++i)
                if (m_buffer[i] == '\\')
                    ++i;
            if (i >= m_buffer.size())
                break;
            ++i;
        } else if (c == ';') {
            if (i + 1 < m_buffer.size() && m_buffer[i + 1] == '|') {
                // The search starts behind the opening ";|", so the bar in ";|;" is not taken for
                // the closing one as well.
                const auto end = m_buffer.find("|;", i + 2);
                if (end == std::string::npos) {
                    i = m_buffer.size();
                    break;
                }
                i = end + 2;
            } else {
                const auto end = m_buffer.find('\n', i);
                i = end == std::string::npos ? m_buffer.size() : end;
            }
        } else {
            if (c == '(')
                ++depth;
            else if (c == ')' && --depth == 0)
                closed = true;
            ++i;
        }
    }
    if (!closed) {
        if (!m_finished)
            return token;
        token.incomplete = true;
        i = m_buffer.size();
    }
    // One blank or line end after the expression belongs to it, as the
    // Enter that sends it; wait to see whether one comes.
    if (closed && i == m_buffer.size() && !m_finished)
        return token;
    token.kind = Kind::kLisp;
    // Cut before the blank or line end is stepped over, so the text stops at the closing
    // parenthesis.
    token.text = m_buffer.substr(m_pos, i - m_pos);
    if (closed && i < m_buffer.size() && (isBlank(m_buffer[i]) || m_buffer[i] == '\n'))
        ++i;
    consume(i);
    return token;
}

bool ScriptReader::parsePoint(std::string_view text, AcGePoint3d& point) {
    double values[3] = {0.0, 0.0, 0.0};
    int count = 0;
    while (count < 3) {
        const auto comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        // std::from_chars takes no leading "+".
        if (!part.empty() && part[0] == '+')
            part.remove_prefix(1);
        double value = 0.0;
            const auto result = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be a number: "1x" stops early, the empty middle of "1,,2" is an
        // error, and "inf" parses but is not finite.
        if (result.ec != std::errc() || result.ptr != part.data() + part.size() || !std::isfinite(value))
            return false;
        values[count++] = value;
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
        if (count == 3)
            return false;  // a fourth coordinate
    }
    if (count < 2)
        return false;
    point = AcGePoint3d(values[0], values[1], values[2]);
    return true;
}
