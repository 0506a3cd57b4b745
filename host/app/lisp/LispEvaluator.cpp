/*
 * Runs Lisp text, or one ready-made form, and packs the outcome into a LispResult. Both entry
 * points meet in run(), which notifies the host, reads all the forms, evaluates them in order and
 * reports the end or the error. eval() gives special forms their raw arguments and sends other
 * calls through apply() to a built-in or to callUser(). Built-ins receive the evaluator and can
 * call back into it, so m_depth, m_steps and m_nesting are shared by the whole recursion,
 * including evaluations the host starts inside another. A failure travels as a LispError up to
 * run().
 */
#include "host/app/lisp/LispEvaluator.h"

#include "host/app/lisp/LispBuiltins.h"
#include "host/app/lisp/LispEntityFunctions.h"
#include "host/app/lisp/LispError.h"
#include "host/app/lisp/LispHost.h"
#include "host/app/lisp/LispReader.h"

#include <new>
#include <utility>
#include <vector>

namespace {

// Evaluations started from inside an evaluation (a command run by
// `command` that evaluates again); the host's own frames lie between them.
constexpr int kNestingLimit = 16;
constexpr long long kCancelPollInterval = 1024;

std::string firstLine(std::string_view text) {
    const auto end = text.find_first_of("\r\n");
    return std::string(text.substr(0, end));
}

// Restores the bindings a user function made, also when an error leaves it.
class BindingScope {
public:
    // Undoes the newest binding first, which matters when a name is bound twice. With x old, then
    // 1, then nil, the saved values are old and 1; restoring 1 and then old ends at old.
    ~BindingScope() {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
            it->first->setValue(std::move(it->second));
    }
    void bind(const LispValue& symbol, LispValue value) {
        m_saved.emplace_back(symbol.get(), symbol->value());
        symbol->setValue(std::move(value));
    }

private:
    std::vector<std::pair<LispObject*, LispValue>> m_saved;
};

class DepthScope {
public:
    DepthScope(int& depth, int limit) : m_depth(depth) {
        // A constructor that throws gets no destructor call, so the count is taken back by hand
        // before the throw.
        if (++m_depth > limit) {
            --m_depth;
            throw LispError("expressions nested too deeply (limit " + std::to_string(limit) + ")");
        }
    }
    ~DepthScope() { --m_depth; }

private:
    int& m_depth;
};

}  // namespace

LispEvaluator::LispEvaluator(LispHost& host) : m_host(host) {
    m_t = m_symbols.intern("T");
    m_t->setValue(m_t);
    m_t->setConstant();
    LispBuiltins::install(m_symbols);
    LispEntityFunctions::install(m_symbols);
}

LispEvaluator::~LispEvaluator() = default;

bool LispEvaluator::hasCommandFunction(std::string_view name) const {
    // Looks the name up without interning it, so asking about an unknown command adds no symbol.
    const LispValue symbol = m_symbols.find("C:" + std::string(name));
    return symbol && symbol->value() && symbol->value()->type() == LispType::kUsubr;
}

LispResult LispEvaluator::evaluate(std::string_view text) { return run(text, nullptr); }

LispResult LispEvaluator::runCommandFunction(std::string_view name) {
    const LispValue form = LispObject::cons(m_symbols.intern("C:" + std::string(name)), nullptr);
    // The text is just for the host's notification; run() evaluates the form itself and does not
    // read this back.
    const std::string text = LispObject::toText(form, true);
    return run(text, &form);
}

LispResult LispEvaluator::run(std::string_view text, const LispValue* form) {
    LispResult result;
    m_host.lispWillStart(firstLine(text));
    // An inner evaluation keeps the outer counts, so nesting cannot renew the step or memory
    // allowance.
    if (m_nesting == 0) {
        m_steps = 0;
        m_memoryBaseline = LispObject::liveBytes();
    }
    const int depth = m_depth;
    ++m_nesting;
    try {
        // Checked inside the try, so a refused evaluation still lowers m_nesting and reaches
        // lispCancelled().
        if (m_nesting > kNestingLimit)
            throw LispError("evaluations nested too deeply");
        std::vector<LispValue> forms;
        if (form) {
            forms.push_back(*form);
        } else {
            std::string error;
            LispReader reader(m_symbols, m_depthLimit);
            if (!reader.readAll(text, forms, error))
                throw LispError(error);
        }
        // Stays nil when the text holds no forms, so an empty text succeeds with the value "nil".
        LispValue value;
        for (const LispValue& each : forms)
            value = eval(each);
        result.value = LispObject::toText(value, true);
        result.ok = true;
    } catch (const LispError& error) {
        result.error = error.message();
    } catch (const std::bad_alloc&) {
        result.error = "out of memory";
    }
    // Lowered before the host is told, so isEvaluating() is already false when the outermost
    // evaluation reports its end.
    --m_nesting;
    m_depth = depth;
    if (result.ok) {
        m_host.lispEnded();
    } else {
        m_host.printError("; error: " + result.error + "\n");
        m_host.lispCancelled();
    }
    return result;
}

