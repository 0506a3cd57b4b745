#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A value crossing between the evaluator and the host: a system variable's
// value for getvar and setvar.
struct LispHostValue {
    enum Kind { kNil, kInteger, kReal, kString, kPoint, kEname };
    Kind kind = kNil;
    int integer = 0;
    std::uint32_t id = 0;  // kEname: the object's id
    double real = 0.0;
    std::string text;
    double point[3] = {0.0, 0.0, 0.0};
    bool point3d = true;  // a point of three coordinates, otherwise two
};

// One group of an object's data list: its DXF group code and value.
struct LispHostPair {
    int code = 0;
    LispHostValue value;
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

    // The drawing's objects, named by their ids (0: none). Without a
    // drawing the host has none of them.
    // An object's data list (extended data too with `withXdata`); false
    // for an id that names no readable object.
    virtual bool entityData(std::uint32_t id, bool withXdata, std::vector<LispHostPair>& data) {
        (void)id, (void)withXdata, (void)data;
        return false;
    }
    // The current drawing's last entity; the one after `after` (0: the first).
    virtual std::uint32_t lastEntity() { return 0; }
    virtual std::uint32_t nextEntity(std::uint32_t after) { return (void)after, 0; }
    // The object of a handle ("1F"); 0 for none.
    virtual std::uint32_t entityOfHandle(const std::string& handle) { return (void)handle, 0; }
    // Asks the user to pick one entity; false when none was picked.
    virtual bool pickEntity(const std::string& prompt, std::uint32_t& id, double point[3]) {
        (void)prompt, (void)id, (void)point;
        return false;
    }
    // A selection: mode "" asks the user; "X" every entity, "L" the last,
    // "P" the previous selection, "I" the pick-first set. False for a mode
    // the host does not know.
    virtual bool selectObjects(const std::string& mode, std::vector<std::uint32_t>& ids) {
        (void)mode, (void)ids;
        return false;
    }
};
