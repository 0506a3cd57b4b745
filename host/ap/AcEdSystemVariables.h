#pragma once
#include <functional>
#include <string>
#include <vector>

#include "host/db/resbuf/AcDbResbuf.h"

class AcDbDatabase;

// The variables SETVAR, acedGetVar and acedSetVar reach by name: the host's
// own system variables, then the header variables of the current drawing.
// Names compare without regard to letter case.
class AcEdSystemVariables {
public:
    // A variable's value: type is RTSHORT, RTLONG, RTREAL, RTSTR, RTPOINT
    // (2D) or RT3DPOINT.
    struct Value {
        short type = RTNONE;
        int integer = 0;
        double real = 0.0;
        double point[3] = {0.0, 0.0, 0.0};
        std::string text;
    };

    static AcEdSystemVariables& instance();

    // A stored host variable; an integer one may be limited to [min, max].
    void defineInteger(const std::string& name, int value, bool readOnly = false, int min = -32768,
                       int max = 32767);
    void defineReal(const std::string& name, double value, bool readOnly = false);
    void defineString(const std::string& name, const std::string& value, bool readOnly = false);
    // A stored host variable of any type.
    void defineValue(const std::string& name, const Value& value, bool readOnly = false);
    // A host variable computed on each read; without a setter it is read-only.
    void defineComputed(const std::string& name, short type, std::function<Value()> get,
                        std::function<bool(const Value&)> set = nullptr);

    bool exists(const std::string& name) const;
    bool isReadOnly(const std::string& name) const;
    // The type of the variable's value; RTNONE for an unknown name.
    short typeOf(const std::string& name) const;
    // Every name, host variables first, each list sorted.
    std::vector<std::string> names() const;

    // RTNORM, or RTERROR for an unknown name (and, for header variables,
    // no current drawing). Header variables of the drawing's file that the
    // host keeps without knowing them are read too.
    int get(const std::string& name, Value& value) const;
    // Tells the editor reactors (sysVarWillChange, sysVarChanged). RTNORM;
    // RTERROR for an unknown name; RTREJ for a read-only variable or a
    // value that does not fit.
    int set(const std::string& name, const Value& value);

    // The text SETVAR shows and reads: integers as they are, reals with up
    // to 4 decimals, points as "x,y" or "x,y,z", strings as they are.
    static std::string format(const Value& value);
    // Reads typed text as a value of the variable's type; false when it
    // does not read.
    bool parse(const std::string& name, const std::string& text, Value& value) const;

    // The value as a result buffer and back.
    static bool toResbuf(const Value& value, resbuf* rb);
    static bool fromResbuf(const resbuf* rb, Value& value);

private:
    struct Variable {
        std::string name;
        short type = RTNONE;
        bool readOnly = false;
        int min = -32768, max = 32767;
        Value stored;
        std::function<Value()> get;
        std::function<bool(const Value&)> set;
    };
    AcEdSystemVariables() = default;
    const Variable* find(const std::string& name) const;
    Variable* find(const std::string& name);
    int getHeader(AcDbDatabase* db, const std::string& name, Value& value) const;
    int getOtherHeader(AcDbDatabase* db, const std::string& name, Value& value) const;
    int setHeader(AcDbDatabase* db, const std::string& name, const Value& value);

    std::vector<Variable> m_vars;
};
