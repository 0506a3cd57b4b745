/*
 * Binds the evaluator's built-in functions to their symbols: arithmetic, comparison, lists,
 * control flow, strings, printing and requests to the host. A function gets the evaluator and one
 * list; ordinary functions read that list as values, while special forms read it as unevaluated
 * forms and call ev.eval on those they need. Where a count matters Args checks it, and small
 * checkers test types; both throw LispError, so a bad call leaves by exception and not by a return
 * code. nil is a null LispValue, so type tests look at the pointer first. Variable values cross to
 * and from the host through toHost and fromHost.
 */
#include "host/app/lisp/LispBuiltins.h"

#include "host/app/lisp/LispError.h"
#include "host/app/lisp/LispEvaluator.h"
#include "host/app/lisp/LispHost.h"
#include "host/app/lisp/LispSymbolTable.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// The elements of an argument list, checked against the counts a function
// takes (max -1: any number). It refers into the list, which outlives it,
// and keeps short lists without allocating.
class Args {
public:
    // Just enough of an iterator for a range-for loop. It steps over the array of pointers and
    // dereferences twice, so the loop variable is the list's own element and not a copy.
    struct Iterator {
        const LispValue* const* at;
        const LispValue& operator*() const { return **at; }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at != other.at; }
    };

    // Walks the cells and records the address of each car. A tail that is neither nil nor a cons,
    // as in (1 . 2), is refused as malformed, so later code can rely on a proper list. Counts are
    // checked after the walk, when the size is known.
    Args(const LispValue& list, int min, int max) {
        for (const LispValue* cell = &list; *cell; cell = &(*cell)->cdr()) {
            if ((*cell)->type() != LispType::kCons)
                throw LispError("malformed list");
            add(&(*cell)->car());
        }
        if (static_cast<int>(m_size) < min)
            throw LispError("too few arguments");
        if (max >= 0 && static_cast<int>(m_size) > max)
            throw LispError("too many arguments");
    }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const LispValue& operator[](std::size_t i) const { return *data()[i]; }
    Iterator begin() const { return {data()}; }
    Iterator end() const { return {data() + m_size}; }

private:
    // Lists of up to six elements stay in m_inline; a seventh moves them all to m_more.
    static constexpr std::size_t kInline = 6;
    // Chosen at each call and not kept as a pointer, so a copied or moved Args never points into
    // the array of another one. An empty m_more means the elements are still inline.
    const LispValue* const* data() const { return m_more.empty() ? m_inline : m_more.data(); }
    void add(const LispValue* value) {
        if (m_size < kInline) {
            m_inline[m_size++] = value;
            return;
        }
        // On the seventh element the six inline pointers are copied over first, so that m_more
        // holds the whole list in order and data() can return one contiguous array. m_size counts
        // the elements in both cases.
        if (m_more.empty())
            m_more.assign(m_inline, m_inline + kInline);
        m_more.push_back(value);
        ++m_size;
    }

    const LispValue* m_inline[kInline] = {};
    std::vector<const LispValue*> m_more;
    std::size_t m_size = 0;
};

// The elements refer to the cells of the list and not to the Args object, so taking argList(args,
// 1, 1)[0] from a temporary stays valid as long as the list itself lives.
Args argList(const LispValue& args, int min, int max) { return Args(args, min, max); }

// Never returns, which lets the checkers below dereference the value right after their test. The
// text names the predicate that failed, then the value.
[[noreturn]] void badType(const char* predicate, const LispValue& value) {
    throw LispError(std::string("bad argument type: ") + predicate + ": " + LispObject::toText(value, true));
}

// False for nil, which is a null pointer and has no type to ask for.
bool isType(const LispValue& value, LispType type) { return value && value->type() == type; }

// Accepts integers and reals and hands back the same reference, so a check and a use can be
// chained in one expression.
const LispValue& number(const LispValue& value) {
    if (!value || !value->isNumber())
        badType("numberp", value);
    return value;
}

// Strict: a real is refused even when it is whole, so (itoa 3.0) is an error and not "3".
std::int32_t integer(const LispValue& value) {
    if (!isType(value, LispType::kInteger))
        badType("fixnump", value);
    return value->integer();
}

const std::string& string(const LispValue& value) {
    if (!isType(value, LispType::kString))
        badType("stringp", value);
    return value->text();
}

