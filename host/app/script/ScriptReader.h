#pragma once
#include <string>
#include <string_view>

class AcGePoint3d;

// Splits command-line input (a script, or lines typed in batch mode) into
// answers by the CAD script rules: a blank or a line end ends an answer as
// Enter does, so an empty line or a second blank is an empty answer; at
// prompts that take text with blanks only the line end does. Double quotes
// keep blanks inside an answer (file names) and are dropped. At the command
// prompt an answer that starts with "(" is an expression, which runs to its
// closing parenthesis across lines, strings and comments.
//
// Input may arrive in pieces: feed() what there is, and finish() at the end
// of input; until then an answer that might go on is not given out.
class ScriptReader {
public:
    enum class Mode {
        kCommand,  // the command prompt: words and expressions
        kAnswer,   // any other prompt: words
        kText,     // prompts that take text with blanks: the rest of the line
    };
    enum class Kind {
        kNeedInput,  // nothing complete yet; feed more or finish
        kWord,       // an answer (possibly empty: Enter)
        kLisp,       // an expression, parentheses included
        kEnd,        // the input is used up
    };
    struct Token {
        Kind kind = Kind::kNeedInput;
        std::string text;
        int line = 0;             // where the answer starts, counted from 1
        bool incomplete = false;  // an expression cut off by the end of input
    };

    ScriptReader() = default;
    explicit ScriptReader(std::string_view text) {
        feed(text);
        finish();
    }

    void feed(std::string_view text);
    void finish() { m_finished = true; }
    Token next(Mode mode);
    // Whether anything is left before the end of input.
    bool atEnd() const { return m_finished && m_pos >= m_buffer.size(); }

    // "x,y" or "x,y,z" with decimal numbers; z is 0 for "x,y".
    static bool parsePoint(std::string_view text, AcGePoint3d& point);

private:
    Token word(Mode mode);
    Token expression();
    void consume(std::size_t end);

    std::string m_buffer;
    std::size_t m_pos = 0;
    int m_line = 1;
    bool m_finished = false;
    bool m_pendingCr = false;  // a "\r" ended the last piece; a "\n" may follow
};
