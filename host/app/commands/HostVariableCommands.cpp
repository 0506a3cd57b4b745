/*
 * Lists the host's system variables, prompts for new values and defines the host's own set. SETVAR
 * with a name and the command processor's variable handler both end in editVariable, which reads,
 * parses and stores through AcEdSystemVariables. defineSystemVariables fills that registry with
 * two kinds of entry: some are given a starting value, others a function that works the value out
 * from the command processor, the document, the database or the clock.
 */
#include "host/app/commands/HostVariableCommands.h"

#include <cctype>
#include <ctime>
#include <unistd.h>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcApUndoHistory.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcEdSystemVariables.h"
#include "host/app/commands/HostCommandSupport.h"
#include "host/dxf/DxfFile.h"

namespace {
using S = HostCommandSupport;
using Value = AcEdSystemVariables::Value;

std::string shown(const Value& v) {
    std::string text = AcEdSystemVariables::format(v);
    // The quotes make an empty string visible as a pair of quotes in lists and prompts.
    return v.type == RTSTR ? "\"" + text + "\"" : text;
}

std::string upper(std::string s) {
    // std::toupper is undefined for negative values, which a plain char may hold, hence the step
    // through unsigned char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void listVariables() {
    std::string pattern;
    if (AcEdCommandLine::instance().ask("Enter variable(s) to list <*>: ", AcEdInputSource::Mode::kAnswer,
                                        pattern) != RTNORM)
        return;
    pattern = upper(pattern);
    if (pattern.empty() || pattern == "*") pattern.clear();
    AcEdSystemVariables& vars = AcEdSystemVariables::instance();
    for (const std::string& name : vars.names()) {
        // The pattern is a plain prefix: DWG lists DWGNAME, DWGPREFIX and DWGTITLED. Only a lone *
        // has a special meaning; a star after other letters is compared as a character.
        if (!pattern.empty() && name.rfind(pattern, 0) != 0) continue;
        Value v;
        if (vars.get(name, v) != RTNORM) continue;
        std::string line = name;
        // Values start at column 16, but a longer name still gets one space after it: 7 characters
        // are padded to 16, 16 characters to 17.
        line.resize(std::max<std::size_t>(line.size() + 1, 16), ' ');
        line += shown(v);
        if (vars.isReadOnly(name)) line += "  (read only)";
        S::print(line + "\n");
    }
}

void setvar() {
    std::string name;
    if (AcEdCommandLine::instance().ask("Enter variable name or [?]: ", AcEdInputSource::Mode::kAnswer, name) !=
            RTNORM ||
        name.empty())
        return;
    if (name == "?") {
        listVariables();
        return;
    }
    HostVariableCommands::editVariable(name.c_str());
}

Value integer(int v) {
    Value value;
    value.type = RTSHORT;
    value.integer = v;
    return value;
}

Value text(const std::string& s) {
    Value value;
    value.type = RTSTR;
    value.text = s;
    return value;
}
}  // namespace

void HostVariableCommands::editVariable(const char* rawName) {
    AcEdSystemVariables& vars = AcEdSystemVariables::instance();
    std::string name = upper(rawName);
    Value current;
    // The value read here also supplies the type and the default for the prompts below.
    if (!vars.exists(name) || vars.get(name, current) != RTNORM) {
        S::print("Unknown variable name.  Type SETVAR ? for a list of variables.\n");
        return;
    }
    if (vars.isReadOnly(name)) {
        S::print(name + " = " + shown(current) + " (read only)\n");
        return;
    }
    // Asks until a value is stored, Enter is pressed or the prompt is cancelled. Two steps can
    // send it round again: parse refuses the form of an answer, and set can still refuse a value
    // that parsed.
    for (;;) {
        std::string answer;
        AcEdInputSource::Mode mode = current.type == RTSTR ? AcEdInputSource::Mode::kText
                                                           : AcEdInputSource::Mode::kAnswer;
        if (AcEdCommandLine::instance().ask("Enter new value for " + name + " <" + shown(current) + ">: ", mode,
                                            answer) != RTNORM)
            return;
        if (answer.empty()) return;
        // One pair of enclosing quotes is dropped, so "abc" gives abc. A bare pair of quotes gives
        // an empty string, which Enter alone cannot do because it keeps the old value. The size
        // test stops a single quote character from counting as both ends.
        if (current.type == RTSTR && answer.size() >= 2 && answer.front() == '"' && answer.back() == '"')
            answer = answer.substr(1, answer.size() - 2);
        Value value;
        if (!vars.parse(name, answer, value)) {
            S::print(current.type == RTSTR ? "Invalid value.\n"
                     : current.type == RTREAL ? "Requires numeric value.\n"
                     : (current.type == RTSHORT || current.type == RTLONG) ? "Requires an integer value.\n"
                                                                          : "Requires a point.\n");
            continue;
        }
        int status = vars.set(name, value);
        if (status == RTNORM) return;
        S::print("Invalid value for " + name + ".\n");
    }
}