const LispValue& symbol(const LispValue& value) {
    if (!isType(value, LispType::kSymbol))
        badType("symbolp", value);
    return value;
}

LispValue boolean(LispEvaluator& ev, bool value) { return value ? ev.t() : nullptr; }

// Integers are 32 bits and wrap around as the host's do.
std::int32_t wrap(std::int64_t value) { return static_cast<std::int32_t>(value); }

// Shortest text that reads back as the same real, whatever the locale.
std::string exactReal(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // std::to_chars writes no terminating zero, so the end of the text has to come from
    // result.ptr.
    return std::string(buffer, result.ptr);
}

// Checks the type before asking isConstant, since the target may be nil or no symbol at all. A
// constant keeps its value, because the throw comes before setValue.
void assign(const LispValue& target, LispValue value) {
    symbol(target);
    if (target->isConstant())
        throw LispError("attempt to set a constant: " + target->text());
    target->setValue(std::move(value));
}

// --- arithmetic -------------------------------------------------------------

enum class Op { kAdd, kSub, kMul, kDiv };

// Folds the list from left to right. One real anywhere makes the whole calculation real, from the
// first operand on: (/ 7 2) divides integers and gives 3, while (/ 7 2 2.0) goes 7.0, 3.5, 1.75.
// No arguments give the integer 0, and a single one comes back unchanged except under subtraction,
// which negates it.
LispValue arithmetic(const LispValue& args, Op op) {
    const Args values = argList(args, 0, -1);
    if (values.empty())
        return LispObject::makeInteger(0);
    // All operands are checked before anything is computed, so the loops below can read numbers
    // without testing for nil or other types.
    for (const LispValue& value : values)
        number(value);
    bool real = false;
    for (const LispValue& value : values)
        real = real || value->type() == LispType::kReal;
    // The integer is widened before the minus sign: the negation of -2147483648 does not fit in 32
    // bits, so it is formed in 64 bits and wrapped back to -2147483648.
    if (values.size() == 1 && op == Op::kSub)
        return real ? LispObject::makeReal(-values[0]->number())
                    : LispObject::makeInteger(wrap(-static_cast<std::int64_t>(values[0]->integer())));
    if (real) {
        double result = values[0]->number();
        for (std::size_t i = 1; i < values.size(); ++i) {
            const double x = values[i]->number();
            switch (op) {
            case Op::kAdd: result += x; break;
            case Op::kSub: result -= x; break;
            case Op::kMul: result *= x; break;
            case Op::kDiv:
                if (x == 0.0)
                    throw LispError("divide by zero");
                result /= x;
                break;
            }
        }
        return LispObject::makeReal(result);
    }
    std::int32_t result = values[0]->integer();
    for (std::size_t i = 1; i < values.size(); ++i) {
        // Both operands are widened to 64 bits, where the sum, difference or product of two 32-bit
        // numbers fits. Only then is the result wrapped: 2147483647 + 1 becomes 2147483648 and
        // then -2147483648. Working directly in 32 bits would be signed overflow, which is
        // undefined in C++.
        const std::int64_t a = result, b = values[i]->integer();
        switch (op) {
        case Op::kAdd: result = wrap(a + b); break;
        case Op::kSub: result = wrap(a - b); break;
        case Op::kMul: result = wrap(a * b); break;
        case Op::kDiv:
            // Tested by hand because integer division by zero is undefined in C++ and would not
            // throw. The other critical case, -2147483648 / -1, is harmless in 64 bits and wraps.
            if (b == 0)
                throw LispError("divide by zero");
            result = wrap(a / b);
            break;
        }
    }
    return LispObject::makeInteger(result);
}

LispValue add(LispEvaluator&, const LispValue& args) { return arithmetic(args, Op::kAdd); }
LispValue subtract(LispEvaluator&, const LispValue& args) { return arithmetic(args, Op::kSub); }
LispValue multiply(LispEvaluator&, const LispValue& args) { return arithmetic(args, Op::kMul); }
LispValue divide(LispEvaluator&, const LispValue& args) { return arithmetic(args, Op::kDiv); }

