/*
 * Creates, counts, prints and frees the values of the evaluator. Each make function fills a fresh
 * object and passes it through finish(), which records its size in the process-wide total that the
 * destructor later lowers. Freeing a value moves its children to a shared queue, which the
 * outermost destructor empties in a loop. The total, the queue and the draining flag are plain
 * globals without a lock, so values must be made and freed on one thread. Printing recurses into
 * nested lists but walks along a list in a loop, so length costs no stack.
 */
#include "host/app/lisp/LispObject.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

std::size_t g_liveBytes = 0;
// Children of objects being destroyed wait here, so teardown never recurses
// more than one level. Kept for the process, so freeing allocates nothing,
// and never destroyed, so values freed at exit (an evaluator held in a
// static) still find it.
std::vector<LispValue>& pending() {
    static auto* values = new std::vector<LispValue>;
    return *values;
}
// True while some destructor is emptying the queue; destructors that run meanwhile just add their
// children and return.
bool g_draining = false;

constexpr int kPrintDepthLimit = 100;

void appendEscaped(std::string& out, const std::string& text) {
    out += '"';
    // Taken as unsigned so that bytes from 128 up pass the control character test below and are
    // copied unchanged.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case 27: out += "\\e"; break;
        default:
            if (c < 32 || c == 127) {
                char buffer[8];
                // The three fixed digits keep a following digit apart: byte 1 before the character
                // 2 prints as \0012, which the reader takes as \001 and then 2.
                std::snprintf(buffer, sizeof buffer, "\\%03o", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void print(std::string& out, const LispValue& value, bool escape, int depth) {
    if (!value) {
        out += "nil";
        return;
    }
    switch (value->type()) {
    case LispType::kInteger: out += std::to_string(value->integer()); return;
    case LispType::kReal: out += LispObject::realText(value->number()); return;
    case LispType::kString:
        if (escape)
            appendEscaped(out, value->text());
        else
            out += value->text();
        return;
    case LispType::kSymbol: out += value->text(); return;
    case LispType::kSubr: out += "#<SUBR " + value->text() + ">"; return;
    case LispType::kUsubr: out += "#<USUBR " + value->text() + ">"; return;
    case LispType::kEname: {
        char text[40];
        std::snprintf(text, sizeof text, "<Entity name: %x>", value->ename());
        out += text;
        return;
    }
    case LispType::kPickset: out += "<Selection set: " + std::to_string(value->integer()) + ">"; return;
    case LispType::kCons: break;
    }
    // The outermost list has depth 0, so 100 levels print and a list at the next level becomes
    // "(...)".
    if (depth >= kPrintDepthLimit) {
        out += "(...)";
        return;
    }
    out += '(';
    const LispObject* cell = value.get();
    for (;;) {
        print(out, cell->car(), escape, depth + 1);
        const LispValue& rest = cell->cdr();
        if (!rest)
            break;
        // A tail that is neither nil nor a cell ends the list as a dotted pair, as in (1 2 . 3).
        if (rest->type() != LispType::kCons) {
            out += " . ";
            print(out, rest, escape, depth + 1);
            break;
        }
        out += ' ';
        cell = rest.get();
    }
    out += ')';
}

}  // namespace

LispObject::LispObject(Key, LispType type) : m_type(type) {}

LispValue LispObject::make(LispType type) { return std::make_shared<LispObject>(Key{}, type); }

LispValue LispObject::finish(LispValue object) {
    // Must run after the text and vectors are filled, since their capacity is measured once.
    // Linking a cell later leaves the size unchanged, which is why LispListBuilder may set m_cdr
    // afterwards.
    object->m_footprint = sizeof(LispObject) + object->m_text.capacity() +
                          (object->m_params.capacity() + object->m_locals.capacity()) * sizeof(LispValue);
    g_liveBytes += object->m_footprint;
    return object;
}

LispObject::~LispObject() {
    g_liveBytes -= m_footprint;
    if (!m_car && !m_cdr)
        return;
    std::vector<LispValue>& queue = pending();
    if (m_car)
        queue.push_back(std::move(m_car));
    if (m_cdr)
        queue.push_back(std::move(m_cdr));
    if (g_draining)
        return;
    g_draining = true;
    // For (1 2 3) the first cell queues 1 and the second cell; freeing that one queues 2 and the
    // third cell, and so on, while the stack stays flat.
    while (!queue.empty()) {
        // Moved out and popped before the reset, because the reset can push to the queue and
        // reallocate the storage that back() refers to.
        LispValue next = std::move(queue.back());
        queue.pop_back();
        next.reset();  // may queue its own children
    }
    g_draining = false;
}

LispValue LispObject::makeInteger(std::int32_t value) {
    LispValue object = make(LispType::kInteger);
    object->m_integer = value;
    return finish(std::move(object));
}

LispValue LispObject::makeReal(double value) {
    LispValue object = make(LispType::kReal);
    object->m_real = value;
    return finish(std::move(object));
}

LispValue LispObject::makeString(std::string text) {
    LispValue object = make(LispType::kString);
    object->m_text = std::move(text);
    return finish(std::move(object));
}

LispValue LispObject::cons(LispValue car, LispValue cdr) {
    LispValue object = make(LispType::kCons);
    object->m_car = std::move(car);
    object->m_cdr = std::move(cdr);
    return finish(std::move(object));
}

LispValue LispObject::makeSymbol(std::string name) {
    LispValue object = make(LispType::kSymbol);
    object->m_text = std::move(name);
    return finish(std::move(object));
}

LispValue LispObject::makeSubr(std::string name, LispSubr function, bool specialForm) {
    LispValue object = make(LispType::kSubr);
    object->m_text = std::move(name);
    object->m_subr = function;
    object->m_constant = specialForm;
    return finish(std::move(object));
}

LispValue LispObject::makeUsubr(std::string name, std::vector<LispValue> params,
                                std::vector<LispValue> locals, LispValue body) {
    LispValue object = make(LispType::kUsubr);
    object->m_text = std::move(name);
    object->m_params = std::move(params);
    object->m_locals = std::move(locals);
    object->m_cdr = std::move(body);
    return finish(std::move(object));
}

LispValue LispObject::makeEname(std::uint32_t id) {
    LispValue object = make(LispType::kEname);
    // Ids above the signed range are stored as negative numbers, and ename() casts them back:
    // 4294967295 is held as -1.
    object->m_integer = static_cast<std::int32_t>(id);
    return finish(std::move(object));
}

LispValue LispObject::makePickset(std::vector<LispValue> enames) {
    static std::int32_t s_sets = 0;
    LispValue object = make(LispType::kPickset);
    // The counter is shared by all evaluators in the process and starts at 1; the number is what
    // the printed form shows.
    object->m_integer = ++s_sets;
    object->m_params = std::move(enames);
    return finish(std::move(object));
}

std::size_t LispObject::liveBytes() { return g_liveBytes; }

std::string LispObject::toText(const LispValue& value, bool escape) {
    std::string out;
    print(out, value, escape, 0);
    return out;
}

std::string LispObject::realText(double value) {
    // to_chars rather than printf: the host may run under a locale whose
    // decimal separator is a comma.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    std::string text(buffer, result.ptr);
    // What is left without a point gets one, so that a finite real never looks like an integer: 2
    // becomes "2.0" and 1e+10 becomes "1.0e+10". Infinity and NaN stay as they are.
    if (!std::isfinite(value) || text.find('.') != std::string::npos)
        return text;
    const auto e = text.find('e');
    if (e == std::string::npos)
        return text + ".0";
    return text.insert(e, ".0");
}

void LispListBuilder::add(LispValue item) {
    LispValue cell = LispObject::cons(std::move(item), nullptr);
    // Fetched before the cell is moved away. The bare pointer stays valid because the chain from
    // m_head owns the cell.
    LispObject* last = cell.get();
    if (m_tail)
        m_tail->m_cdr = std::move(cell);
    else
        m_head = std::move(cell);
    m_tail = last;
}

long lispListLength(const LispValue& list) {
    long length = 0;
    // nil has length 0; (1 . 2) passes one cell, meets the integer 2 and gives -1.
    for (const LispObject* cell = list.get(); cell; cell = cell->cdr().get()) {
        if (cell->type() != LispType::kCons)
            return -1;
        ++length;
    }
    return length;
}