void LispEvaluator::step() {
    if (++m_steps > m_stepLimit)
        throw LispError("evaluation stopped after " + std::to_string(m_stepLimit) + " steps");
    const std::size_t live = LispObject::liveBytes();
    // The first test guards the unsigned subtraction: freeing values from earlier evaluations can
    // bring the total below the baseline.
    if (live > m_memoryBaseline && live - m_memoryBaseline > m_memoryLimit)
        throw LispError("out of memory (limit " + std::to_string(m_memoryLimit >> 20) + " MiB)");
    if (m_steps % kCancelPollInterval == 0 && m_host.cancelRequested())
        throw LispError("Function cancelled");
}

LispValue LispEvaluator::eval(const LispValue& form) {
    step();  // atoms too: (while T) must count
    if (!form)
        return nullptr;
    switch (form->type()) {
    case LispType::kSymbol: return form->value();
    case LispType::kCons: break;
    default: return form;
    }
    DepthScope depth(m_depth, m_depthLimit);
    const LispValue& head = form->car();
    // An owning copy: the call may give the symbol a new value, and the running function must
    // survive that.
    LispValue function;
    if (head && head->type() == LispType::kSymbol) {
        function = head->value();
        if (!function)
            throw LispError("no function definition: " + head->text());
    } else {
        function = eval(head);
    }
    if (!function || (function->type() != LispType::kSubr && function->type() != LispType::kUsubr))
        throw LispError("bad function: " + LispObject::toText(function, true));
    if (function->type() == LispType::kSubr && function->isSpecialForm())
        return function->subr()(*this, form->cdr());

    LispListBuilder args;
    for (const LispObject* cell = form->cdr().get(); cell; cell = cell->cdr().get()) {
        if (cell->type() != LispType::kCons)
            throw LispError("malformed list");
        args.add(eval(cell->car()));
    }
    return apply(function, args.take());
}

LispValue LispEvaluator::evalSequence(const LispValue& forms) {
    LispValue value;
    for (const LispObject* cell = forms.get(); cell; cell = cell->cdr().get()) {
        if (cell->type() != LispType::kCons)
            throw LispError("malformed list");
        value = eval(cell->car());
    }
    return value;
}

LispValue LispEvaluator::apply(const LispValue& function, const LispValue& args) {
    // Special forms are refused because the arguments here are already evaluated.
    if (function && function->type() == LispType::kSubr && !function->isSpecialForm())
        return function->subr()(*this, args);
    if (function && function->type() == LispType::kUsubr)
        return callUser(function, args);
    throw LispError("bad function: " + LispObject::toText(function, true));
}

LispValue LispEvaluator::callUser(const LispValue& function, const LispValue& args) {
    // Together with eval()'s own scope a user call takes two levels, so a function that just calls
    // itself gets 3000 calls deep under the limit of 6000.
    DepthScope depth(m_depth, m_depthLimit);
    // A dotted argument list counts as -1 and so ends in "too few arguments", even for a function
    // without parameters.
    const long count = lispListLength(args);
    const auto& params = function->params();
    if (count < static_cast<long>(params.size()))
        throw LispError("too few arguments");
    if (count > static_cast<long>(params.size()))
        throw LispError("too many arguments");
    BindingScope scope;
    const LispObject* cell = args.get();
    for (const LispValue& param : params) {
        scope.bind(param, cell->car());
        cell = cell->cdr().get();
    }
    for (const LispValue& local : function->locals())
        scope.bind(local, nullptr);
    return evalSequence(function->body());
}