// Shared by 1+ and 1-, with delta 1 or -1. The result keeps the type of the argument, and integers
// wrap at the 32-bit limits as in arithmetic.
LispValue increment(LispEvaluator&, const LispValue& args, int delta) {
    const LispValue x = number(argList(args, 1, 1)[0]);
    if (x->type() == LispType::kReal)
        return LispObject::makeReal(x->number() + delta);
    return LispObject::makeInteger(wrap(static_cast<std::int64_t>(x->integer()) + delta));
}
LispValue onePlus(LispEvaluator& ev, const LispValue& args) { return increment(ev, args, 1); }
LispValue oneMinus(LispEvaluator& ev, const LispValue& args) { return increment(ev, args, -1); }

// --- comparison -------------------------------------------------------------

// Numbers compare by value, strings by content, anything else by identity.
bool equalAtoms(const LispValue& a, const LispValue& b) {
    // Both sides are compared as doubles, so the integer 1 equals the real 1.0.
    if (a && b && a->isNumber() && b->isNumber())
        return a->number() == b->number();
    if (isType(a, LispType::kString) && isType(b, LispType::kString))
        return a->text() == b->text();
    return a == b;
}

// Compares each value with the first one and stops at the first that differs. A single argument of
// any type gives T.
LispValue equal(LispEvaluator& ev, const LispValue& args) {
    const Args values = argList(args, 1, -1);
    for (std::size_t i = 1; i < values.size(); ++i)
        if (!equalAtoms(values[0], values[i]))
            return nullptr;
    return ev.t();
}

// Compares neighbours only, so (/= 1 2 1) gives T: 1 differs from 2, and 2 from 1.
LispValue notEqual(LispEvaluator& ev, const LispValue& args) {
    const Args values = argList(args, 1, -1);
    for (std::size_t i = 1; i < values.size(); ++i)
        if (equalAtoms(values[i - 1], values[i]))
            return nullptr;
    return ev.t();
}

// Negative, zero or positive; numbers with numbers, strings with strings.
int compareOrdered(const LispValue& a, const LispValue& b) {
    if (isType(a, LispType::kString) && isType(b, LispType::kString))
        return a->text().compare(b->text());
    // Reached by mixed pairs too, so a string against a number fails here with numberp instead of
    // getting some arbitrary order.
    const double x = number(a)->number(), y = number(b)->number();
    return x < y ? -1 : (x > y ? 1 : 0);
}

// The test is a template parameter, so that ordered<less> and its siblings are plain functions
// whose addresses fit the table. Neighbours are compared, so (< 1 2 3) checks 1 with 2 and then 2
// with 3.
template <bool (*Holds)(int)>
LispValue ordered(LispEvaluator& ev, const LispValue& args) {
    const Args values = argList(args, 1, -1);
    // With one argument the loop below never runs, so its type is checked here; otherwise (< nil)
    // would pass unnoticed.
    if (values.size() == 1 && !isType(values[0], LispType::kString))
        number(values[0]);
    bool holds = true;
    for (std::size_t i = 1; i < values.size(); ++i)
        holds = Holds(compareOrdered(values[i - 1], values[i])) && holds;
    return boolean(ev, holds);
}
bool less(int c) { return c < 0; }
bool greater(int c) { return c > 0; }
bool lessEqual(int c) { return c <= 0; }
bool greaterEqual(int c) { return c >= 0; }

// --- logic and lists --------------------------------------------------------

LispValue notFn(LispEvaluator& ev, const LispValue& args) { return boolean(ev, !argList(args, 1, 1)[0]); }

// Evaluates from left to right and stops at the first nil, so later forms have no effect. The
// result is T and not the last value; with no forms it is T as well.
LispValue andForm(LispEvaluator& ev, const LispValue& forms) {
    for (const LispValue& form : argList(forms, 0, -1))
        if (!ev.eval(form))
            return nullptr;
    return ev.t();
}

// Stops at the first form that is not nil and returns T, not that form's value. With no forms the
// result is nil.
LispValue orForm(LispEvaluator& ev, const LispValue& forms) {
    for (const LispValue& form : argList(forms, 0, -1))
        if (ev.eval(form))
            return ev.t();
    return nullptr;
}

const LispValue& consCell(const LispValue& value) {
    if (!isType(value, LispType::kCons))
        badType("consp", value);
    return value;
}

// nil is accepted and gives nil, as an empty list does in Lisp; any other value that is not a cons
// is a type error.
LispValue car(LispEvaluator&, const LispValue& args) {
    const LispValue x = argList(args, 1, 1)[0];
    return x ? consCell(x)->car() : nullptr;
}

