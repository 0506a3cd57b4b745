/*
 * Keeps the program's own variables in a table and reads and writes the rest as header variables
 * of the working drawing. Lookups try the table before the header, so a table entry hides a header
 * variable of the same name. typeOf decides what a name is, and parse and set go by it; get falls
 * back once more, to header values the drawing carries without a known entry. set is the path that
 * checks new values and tells the editor reactors. toResbuf and fromResbuf convert between Value
 * and result buffers.
 */
#include "host/ap/AcEdSystemVariables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "host/db/core/AcDbDatabase.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"

namespace {
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

AcDbDatabase* currentDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

bool readReal(const std::string& text, double& v) {
    if (text.empty()) return false;
    char* end = nullptr;
    v = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(v);
}

bool readInt(const std::string& text, long& v) {
    if (text.empty()) return false;
    char* end = nullptr;
    v = std::strtol(text.c_str(), &end, 10);
    return end && *end == '\0';
}

// Rounds to four decimals, then drops trailing zeros and a bare point: 2.5 goes through "2.5000"
// to "2.5", and 10 through "10.0000" to "10". A small negative such as -0.00001 ends as "-0",
// which becomes "0".
std::string realText(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s.empty() ? "0" : s;
}
}  // namespace

AcEdSystemVariables& AcEdSystemVariables::instance() {
    // Created once and never deleted, so it stays usable while other static objects are destroyed
    // at exit.
    static AcEdSystemVariables* s_vars = new AcEdSystemVariables();
    return *s_vars;
}

const AcEdSystemVariables::Variable* AcEdSystemVariables::find(const std::string& name) const {
    for (const Variable& v : m_vars)
        if (strcasecmp(v.name.c_str(), name.c_str()) == 0) return &v;
    return nullptr;
}

AcEdSystemVariables::Variable* AcEdSystemVariables::find(const std::string& name) {
    return const_cast<Variable*>(static_cast<const AcEdSystemVariables*>(this)->find(name));
}

// min and max are inclusive and are applied by set, not here, so the starting value is stored
// unchecked. A name defined before is replaced whole, with its value, its limits and its getter
// and setter.
void AcEdSystemVariables::defineInteger(const std::string& name, int value, bool readOnly, int min, int max) {
    Variable v;
    v.name = upper(name);
    v.type = RTSHORT;
    v.readOnly = readOnly;
    v.min = min;
    v.max = max;
    v.stored.type = RTSHORT;
    v.stored.integer = value;
    if (Variable* old = find(name)) *old = std::move(v);
    else m_vars.push_back(std::move(v));
}

void AcEdSystemVariables::defineReal(const std::string& name, double value, bool readOnly) {
    Variable v;
    v.name = upper(name);
    v.type = RTREAL;
    v.readOnly = readOnly;
    v.stored.type = RTREAL;
    v.stored.real = value;
    if (Variable* old = find(name)) *old = std::move(v);
    else m_vars.push_back(std::move(v));
}

void AcEdSystemVariables::defineString(const std::string& name, const std::string& value, bool readOnly) {
    Variable v;
    v.name = upper(name);
    v.type = RTSTR;
    v.readOnly = readOnly;
    v.stored.type = RTSTR;
    v.stored.text = value;
    if (Variable* old = find(name)) *old = std::move(v);
    else m_vars.push_back(std::move(v));
}

void AcEdSystemVariables::defineValue(const std::string& name, const Value& value, bool readOnly) {
    Variable v;
    v.name = upper(name);
    // The type comes from the first value and holds until the name is defined again; set converts
    // later values to it or refuses them.
    v.type = value.type;
    v.readOnly = readOnly;
    v.stored = value;
    if (Variable* old = find(name)) *old = std::move(v);
    else m_vars.push_back(std::move(v));
}

void AcEdSystemVariables::defineComputed(const std::string& name, short type, std::function<Value()> get,
                                         std::function<bool(const Value&)> set) {
    Variable v;
    v.name = upper(name);
    v.type = type;
    // Without a setter the variable is read-only. This is tested before set is moved away below,
    // while the parameter still tells whether one was given.
    v.readOnly = !set;
    v.get = std::move(get);
    v.set = std::move(set);
    if (Variable* old = find(name)) *old = std::move(v);
    else m_vars.push_back(std::move(v));
}

// Header values that only getOtherHeader can read do not count as existing, since typeOf does not
// know them.
bool AcEdSystemVariables::exists(const std::string& name) const { return typeOf(name) != RTNONE; }

