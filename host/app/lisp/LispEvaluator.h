#pragma once
#include "host/app/lisp/LispObject.h"
#include "host/app/lisp/LispSymbolTable.h"

#include <cstddef>
#include <string>
#include <string_view>

class LispHost;

struct LispResult {
    bool ok = false;
    std::string value;  // printed form of the last value, as prin1 gives it
    std::string error;  // the reason, without the "; error: " lead
};

// The expression evaluator of the command line: a small Lisp with dynamic
// binding, where defun'd C:NAME functions are commands. Every evaluation is
// bounded in depth, steps and memory, so no input can hang or crash the
// host; an error stops the evaluation with a message and restores the
// bindings of every function it leaves.
class LispEvaluator {
public:
    explicit LispEvaluator(LispHost& host);
    ~LispEvaluator();
    LispEvaluator(const LispEvaluator&) = delete;
    LispEvaluator& operator=(const LispEvaluator&) = delete;

    // Reads and evaluates the expressions of `text` in order, between the
    // host's lispWillStart and lispEnded, or lispCancelled after an error,
    // which is printed as "; error: <reason>\n". Nothing runs when the text
    // does not read.
    LispResult evaluate(std::string_view text);

    // Functions named C:NAME are the command NAME.
    bool hasCommandFunction(std::string_view name) const;
    // Runs C:NAME without arguments, like evaluate("(C:NAME)").
    LispResult runCommandFunction(std::string_view name);

    bool isEvaluating() const { return m_nesting > 0; }

    // Limits of one evaluation: nesting of expressions and calls, steps
    // (expressions evaluated) and bytes held by all values.
    void setDepthLimit(int depth) { m_depthLimit = depth; }
    void setStepLimit(long long steps) { m_stepLimit = steps; }
    void setMemoryLimit(std::size_t bytes) { m_memoryLimit = bytes; }

    // For the built-in functions.
    LispHost& host() { return m_host; }
    LispSymbolTable& symbols() { return m_symbols; }
    const LispValue& t() const { return m_t; }
    LispValue eval(const LispValue& form);
    // Evaluates each form of a list and returns the last value (progn).
    LispValue evalSequence(const LispValue& forms);
    // Calls a function value with evaluated arguments.
    LispValue apply(const LispValue& function, const LispValue& args);

private:
    LispResult run(std::string_view text, const LispValue* form);
    LispValue callUser(const LispValue& function, const LispValue& args);
    void step();

    LispHost& m_host;
    LispSymbolTable m_symbols;
    LispValue m_t;
    int m_nesting = 0;
    int m_depth = 0;
    int m_depthLimit = 6000;
    long long m_steps = 0;
    long long m_stepLimit = 10'000'000;
    std::size_t m_memoryLimit = std::size_t(256) << 20;
    std::size_t m_memoryBaseline = 0;
};