LispValue cdr(LispEvaluator&, const LispValue& args) {
    const LispValue x = argList(args, 1, 1)[0];
    return x ? consCell(x)->cdr() : nullptr;
}

// cadr and caddr: the second and third element.
LispValue nth(const LispValue& args, int index) {
    LispValue x = argList(args, 1, 1)[0];
    // Running out of list ends the loop with nil and no error: (caddr '(1 2)) steps to (2), then
    // to nil, and returns nil. A tail that is an atom fails in consCell.
    for (int i = 0; i < index && x; ++i)
        x = consCell(x)->cdr();
    return x ? consCell(x)->car() : nullptr;
}
LispValue cadr(LispEvaluator&, const LispValue& args) { return nth(args, 1); }
LispValue caddr(LispEvaluator&, const LispValue& args) { return nth(args, 2); }

// The argument list already is the list wanted, so it is returned as it stands, without a copy.
LispValue list(LispEvaluator&, const LispValue& args) { return args; }

// Same atoms: the same number, string, symbol or entity name.
bool sameAtom(const LispObject* a, const LispObject* b) {
    if (a == b) return true;
    if (!a || !b) return false;
    // Comes before the type comparison so that an integer and a real of equal value match. Symbols
    // and lists are the same only by identity, which the pointer test above has settled.
    if (a->isNumber() && b->isNumber()) return a->number() == b->number();
    if (a->type() != b->type()) return false;
    switch (a->type()) {
    case LispType::kString: return a->text() == b->text();
    case LispType::kEname: return a->ename() == b->ename();
    default: return false;
    }
}

// Equal values: same atoms, or lists of equal elements (iterative along
// the list, recursive only into nested lists).
bool equalValues(const LispObject* x, const LispObject* y, int depth = 0) {
    // Depth grows only on entering a car, so a long flat list stays at a low depth. The limit
    // turns extreme nesting into a LispError before the recursion can exhaust the C++ stack.
    if (depth > 1000) throw LispError("list too deep to compare");
    while (x && y && x->type() == LispType::kCons && y->type() == LispType::kCons) {
        if (!equalValues(x->car().get(), y->car().get(), depth + 1)) return false;
        x = x->cdr().get();
        y = y->cdr().get();
    }
    // One list has ended before the other: for (1 2) and (1 2 3), x is nil here while y is still
    // at (3). When neither is a cons, the tails are compared as atoms, which covers both nil and
    // dotted pairs.
    if (x && x->type() == LispType::kCons) return false;
    if (y && y->type() == LispType::kCons) return false;
    return sameAtom(x, y);
}

LispValue eq(LispEvaluator& ev, const LispValue& args) {
    const Args values = argList(args, 2, 2);
    return sameAtom(values[0].get(), values[1].get()) ? ev.t() : nullptr;
}

LispValue equalFn(LispEvaluator& ev, const LispValue& args) {
    const Args values = argList(args, 2, 2);
    return equalValues(values[0].get(), values[1].get()) ? ev.t() : nullptr;
}

// (assoc key alist): the first element of alist whose car equals key.
LispValue assoc(LispEvaluator&, const LispValue& args) {
    const Args values = argList(args, 2, 2);
    for (const LispObject* cell = values[1].get(); cell; cell = cell->cdr().get()) {
        // The tail is checked as the walk reaches it, so a match found earlier is returned even
        // from a list with a dotted end.
        if (cell->type() != LispType::kCons) badType("listp", values[1]);
        const LispValue& item = cell->car();
        // Elements that are not pairs are skipped, not refused. Keys are compared by value, so the
        // key 10 finds (10.0 . "a"), and the whole pair is returned, not just its cdr.
        if (item && item->type() == LispType::kCons && equalValues(item->car().get(), values[0].get())) return item;
    }
    return nullptr;
}

LispValue cons(LispEvaluator&, const LispValue& args) {
    const Args values = argList(args, 2, 2);
    return LispObject::cons(values[0], values[1]);
}

LispValue length(LispEvaluator&, const LispValue& args) {
    const LispValue x = argList(args, 1, 1)[0];
    const long count = lispListLength(x);
    // A negative count marks a value that is not a proper list.
    if (count < 0)
        badType("listp", x);
    return LispObject::makeInteger(static_cast<std::int32_t>(count));
}