void HostVariableCommands::registerCommands() {
    AcEdCommandProcessor& p = AcEdCommandProcessor::instance();
    // Transparent, so that a variable can be changed while another command is running.
    p.addHostCommand("SETVAR", ACRX_CMD::kTransparent, setvar, false);
    p.setVariableHandler([](const std::string& name) { editVariable(name.c_str()); });
}

void HostVariableCommands::defineSystemVariables() {
    AcEdSystemVariables& v = AcEdSystemVariables::instance();
    v.defineInteger("FILEDIA", 1, false, 0, 1);
    v.defineInteger("CMDECHO", 1, false, 0, 1);
    v.defineInteger("EXPERT", 0, false, 0, 5);
    v.defineInteger("PICKFIRST", 1, false, 0, 1);
    v.defineInteger("HIGHLIGHT", 1, false, 0, 1);
    v.defineInteger("OSMODE", 0, false, 0, 32767);
    v.defineString("PRODUCT", "rixhost", true);
    v.defineString("PROGRAM", "rixhost", true);
    v.defineString("PLATFORM", "Linux", true);
    v.defineString("ACADPREFIX", "", true);
    Value origin;
    origin.type = RT3DPOINT;
    v.defineValue("LASTPOINT", origin);
    v.defineComputed("CMDNAMES", RTSTR, [] { return text(AcEdCommandProcessor::instance().activeCommandNames()); });
    v.defineComputed("CMDACTIVE", RTSHORT,
                     [] { return integer(AcEdCommandProcessor::instance().isCommandActive() ? 1 : 0); });
    v.defineComputed("DBMOD", RTSHORT, [] {
        AcApDocument* doc = S::document();
        // Without a document the answer is 0, the same as for an unmodified one.
        return integer(doc && doc->isModified() ? 1 : 0);
    });
    v.defineComputed("DWGNAME", RTSTR, [] {
        AcApDocument* doc = S::document();
        return text(doc ? doc->docTitle() : "");
    });
    v.defineComputed("DWGPREFIX", RTSTR, [] {
        AcApDocument* doc = S::document();
        std::string path = doc ? doc->fileName() : "";
        std::size_t cut = path.find_last_of("/\\");
        // An unnamed document, or a file name with no folder in it, reports the working directory.
        // getcwd gives no slash at the end, so one is added to match the other branch; if getcwd
        // fails the text is empty.
        if (!doc || !doc->isNamed() || cut == std::string::npos) {
            char buf[4096];
            return text(getcwd(buf, sizeof buf) ? std::string(buf) + "/" : std::string());
        }
        // The separator is kept: /work/plan.dxf gives /work/.
        return text(path.substr(0, cut + 1));
    });
    v.defineComputed("ACADVER", RTSTR, [] {
        // The drawing's DXF version, as its header names it.
        AcDbDatabase* db = S::database();
        if (!db) return text("");
        // A database with no original file name reports the current version.
        AcDb::AcDbDwgVersion version = db->originalFileName() ? db->originalFileVersion() : AcDb::kDHL_CURRENT;
        // These two versions are named here; the others get their text from dxfVersionText.
        if (version == AcDb::kDHL_1012) return text("AC1012");
        if (version == AcDb::kDHL_1014) return text("AC1014");
        return text(dxfVersionText(version));
    });
    v.defineComputed("DWGTITLED", RTSHORT, [] {
        AcApDocument* doc = S::document();
        return integer(doc && doc->isNamed() ? 1 : 0);
    });
    v.defineComputed("UNDOCTL", RTSHORT, [] {
        AcApDocument* doc = S::document();
        if (!doc) return integer(0);
        const AcApUndoHistory& u = doc->undoHistory();
        // The bits add up: control All with auto grouping and an open user group gives 1 + 4 + 8 =
        // 13, and control One without either gives 1 + 2 = 3.
        int bits = 0;
        if (u.control() != AcApUndoHistory::kControlNone) bits |= 1;
        if (u.control() == AcApUndoHistory::kControlOne) bits |= 2;
        if (u.autoGroup()) bits |= 4;
        if (u.userGroupOpen()) bits |= 8;
        return integer(bits);
    });
    v.defineComputed("CDATE", RTREAL, [] {
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        Value value;
        value.type = RTREAL;
        // The date is the whole part and the time the fraction, two digits for each field:
        // 14:30:15 adds 0.143015. tm counts years from 1900 and months from 0, hence the two
        // offsets.
        value.real = (tm.tm_year + 1900) * 10000.0 + (tm.tm_mon + 1) * 100.0 + tm.tm_mday +
                     (tm.tm_hour * 10000 + tm.tm_min * 100 + tm.tm_sec) / 1000000.0;
        return value;
    });
}