bool AcEdSystemVariables::isReadOnly(const std::string& name) const {
    // A table entry decides alone, even for a name the header also has. An unknown name gives
    // false, so set checks the type first.
    if (const Variable* v = find(name)) return v->readOnly;
    const AcDbHeaderVarInfo* info = AcDbHeaderVariables::headerVarInfo(name.c_str());
    // The drawing's version and handle seed are the host's to keep.
    return info && (strcasecmp(info->name, "ACADVER") == 0 || strcasecmp(info->name, "HANDSEED") == 0);
}

short AcEdSystemVariables::typeOf(const std::string& name) const {
    if (name.empty() || name[0] == '$') return RTNONE;
    if (const Variable* v = find(name)) return v->type;
    const AcDbHeaderVarInfo* info = AcDbHeaderVariables::headerVarInfo(name.c_str());
    if (!info) return RTNONE;
    // The number of coordinates goes first, because a point's group code kind does not tell 2D
    // from 3D. Kinds without a case below, such as handles, are treated as text.
    if (info->dimensions == 2) return RTPOINT;
    if (info->dimensions == 3) return RT3DPOINT;
    switch (acdbGroupCodeValueKind(info->dxfCode)) {
    case AcDbGroupValueKind::kReal: return RTREAL;
    case AcDbGroupValueKind::kInt16:
    case AcDbGroupValueKind::kBool: return RTSHORT;
    case AcDbGroupValueKind::kInt32:
    case AcDbGroupValueKind::kInt64: return RTLONG;
    case AcDbGroupValueKind::kPoint: return RT3DPOINT;
    default: return RTSTR;
    }
}

std::vector<std::string> AcEdSystemVariables::names() const {
    std::vector<std::string> host;
    for (const Variable& v : m_vars) host.push_back(v.name);
    std::sort(host.begin(), host.end());
    std::vector<std::string> header;
    for (int i = 0; i < AcDbHeaderVariables::headerVarCount(); ++i) {
        const AcDbHeaderVarInfo* info = AcDbHeaderVariables::headerVarInfo(i);
        // Names the table hides are left out, so they are not listed twice. The result is two
        // sorted blocks, table first, not one sorted list.
        if (info && !find(info->name)) header.push_back(info->name);
    }
    std::sort(header.begin(), header.end());
    host.insert(host.end(), header.begin(), header.end());
    return host;
}

int AcEdSystemVariables::getHeader(AcDbDatabase* db, const std::string& name, Value& value) const {
    if (!db) return RTERROR;
    resbuf* chain = nullptr;
    // The chain is this function's to release at the end, after value has taken its copies. value
    // stays untouched when the read fails.
    if (db->getHeaderVar(name.c_str(), chain) != Acad::eOk || !chain) return RTERROR;
    value = Value();
    value.type = typeOf(name);
    const resbuf* rb = chain;
    switch (acdbGroupCodeValueKind(rb->restype)) {
    case AcDbGroupValueKind::kString:
    case AcDbGroupValueKind::kHandle:
        value.text = rb->resval.rstring ? rb->resval.rstring : "";
        break;
    case AcDbGroupValueKind::kReal: value.real = rb->resval.rreal; break;
    case AcDbGroupValueKind::kPoint:
        for (int i = 0; i < 3; ++i) value.point[i] = rb->resval.rpoint[i];
        break;
    case AcDbGroupValueKind::kInt16:
    case AcDbGroupValueKind::kBool: value.integer = rb->resval.rint; break;
    case AcDbGroupValueKind::kInt32: value.integer = rb->resval.rlong; break;
    case AcDbGroupValueKind::kInt64: value.integer = static_cast<int>(rb->resval.mnInt64); break;
    default: break;
    }
    acutRelRb(chain);
    return RTNORM;
}