// --- special forms ----------------------------------------------------------

LispValue quote(LispEvaluator&, const LispValue& forms) { return argList(forms, 1, 1)[0]; }

// Assigns pair by pair, so a later value sees the earlier ones: (setq a 1 b (+ a 1)) sets b to 2.
// An odd count is refused before anything is evaluated, but an error in a later pair leaves the
// earlier assignments in place. The result is the last value.
LispValue setq(LispEvaluator& ev, const LispValue& forms) {
    const Args values = argList(forms, 2, -1);
    if (values.size() % 2 != 0)
        throw LispError("too few arguments");
    LispValue value;
    for (std::size_t i = 0; i < values.size(); i += 2) {
        symbol(values[i]);
        value = ev.eval(values[i + 1]);
        assign(values[i], value);
    }
    return value;
}

// Only the branch chosen is evaluated. Without a third form a nil test gives nil.
LispValue ifForm(LispEvaluator& ev, const LispValue& forms) {
    const Args values = argList(forms, 2, 3);
    if (ev.eval(values[0]))
        return ev.eval(values[1]);
    return values.size() == 3 ? ev.eval(values[2]) : nullptr;
}

LispValue progn(LispEvaluator& ev, const LispValue& forms) { return ev.evalSequence(forms); }

LispValue whileForm(LispEvaluator& ev, const LispValue& forms) {
    // Called for its check alone: it makes sure there is a test form, so that forms->car() below
    // does not dereference nil.
    argList(forms, 1, -1);
    LispValue value;
    // The test is evaluated anew before each pass. The result is that of the last pass, or nil
    // when the body never ran.
    while (ev.eval(forms->car()))
        value = ev.evalSequence(forms->cdr());
    return value;
}

LispValue repeat(LispEvaluator& ev, const LispValue& forms) {
    argList(forms, 1, -1);
    // Evaluated once, before the first pass, so the body cannot change the number of passes. Zero
    // or a negative count runs nothing and gives nil.
    const std::int32_t count = integer(ev.eval(forms->car()));
    LispValue value;
    for (std::int32_t i = 0; i < count; ++i)
        value = ev.evalSequence(forms->cdr());
    return value;
}

LispValue cond(LispEvaluator& ev, const LispValue& forms) {
    for (const LispValue& clause : argList(forms, 0, -1)) {
        // Guards the car() below: a clause has to be a proper list with at least its test.
        if (lispListLength(clause) < 1)
            badType("consp", clause);
        LispValue test = ev.eval(clause->car());
        // A clause of a test alone returns the value of the test, already at hand, so the test is
        // not evaluated twice: (cond (nil 1) (5)) gives 5.
        if (test)
            return clause->cdr() ? ev.evalSequence(clause->cdr()) : test;
    }
    return nullptr;
}

// Binds the variable to each element in turn and evaluates the body, returning its last value, or
// nil for an empty list. The variable's former value comes back afterwards, whether the loop ends
// normally or by an exception.
LispValue foreach(LispEvaluator& ev, const LispValue& forms) {
    const Args values = argList(forms, 2, -1);
    const LispValue& variable = symbol(values[0]);
    if (variable->isConstant())
        throw LispError("attempt to set a constant: " + variable->text());
    // Held by value, so the list stays alive during the walk even if the body assigns something
    // else to the variable it came from.
    const LispValue items = ev.eval(values[1]);
    if (lispListLength(items) < 0)
        badType("listp", items);
    const LispValue body = forms->cdr()->cdr();
    LispValue saved = variable->value();
    LispValue value;
    try {
        for (const LispObject* cell = items.get(); cell; cell = cell->cdr().get()) {
            variable->setValue(cell->car());
            value = ev.evalSequence(body);
        }
    } catch (...) {
        variable->setValue(std::move(saved));
        throw;
    }
    variable->setValue(std::move(saved));
    return value;
}

