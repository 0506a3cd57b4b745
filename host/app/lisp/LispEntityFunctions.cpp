/*
 * Gives Lisp code access to the drawing's entities and to selection sets. Each function checks its
 * arguments, asks the host where needed, and turns the ids it gets into entity names, with the id
 * 0 meaning none and becoming nil. Selection sets are built once from the host's ids; SSLENGTH and
 * SSNAME then read the stored members without asking the host again.
 */
#include "host/app/lisp/LispEntityFunctions.h"

#include <cstdint>
#include <string>
#include <vector>

#include "host/app/lisp/LispError.h"
#include "host/app/lisp/LispEvaluator.h"
#include "host/app/lisp/LispHost.h"
#include "host/app/lisp/LispSymbolTable.h"

namespace {

// Copies the elements into a vector, so the values stay alive on their own while the function
// runs. Both limits are inclusive, and a dotted end is refused.
std::vector<LispValue> arguments(const LispValue& args, std::size_t min, std::size_t max) {
    std::vector<LispValue> out;
    for (const LispObject* cell = args.get(); cell; cell = cell->cdr().get()) {
        if (cell->type() != LispType::kCons) throw LispError("malformed list");
        out.push_back(cell->car());
    }
    if (out.size() < min) throw LispError("too few arguments");
    if (out.size() > max) throw LispError("too many arguments");
    return out;
}

[[noreturn]] void badType(const char* predicate, const LispValue& value) {
    throw LispError(std::string("bad argument type: ") + predicate + ": " + LispObject::toText(value, true));
}

// Refuses nil as well, so a caller that allows nil has to test for it first, as ENTNEXT does.
std::uint32_t ename(const LispValue& value) {
    if (!value || value->type() != LispType::kEname) badType("lentityp", value);
    return value->ename();
}

const LispValue& pickset(const LispValue& value) {
    if (!value || value->type() != LispType::kPickset) badType("lselsetp", value);
    return value;
}

const std::string& string(const LispValue& value) {
    if (!value || value->type() != LispType::kString) badType("stringp", value);
    return value->text();
}

LispValue enameOrNil(std::uint32_t id) { return id ? LispObject::makeEname(id) : nullptr; }

LispValue point(const double p[3], bool threeD) {
    LispValue list;
    // Built from the last coordinate to the first, because cons adds at the front.
    for (int i = threeD ? 2 : 1; i >= 0; --i) list = LispObject::cons(LispObject::makeReal(p[i]), std::move(list));
    return list;
}

LispValue value(const LispHostValue& v) {
    switch (v.kind) {
    case LispHostValue::kNil: return nullptr;
    case LispHostValue::kInteger: return LispObject::makeInteger(v.integer);
    case LispHostValue::kReal: return LispObject::makeReal(v.real);
    case LispHostValue::kString: return LispObject::makeString(v.text);
    case LispHostValue::kEname: return enameOrNil(v.id);
    case LispHostValue::kPoint: return nullptr;  // points are spliced into their pair
    }
    return nullptr;
}

// (entget ename): the object's data as (code . value) pairs; points as
// (code x y z).
LispValue entget(LispEvaluator& ev, const LispValue& args) {
    std::vector<LispValue> a = arguments(args, 1, 2);
    std::vector<LispHostPair> data;
    // The second argument is passed on as a flag, true when present and not nil. When the host has
    // no data for the entity the result is nil, not an error.
    if (!ev.host().entityData(ename(a[0]), a.size() > 1 && a[1], data)) return nullptr;
    LispListBuilder list;
    for (const LispHostPair& pair : data) {
        LispValue code = LispObject::makeInteger(pair.code);
        if (pair.value.kind == LispHostValue::kPoint)
            list.add(LispObject::cons(std::move(code), point(pair.value.point, true)));
        else
            list.add(LispObject::cons(std::move(code), value(pair.value)));
    }
    return list.take();
}

LispValue entlast(LispEvaluator& ev, const LispValue& args) {
    arguments(args, 0, 0);
    return enameOrNil(ev.host().lastEntity());
}

// (entnext) the drawing's first entity; (entnext ename) the one after it.
LispValue entnext(LispEvaluator& ev, const LispValue& args) {
    std::vector<LispValue> a = arguments(args, 0, 1);
    // A missing argument and nil both pass 0, which asks for the first entity, so a loop can start
    // from a nil variable. It ends when the host returns 0.
    return enameOrNil(ev.host().nextEntity(a.empty() || !a[0] ? 0 : ename(a[0])));
}

// (entsel [prompt]): (ename point) of the object picked, nil when none.
LispValue entsel(LispEvaluator& ev, const LispValue& args) {
    std::vector<LispValue> a = arguments(args, 0, 1);
    std::string prompt = a.empty() || !a[0] ? std::string("Select object: ") : string(a[0]);
    std::uint32_t id = 0;
    double at[3] = {0.0, 0.0, 0.0};
    // A failed pick and an id of 0 both count as nothing picked.
    if (!ev.host().pickEntity(prompt, id, at) || !id) return nullptr;
    // Here the point stays nested as the second element, (ename (x y z)), so CADR returns it
    // whole.
    return LispObject::cons(LispObject::makeEname(id), LispObject::cons(point(at, true), nullptr));
}

LispValue handent(LispEvaluator& ev, const LispValue& args) {
    std::vector<LispValue> a = arguments(args, 1, 1);
    return enameOrNil(ev.host().entityOfHandle(string(a[0])));
}

// (ssget [mode]): a selection set; nil when nothing was chosen. Modes:
// none (the user selects), "X" (every entity), "L" (the last), "P" (the
// previous selection), "I" (the pick-first set).
LispValue ssget(LispEvaluator& ev, const LispValue& args) {
    std::vector<LispValue> a = arguments(args, 0, 1);
    std::string mode = a.empty() || !a[0] ? std::string() : string(a[0]);
    std::vector<std::uint32_t> ids;
    if (!ev.host().selectObjects(mode, ids))
        throw LispError("invalid selection mode: " + LispObject::toText(a[0], true));
    // A set is made only when something was chosen, so one that comes from here has at least one
    // member and a plain nil test is enough for the caller.
    if (ids.empty()) return nullptr;
    std::vector<LispValue> members;
    members.reserve(ids.size());
    for (std::uint32_t id : ids) members.push_back(LispObject::makeEname(id));
    return LispObject::makePickset(std::move(members));
}

LispValue sslength(LispEvaluator&, const LispValue& args) {
    std::vector<LispValue> a = arguments(args, 1, 1);
    const LispValue& set = pickset(a[0]);
    return LispObject::makeInteger(static_cast<std::int32_t>(set->members().size()));
}

LispValue ssname(LispEvaluator&, const LispValue& args) {
    std::vector<LispValue> a = arguments(args, 2, 2);
    const LispValue& set = pickset(a[0]);
    if (!a[1] || !a[1]->isNumber()) badType("numberp", a[1]);
    double index = a[1]->number();
    // Tested as a double before the cast, since casting a negative or too large value to size_t
    // would be undefined. In a set of three, index 3 gives nil; a fraction is cut off, so 1.9
    // takes the second member.
    if (index < 0 || index >= static_cast<double>(set->members().size())) return nullptr;
    return set->members()[static_cast<std::size_t>(index)];
}

struct Entry {
    const char* name;
    LispSubr function;
};

const Entry kEntries[] = {
    {"ENTGET", entget}, {"ENTLAST", entlast}, {"ENTNEXT", entnext}, {"ENTSEL", entsel},
    {"HANDENT", handent}, {"SSGET", ssget}, {"SSLENGTH", sslength}, {"SSNAME", ssname},
};
}  // namespace

void LispEntityFunctions::install(LispSymbolTable& symbols) {
    // All of these take evaluated arguments, so the table has no column for special forms and
    // false is passed for each.
    for (const Entry& entry : kEntries)
        symbols.intern(entry.name)->setValue(LispObject::makeSubr(entry.name, entry.function, false));
}