int AcEdSystemVariables::setHeader(AcDbDatabase* db, const std::string& name, const Value& value) {
    const AcDbHeaderVarInfo* info = AcDbHeaderVariables::headerVarInfo(name.c_str());
    if (!db || !info) return RTERROR;
    // The buffer carries the variable's own group code, whose kind decides which union member is
    // filled and which value types fit. A whole number may go into a real variable, so 3 is stored
    // as 3.0, but a real is not taken for an integer one.
    resbuf* rb = acutNewRb(info->dxfCode);
    if (!rb) return RTERROR;
    bool ok = true;
    switch (acdbGroupCodeValueKind(info->dxfCode)) {
    case AcDbGroupValueKind::kString:
    case AcDbGroupValueKind::kHandle:
        if (value.type != RTSTR) ok = false;
        else rb->resval.rstring = acutNewString(value.text.c_str());
        break;
    case AcDbGroupValueKind::kReal:
        if (value.type == RTREAL) rb->resval.rreal = value.real;
        else if (value.type == RTSHORT || value.type == RTLONG) rb->resval.rreal = value.integer;
        else ok = false;
        break;
    case AcDbGroupValueKind::kPoint:
        if (value.type != RTPOINT && value.type != RT3DPOINT) ok = false;
        else for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = value.point[i];
        break;
    case AcDbGroupValueKind::kInt16:
    case AcDbGroupValueKind::kBool:
        // The range is checked before the cast, which would otherwise wrap 40000 to -25536.
        if ((value.type != RTSHORT && value.type != RTLONG) || value.integer < -32768 || value.integer > 32767)
            ok = false;
        else rb->resval.rint = static_cast<short>(value.integer);
        break;
    case AcDbGroupValueKind::kInt32:
        if (value.type != RTSHORT && value.type != RTLONG) ok = false;
        else rb->resval.rlong = value.integer;
        break;
    case AcDbGroupValueKind::kInt64:
        if (value.type != RTSHORT && value.type != RTLONG) ok = false;
        else rb->resval.mnInt64 = value.integer;
        break;
    default: ok = false; break;
    }
    // info->name gives the database the listed spelling, whatever case the caller typed. The
    // buffer is released here whether the value was taken or not.
    Acad::ErrorStatus es = ok ? db->setHeaderVar(info->name, rb) : Acad::eInvalidInput;
    acutRelRb(rb);
    return es == Acad::eOk ? RTNORM : RTREJ;
}

int AcEdSystemVariables::get(const std::string& name, Value& value) const {
    if (const Variable* v = find(name)) {
        // A getter runs on each read and nothing is cached. The declared type overrides the one it
        // returned, so the result agrees with typeOf.
        value = v->get ? v->get() : v->stored;
        value.type = v->type;
        return RTNORM;
    }
    if (typeOf(name) == RTNONE) return getOtherHeader(currentDatabase(), name, value);
    return getHeader(currentDatabase(), name, value);
}

int AcEdSystemVariables::getOtherHeader(AcDbDatabase* db, const std::string& name, Value& value) const {
    // A header variable of the file that the host has no entry for: read
    // as the file gave it (its first group).
    if (!db || name.empty() || name[0] == '$') return RTERROR;
    for (int i = 0; i < db->otherHeaderVarCount(); ++i) {
        // The first name that matches ends the search, even when its value is missing or of a kind
        // with no case, such as a 64-bit integer; both give RTERROR.
        if (strcasecmp(db->otherHeaderVarName(i), name.c_str()) != 0) continue;
        const resbuf* rb = db->otherHeaderVarValue(i);
        if (!rb) return RTERROR;
        value = Value();
        switch (acdbGroupCodeValueKind(rb->restype)) {
        case AcDbGroupValueKind::kString:
        case AcDbGroupValueKind::kHandle:
            value.type = RTSTR;
            value.text = rb->resval.rstring ? rb->resval.rstring : "";
            return RTNORM;
        case AcDbGroupValueKind::kReal:
            value.type = RTREAL;
            value.real = rb->resval.rreal;
            return RTNORM;
        case AcDbGroupValueKind::kPoint:
            value.type = RT3DPOINT;
            for (int k = 0; k < 3; ++k) value.point[k] = rb->resval.rpoint[k];
            return RTNORM;
        case AcDbGroupValueKind::kInt16:
        case AcDbGroupValueKind::kBool:
            value.type = RTSHORT;
            value.integer = rb->resval.rint;
            return RTNORM;
        case AcDbGroupValueKind::kInt32:
            value.type = RTLONG;
            value.integer = rb->resval.rlong;
            return RTNORM;
        default: return RTERROR;
        }
    }
    return RTERROR;
}