// (defun NAME (ARG ... / LOCAL ...) BODY ...)
LispValue defun(LispEvaluator&, const LispValue& forms) {
    const Args values = argList(forms, 2, -1);
    const LispValue& name = symbol(values[0]);
    if (name->isConstant())
        throw LispError("attempt to set a constant: " + name->text());
    if (lispListLength(values[1]) < 0)
        badType("listp", values[1]);
    std::vector<LispValue> params, locals;
    bool inLocals = false;
    // Names before "/" are parameters and those after it locals: (a b / c) gives params a, b and
    // locals c. Constants are refused in both groups.
    for (const LispObject* cell = values[1].get(); cell; cell = cell->cdr().get()) {
        const LispValue& item = symbol(cell->car());
        if (item->text() == "/" && !inLocals) {
            inLocals = true;
            continue;
        }
        if (item->isConstant())
            throw LispError("attempt to bind a constant: " + item->text());
        (inLocals ? locals : params).push_back(item);
    }
    // The function is stored as the symbol's ordinary value, so a function and a variable of one
    // name replace each other. It happens after all checks, so a refused definition leaves the old
    // value. The body is what follows the name and the argument list.
    name->setValue(LispObject::makeUsubr(name->text(), std::move(params), std::move(locals),
                                         forms->cdr()->cdr()));
    return name;
}

// --- strings ----------------------------------------------------------------

LispValue strcat(LispEvaluator&, const LispValue& args) {
    std::string text;
    for (const LispValue& value : argList(args, 0, -1))
        text += string(value);
    return LispObject::makeString(std::move(text));
}

LispValue itoa(LispEvaluator&, const LispValue& args) {
    return LispObject::makeString(std::to_string(integer(argList(args, 1, 1)[0])));
}

// The leading number of a text, as the host reads it: "12abc" gives 12 and
// text without a number 0.
LispValue atoi(LispEvaluator&, const LispValue& args) {
    const std::string& text = string(argList(args, 1, 1)[0]);
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos)
        return LispObject::makeInteger(0);
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand.
    // A minus sign it reads itself.
    if (text[i] == '+')
        ++i;
    long long value = 0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    // On overflow from_chars leaves the value untouched, so the 32-bit limit on the side of the
    // sign is put in. This concerns only text beyond 64 bits; smaller numbers are wrapped, so
    // "4294967297" gives 1.
    if (result.ec == std::errc::result_out_of_range)
        value = text[i] == '-' ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
    return LispObject::makeInteger(wrap(value));
}

LispValue atof(LispEvaluator&, const LispValue& args) {
    const std::string& text = string(argList(args, 1, 1)[0]);
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos)
        return LispObject::makeReal(0.0);
    if (text[i] == '+')
        ++i;
    double value = 0.0;
    std::from_chars(text.data() + i, text.data() + text.size(), value, std::chars_format::general);
    return LispObject::makeReal(value);
}

// Adds up the lengths of all arguments, counted in bytes: (strlen "ab" "cde") gives 5.
LispValue strlen(LispEvaluator&, const LispValue& args) {
    std::size_t length = 0;
    for (const LispValue& value : argList(args, 0, -1))
        length += string(value).size();
    return LispObject::makeInteger(static_cast<std::int32_t>(length));
}

// (substr TEXT START [LENGTH]) with START counted from 1.
LispValue substr(LispEvaluator&, const LispValue& args) {
    const Args values = argList(args, 2, 3);
    const std::string& text = string(values[0]);
    const std::int32_t start = integer(values[1]);
    if (start < 1)
        throw LispError("bad argument value: positive " + std::to_string(start));
    // npos stands for the rest of the text and remains when no length is given.
    // std::string::substr also cuts a length that is too large.
    std::size_t count = std::string::npos;
    if (values.size() == 3) {
        const std::int32_t length = integer(values[2]);
        if (length < 0)
            throw LispError("bad argument value: non-negative " + std::to_string(length));
        count = static_cast<std::size_t>(length);
    }
    // Needed because std::string::substr throws its own exception, not a LispError, for a position
    // beyond the end. Otherwise START is shifted to count from 0: (substr "hello" 2 3) takes three
    // characters from index 1, "ell".
    if (static_cast<std::size_t>(start) > text.size())
        return LispObject::makeString("");
    return LispObject::makeString(text.substr(static_cast<std::size_t>(start) - 1, count));
}

