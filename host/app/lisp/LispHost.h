#pragma once
#include <optional>
#include <string>
#include <vector>

// A value crossing between the evaluator and the host: a system variable's
// value for getvar and setvar.
struct LispHostValue {
    enum Kind { kNil, kInteger, kReal, kString, kPoint };
    Kind kind = kNil;
    int integer = 0;
    double real = 0.0;
    std::string text;
    double point[3] = {0.0, 0.0, 0.0};
    bool point3d = true;  // a point of three coordinates, otherwise two
};

// What the expression evaluator needs of the host. The evaluator calls
// nothing else, so any host (the command line, a test) can run it.
class LispHost {
public:
    virtual ~LispHost() = default;

    // Runs `tokens` on the command line as typed input, each token ended by
    // Enter ("" is Enter alone). An empty list cancels the active command.
    // False stops the evaluation with "Function cancelled".
    virtual bool runCommand(const std::vector<std::string>& tokens) = 0;
    // Text for the command line, written as it is (no newline added).
    virtual void print(const std::string& text) = 0;
    // An evaluation's error message ("; error: ...\n").
    virtual void printError(const std::string& text) { print(text); }
    // A menu command string such as "P3.1=?" or "P4=+GROUP.pop1"; the
    // result is a string or, when there is none, nil.
    virtual std::optional<std::string> menucmd(const std::string& text) = 0;
    // A system variable's value; kNil when there is no such variable.
    virtual LispHostValue getVar(const std::string& name) = 0;
    // Sets a system variable; false when the name is unknown, the variable
    // is read-only or the value does not fit it.
    virtual bool setVar(const std::string& name, const LispHostValue& value) = 0;

    // Notifications around every evaluation the host starts: the first line
    // of the text, then either ended or cancelled (error or interruption).
    virtual void lispWillStart(const std::string& firstLine) { (void)firstLine; }
    virtual void lispEnded() {}
    virtual void lispCancelled() {}
    // Polled while an evaluation runs; true stops it with "Function cancelled".
    virtual bool cancelRequested() { return false; }
};