int AcEdSystemVariables::set(const std::string& name, const Value& value) {
    // RTERROR means an unknown name, or a header variable with no drawing; RTREJ means a read-only
    // one or a value that does not fit. Unknown and read-only names return before the reactors
    // hear of them.
    short type = typeOf(name);
    if (type == RTNONE) return RTERROR;
    if (isReadOnly(name)) return RTREJ;
    std::string key = upper(name);
    // From here on there is no early return, so this notice is followed by sysVarChanged, with
    // success false after a refusal. Reactors get the name in capitals, whatever was typed.
    acedEditor->send([&](AcEditorReactor* r) { r->sysVarWillChange(key.c_str()); });
    int status = RTREJ;
    if (Variable* v = find(name)) {
        Value fitted = value;
        bool ok = true;
        if (v->type == RTSHORT || v->type == RTLONG) {
            // Whole reals are taken: 2.0 becomes 2, while 2.5 fails both tests and is refused. The
            // limits are then checked on the converted number.
            if (value.type == RTREAL && value.real == std::floor(value.real)) fitted.integer = int(value.real);
            else if (value.type != RTSHORT && value.type != RTLONG) ok = false;
            ok = ok && fitted.integer >= v->min && fitted.integer <= v->max;
        } else if (v->type == RTREAL) {
            if (value.type == RTSHORT || value.type == RTLONG) fitted.real = value.integer;
            else if (value.type != RTREAL) ok = false;
        } else if (v->type == RTSTR) {
            ok = value.type == RTSTR;
        } else {
            ok = value.type == RTPOINT || value.type == RT3DPOINT;
        }
        // Set before the setter runs, so both the setter and the stored value see the declared
        // type; a 3D point given to a 2D variable is relabelled here.
        fitted.type = v->type;
        if (ok) {
            if (v->set) ok = v->set(fitted);
            else v->stored = fitted;
        }
        status = ok ? RTNORM : RTREJ;
    } else {
        status = setHeader(currentDatabase(), name, value);
    }
    bool success = status == RTNORM;
    acedEditor->send([&](AcEditorReactor* r) { r->sysVarChanged(key.c_str(), success); });
    return status;
}

std::string AcEdSystemVariables::format(const Value& value) {
    switch (value.type) {
    case RTSHORT:
    case RTLONG: return std::to_string(value.integer);
    case RTREAL: return realText(value.real);
    // The third coordinate of a 2D point is left out. Reals are rounded, so parsing the text need
    // not give the same value back: 0.00001 is written as "0".
    case RTPOINT: return realText(value.point[0]) + "," + realText(value.point[1]);
    case RT3DPOINT:
        return realText(value.point[0]) + "," + realText(value.point[1]) + "," + realText(value.point[2]);
    case RTSTR: return value.text;
    default: return std::string();
    }
}

// Converts by type only; limits and read-only names are left to set. value is reset first and may
// hold part of a point when the result is false.
bool AcEdSystemVariables::parse(const std::string& name, const std::string& text, Value& value) const {
    value = Value();
    value.type = typeOf(name);
    switch (value.type) {
    case RTSHORT:
    case RTLONG: {
        long v = 0;
        if (!readInt(text, v) || v < -2147483647L || v > 2147483647L) return false;
        value.integer = static_cast<int>(v);
        return true;
    }
    case RTREAL: return readReal(text, value.real);
    case RTPOINT:
    case RT3DPOINT: {
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (;;) {
            std::size_t comma = text.find(',', start);
            // At the last part comma is npos, and npos minus start is still large enough for
            // substr to take the rest.
            parts.push_back(text.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (parts.size() < 2 || parts.size() > 3) return false;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (!readReal(parts[i], value.point[i])) return false;
        return true;
    }
    case RTSTR: value.text = text; return true;
    default: return false;
    }
}

// Fills the type and value only; rbnext is left to the caller. A string is a new copy, which then
// belongs to the buffer.
bool AcEdSystemVariables::toResbuf(const Value& value, resbuf* rb) {
    if (!rb) return false;
    rb->restype = value.type;
    switch (value.type) {
    case RTSHORT: rb->resval.rint = static_cast<short>(value.integer); return true;
    case RTLONG: rb->resval.rlong = value.integer; return true;
    case RTREAL: rb->resval.rreal = value.real; return true;
    case RTPOINT:
    case RT3DPOINT:
        for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = value.point[i];
        return true;
    case RTSTR: rb->resval.rstring = acutNewString(value.text.c_str()); return true;
    default: return false;
    }
}

// Reads this one buffer and ignores rbnext. A null string counts as empty, and a type with no case
// gives false, which acedSetVar reports as RTREJ.
bool AcEdSystemVariables::fromResbuf(const resbuf* rb, Value& value) {
    if (!rb) return false;
    value = Value();
    value.type = rb->restype;
    switch (rb->restype) {
    case RTSHORT: value.integer = rb->resval.rint; return true;
    case RTLONG: value.integer = rb->resval.rlong; return true;
    case RTREAL: value.real = rb->resval.rreal; return true;
    case RTPOINT:
    case RT3DPOINT:
        for (int i = 0; i < 3; ++i) value.point[i] = rb->resval.rpoint[i];
        return true;
    case RTSTR: value.text = rb->resval.rstring ? rb->resval.rstring : ""; return true;
    default: return false;
    }
}
