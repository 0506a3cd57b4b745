#pragma once
#include <string>

// Where the command line takes its answers from: the keyboard or standard
// input, a script file, the text of --command, or the answers a command
// expression gives. The host keeps a stack of them; the top one is read.
class AcEdInputSource {
public:
    // What the prompt takes, which decides where an answer ends.
    enum class Mode {
        kCommand,  // the command prompt: words and expressions
        kAnswer,   // other prompts: a blank or a line end ends the answer
        kText,     // prompts that take text with blanks: only a line end does
    };
    struct Answer {
        enum Kind { kWord, kLisp, kEnd } kind = kEnd;
        std::string text;
        int line = 0;             // where the answer starts (0: not from a file)
        bool incomplete = false;  // an expression cut off by the end of input
    };

    virtual ~AcEdInputSource() = default;
    // The next answer; waits for more input as needed. kEnd once used up.
    virtual Answer next(Mode mode) = 0;
    // Whether the host writes the answers after their prompts, as it does
    // for scripts and piped input where nobody sees them typed.
    virtual bool echoes() const { return true; }
    // True for scripts: when one ends while a command waits, the command
    // is cancelled and the host says so.
    virtual bool isScript() const { return false; }
    // For messages ("script 'x.scr'").
    virtual std::string name() const { return std::string(); }
};
