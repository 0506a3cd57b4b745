#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LispEvaluator;
class LispObject;

// A value of the expression evaluator. nil is the null pointer; everything
// else is shared, since lists share their tails freely.
using LispValue = std::shared_ptr<LispObject>;

// kEname names an object of the drawing (by its id); kPickset is a
// selection set of such names.
enum class LispType { kInteger, kReal, kString, kSymbol, kCons, kSubr, kUsubr, kEname, kPickset };

// A built-in function. `args` holds the evaluated arguments, or for a
// special form the unevaluated ones.
using LispSubr = LispValue (*)(LispEvaluator& evaluator, const LispValue& args);

class LispObject {
    struct Key {
        explicit Key() = default;
    };

public:
    static LispValue makeInteger(std::int32_t value);
    static LispValue makeReal(double value);
    static LispValue makeString(std::string text);
    static LispValue cons(LispValue car, LispValue cdr);
    // Symbols are made only by LispSymbolTable so that each name has one.
    static LispValue makeSymbol(std::string name);
    static LispValue makeSubr(std::string name, LispSubr function, bool specialForm);
    static LispValue makeUsubr(std::string name, std::vector<LispValue> params,
                               std::vector<LispValue> locals, LispValue body);
    // An entity name of the object id `id` (not 0).
    static LispValue makeEname(std::uint32_t id);
    // A selection set of entity names; each set made gets its own number.
    static LispValue makePickset(std::vector<LispValue> enames);

    LispObject(const LispObject&) = delete;
    LispObject& operator=(const LispObject&) = delete;
    // Tears lists down without recursion, so a list of any length or depth
    // is freed without exhausting the stack.
    ~LispObject();

    LispType type() const { return m_type; }
    bool isNumber() const { return m_type == LispType::kInteger || m_type == LispType::kReal; }
    std::int32_t integer() const { return m_integer; }
    // The value of a number as a real.
    double number() const { return m_type == LispType::kReal ? m_real : m_integer; }
    // String contents, symbol name, or function name.
    const std::string& text() const { return m_text; }

    const LispValue& car() const { return m_car; }
    const LispValue& cdr() const { return m_cdr; }

    // Symbols: the current value and whether it may be changed.
    const LispValue& value() const { return m_car; }
    void setValue(LispValue value) { m_car = std::move(value); }
    bool isConstant() const { return m_constant; }
    void setConstant() { m_constant = true; }

    std::uint32_t ename() const { return static_cast<std::uint32_t>(m_integer); }
    // A selection set's entity names.
    const std::vector<LispValue>& members() const { return m_params; }

    LispSubr subr() const { return m_subr; }
    bool isSpecialForm() const { return m_constant; }

    // User functions: arguments, locals and the body forms.
    const std::vector<LispValue>& params() const { return m_params; }
    const std::vector<LispValue>& locals() const { return m_locals; }
    const LispValue& body() const { return m_cdr; }

    // Bytes held by all values alive in the process.
    static std::size_t liveBytes();

    // Printed form: `escape` quotes strings and escapes their control
    // characters (prin1), otherwise strings print raw (princ). Lists nested
    // deeper than the printer's limit print as "(...)".
    static std::string toText(const LispValue& value, bool escape);
    // The real's form as the evaluator prints it, e.g. "2.0", "0.333333".
    static std::string realText(double value);

    // Only through the make functions above (the key is private).
    LispObject(Key, LispType type);

private:
    friend class LispListBuilder;
    static LispValue make(LispType type);
    static LispValue finish(LispValue object);

    LispType m_type;
    bool m_constant = false;  // symbols: protected; subrs: special form
    std::int32_t m_integer = 0;
    double m_real = 0.0;
    std::string m_text;
    LispValue m_car;  // also a symbol's value
    LispValue m_cdr;  // also a user function's body
    LispSubr m_subr = nullptr;
    std::vector<LispValue> m_params;
    std::vector<LispValue> m_locals;
    std::size_t m_footprint = 0;
};

// Builds a fresh list front to back.
class LispListBuilder {
public:
    void add(LispValue item);
    LispValue take() {
        m_tail = nullptr;
        return std::move(m_head);
    }

private:
    LispValue m_head;
    LispObject* m_tail = nullptr;
};

// Length of a proper list; -1 when `list` is not one (dotted or not a list).
long lispListLength(const LispValue& list);