LispValue strcase(LispEvaluator&, const LispValue& args) {
    const Args values = argList(args, 1, 2);
    std::string text = string(values[0]);
    // The second argument counts when it is there and not nil, and then selects lower case;
    // otherwise the text becomes upper case.
    const bool lower = values.size() == 2 && values[1];
    // Only ASCII letters change, independent of the locale; the bytes of other characters stay as
    // they are.
    for (char& c : text) {
        if (lower && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (!lower && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return LispObject::makeString(std::move(text));
}

// --- output -----------------------------------------------------------------

// (princ) with no argument returns the symbol with the empty name, whose
// printed form is empty: the usual quiet end of a command function.
LispValue quietValue(LispEvaluator& ev) { return ev.symbols().intern(""); }

LispValue princ(LispEvaluator& ev, const LispValue& args) {
    const Args values = argList(args, 0, 1);
    if (values.empty())
        return quietValue(ev);
    ev.host().print(LispObject::toText(values[0], false));
    return values[0];
}

LispValue prin1(LispEvaluator& ev, const LispValue& args) {
    const Args values = argList(args, 0, 1);
    if (values.empty())
        return quietValue(ev);
    ev.host().print(LispObject::toText(values[0], true));
    return values[0];
}

// Puts a line break before the value and a space after it, unlike PRIN1. Without an argument it
// prints just the line break.
LispValue print(LispEvaluator& ev, const LispValue& args) {
    const Args values = argList(args, 0, 1);
    if (values.empty()) {
        ev.host().print("\n");
        return quietValue(ev);
    }
    ev.host().print("\n" + LispObject::toText(values[0], true) + " ");
    return values[0];
}

LispValue terpri(LispEvaluator& ev, const LispValue& args) {
    argList(args, 0, 0);
    ev.host().print("\n");
    return nullptr;
}

// --- the host ---------------------------------------------------------------

// A list of two or three numbers, which the host takes as a point.
bool isPoint(const LispValue& value) {
    // The length test comes first because it also proves a proper list, so the walk below can use
    // car() and cdr() without checking types.
    const long count = lispListLength(value);
    if (count != 2 && count != 3)
        return false;
    for (const LispObject* cell = value.get(); cell; cell = cell->cdr().get())
        if (!cell->car() || !cell->car()->isNumber())
            return false;
    return true;
}

// Turns a value into the text typed at a command prompt. A point becomes its numbers joined by
// commas, so (1 2.5) gives "1,2.5". Reals go through exactReal so that no digits are lost on the
// way.
std::string commandToken(const LispValue& value) {
    if (isType(value, LispType::kString))
        return value->text();
    if (isType(value, LispType::kInteger))
        return std::to_string(value->integer());
    if (isType(value, LispType::kReal))
        return exactReal(value->number());
    if (isPoint(value)) {
        std::string text;
        for (const LispObject* cell = value.get(); cell; cell = cell->cdr().get()) {
            if (!text.empty())
                text += ',';
            const LispValue& c = cell->car();
            text += c->type() == LispType::kInteger ? std::to_string(c->integer()) : exactReal(c->number());
        }
        return text;
    }
    badType("command argument", value);
}

LispValue command(LispEvaluator& ev, const LispValue& args) {
    std::vector<std::string> tokens;
    // All arguments are converted before the host is called, so a bad one raises its error without
    // part of the command having run.
    for (const LispValue& value : argList(args, 0, -1))
        tokens.push_back(commandToken(value));
    if (!ev.host().runCommand(tokens))
        throw LispError("Function cancelled");
    return nullptr;
}

LispValue menucmd(LispEvaluator& ev, const LispValue& args) {
    const std::string& text = string(argList(args, 1, 1)[0]);
    const std::optional<std::string> result = ev.host().menucmd(text);
    return result ? LispObject::makeString(*result) : nullptr;
}

LispValue fromHost(const LispHostValue& value) {
    switch (value.kind) {
    case LispHostValue::kNil: return nullptr;
    case LispHostValue::kInteger: return LispObject::makeInteger(value.integer);
    case LispHostValue::kReal: return LispObject::makeReal(value.real);
    case LispHostValue::kString: return LispObject::makeString(value.text);
    // The id 0 means no entity and becomes nil.
    case LispHostValue::kEname: return value.id ? LispObject::makeEname(value.id) : nullptr;
    case LispHostValue::kPoint: {
        LispValue list;
        // cons adds at the front, so the coordinates are taken from last to first to end up as (x
        // y z), or (x y) for a 2D point.
        for (int i = value.point3d ? 2 : 1; i >= 0; --i)
            list = LispObject::cons(LispObject::makeReal(value.point[i]), std::move(list));
        return list;
    }
    }
    return nullptr;
}

LispHostValue toHost(const LispValue& value) {
    LispHostValue result;
    if (!value)
        return result;
    switch (value->type()) {
    case LispType::kInteger:
        result.kind = LispHostValue::kInteger;
        result.integer = value->integer();
        return result;
    case LispType::kReal:
        result.kind = LispHostValue::kReal;
        result.real = value->number();
        return result;
    case LispType::kString:
        result.kind = LispHostValue::kString;
        result.text = value->text();
        return result;
    default: break;
    }
    // Only lists that are points get past this line, which also keeps the index below within three
    // coordinates. Symbols and entity names are refused here.
    if (!isPoint(value))
        badType("variable value", value);
    result.kind = LispHostValue::kPoint;
    int i = 0;
    for (const LispObject* cell = value.get(); cell; cell = cell->cdr().get())
        result.point[i++] = cell->car()->number();
    // i is now the number of coordinates stored, so a list of two numbers goes out as a 2D point.
    result.point3d = i == 3;
    return result;
}

LispValue getvar(LispEvaluator& ev, const LispValue& args) {
    return fromHost(ev.host().getVar(string(argList(args, 1, 1)[0])));
}

// A refusal by the host becomes a LispError naming the variable and the value. On success the
// argument itself is returned, not a value read back from the host.
LispValue setvar(LispEvaluator& ev, const LispValue& args) {
    const Args values = argList(args, 2, 2);
    const std::string& name = string(values[0]);
    if (!ev.host().setVar(name, toHost(values[1])))
        throw LispError("variable setting rejected: " + LispObject::toText(values[0], true) + " " +
                        LispObject::toText(values[1], true));
    return values[1];
}

struct Entry {
    const char* name;
    LispSubr function;
    // True for functions that receive their forms unevaluated. A function that calls ev.eval on
    // its own arguments needs true here, or they would be evaluated twice.
    bool special;
};

const Entry kEntries[] = {
    {"+", add, false},          {"-", subtract, false},      {"*", multiply, false},
    {"/", divide, false},       {"1+", onePlus, false},      {"1-", oneMinus, false},
    {"=", equal, false},        {"/=", notEqual, false},     {"<", ordered<less>, false},
    {">", ordered<greater>, false}, {"<=", ordered<lessEqual>, false}, {">=", ordered<greaterEqual>, false},
    {"NOT", notFn, false},      {"NULL", notFn, false},      {"AND", andForm, true},
    {"OR", orForm, true},       {"CAR", car, false},         {"CDR", cdr, false},
    {"CADR", cadr, false},      {"CADDR", caddr, false},     {"LIST", list, false},
    {"CONS", cons, false},      {"LENGTH", length, false},   {"ASSOC", assoc, false},
    {"EQ", eq, false},          {"EQUAL", equalFn, false},   {"QUOTE", quote, true},
    {"SETQ", setq, true},       {"IF", ifForm, true},        {"PROGN", progn, true},
    {"WHILE", whileForm, true}, {"REPEAT", repeat, true},    {"COND", cond, true},
    {"FOREACH", foreach, true}, {"DEFUN", defun, true},      {"STRCAT", strcat, false},
    {"ITOA", itoa, false},      {"ATOI", atoi, false},       {"ATOF", atof, false},
    {"STRLEN", strlen, false},  {"SUBSTR", substr, false},   {"STRCASE", strcase, false},
    {"PRINC", princ, false},    {"PRIN1", prin1, false},     {"PRINT", print, false},
    {"TERPRI", terpri, false},  {"COMMAND", command, false}, {"MENUCMD", menucmd, false},
    {"GETVAR", getvar, false},  {"SETVAR", setvar, false},
};

}  // namespace

// Built-ins are ordinary symbol values, so installing again overwrites whatever those symbols hold
// by then.
void LispBuiltins::install(LispSymbolTable& symbols) {
    for (const Entry& entry : kEntries)
        symbols.intern(entry.name)->setValue(LispObject::makeSubr(entry.name, entry.function, entry.special));
    const LispValue& pi = symbols.intern("PI");
    pi->setValue(LispObject::makeReal(3.14159265358979323846));
}
