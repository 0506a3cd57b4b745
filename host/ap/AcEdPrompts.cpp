/*
 * Asks for values on the command line and turns the typed text into keywords, numbers, points,
 * strings and file names. acedInitGet leaves flags and keywords in shared pending state; the next
 * prompt for a string, keyword, number or point takes them, even if it then fails on bad
 * arguments. The keyword, number and point prompts run through askValue, which tries keywords
 * first and then a check passed in by the caller. A matched keyword stays in a second shared
 * string, which acedGetInput reads later.
 */
#include "host/ap/AcEdPrompts.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdHost.h"
#include "host/ap/AcEdRubberBand.h"
#include "host/ap/AcEdSystemVariables.h"
#include "host/ap/AcRxDynamicLinker.h"

namespace {
// What acedInitGet set for the next prompt.
struct InitGet {
    int flags = 0;
    std::vector<std::string> local;
    // Either empty or exactly as long as local, so that one index serves both lists.
    std::vector<std::string> global;
};
InitGet& pendingInit() {
    static InitGet s_init;
    return s_init;
}
std::string& lastKeyword() {
    static std::string s_keyword;
    return s_keyword;
}

// Takes the acedInitGet settings for one prompt; they apply only once.
InitGet takeInit() {
    InitGet init = pendingInit();
    pendingInit() = InitGet();
    return init;
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// The capital letters of a keyword, which are its short form ("eXit": "X").
std::string capitals(const std::string& keyword) {
    // Digits count as capitals: "2Point" has the short form "2P". A keyword with neither gives an
    // empty text, which matchKeyword handles in its last pass.
    std::string caps;
    for (char c : keyword)
        if (std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c))) caps += c;
    return caps;
}

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    return prefix.size() <= text.size() && strncasecmp(text.c_str(), prefix.c_str(), prefix.size()) == 0;
}

// The index of the keyword an answer names, or -1.
int matchKeyword(const InitGet& init, const std::string& answer) {
    if (answer.empty()) return -1;
    // "_OFF" is the keyword by its global name, as menus and programs type it.
    if (answer[0] == '_' && answer.size() > 1) return matchKeyword(init, answer.substr(1));
    // Full names win over short forms: the local words are compared first, then the global ones. A
    // hit in either list gives the index of the same keyword.
    const std::vector<std::string>& words = init.local;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (strcasecmp(words[i].c_str(), answer.c_str()) == 0) return int(i);
    for (std::size_t i = 0; i < init.global.size(); ++i)
        if (strcasecmp(init.global[i].c_str(), answer.c_str()) == 0) return int(i);
    // The first fit in list order wins here, with no check for ambiguity. For "LAyer" the short
    // form is "LA", so "la" and "lay" match but "l" does not.
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string caps = capitals(words[i]);
        if (!caps.empty() && strcasecmp(caps.c_str(), answer.c_str()) == 0) return int(i);
        // Any start of the keyword that holds its leading capitals.
        if (!caps.empty() && startsWithNoCase(words[i], caps) && answer.size() >= caps.size() &&
            startsWithNoCase(words[i], answer))
            return int(i);
    }
    // Keywords without capitals have no short form, so a start is taken if it fits just one of
    // them. With "on off", "of" gives off, while "o" fits both and gives -1.
    int found = -1;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (capitals(words[i]).empty() && startsWithNoCase(words[i], answer)) {
            if (found >= 0) return -1;  // ambiguous
            found = int(i);
        }
    return found;
}

std::string keywordResult(const InitGet& init, int index) {
    if (index < int(init.global.size())) return init.global[std::size_t(index)];
    return init.local[std::size_t(index)];
}

InitGet parseKeywords(int flags, const char* keywords) {
    InitGet init;
    init.flags = flags;
    std::vector<std::string> words = split(keywords ? keywords : "");
    // A lone "_" splits the lists: "Ja Nein _ Yes No" lets the user type "j" and hands the program
    // "Yes". Without it every word is local.
    auto sep = std::find(words.begin(), words.end(), std::string("_"));
    init.local.assign(words.begin(), sep);
    if (sep != words.end()) init.global.assign(sep + 1, words.end());
    // Lists of unequal length can't be paired by index, so the global names are dropped and
    // results come back as the local words.
    if (init.global.size() != init.local.size()) init.global.clear();
    return init;
}

// Copies all or nothing: a text that does not fit leaves an empty string instead of a cut one. The
// terminator counts, so a buffer of 4 holds "Yes" but refuses "Undo".
int copyOut(const std::string& text, char* result, std::size_t size) {
    if (!result || size == 0) return RTERROR;
    if (text.size() + 1 > size) {
        result[0] = '\0';
        return RTERROR;
    }
    std::memcpy(result, text.c_str(), text.size() + 1);
    return RTNORM;
}

// The whole text must be one finite number: "12mm", "inf", "nan" and overflowing values such as
// 1e999 are refused. v may be written even when the result is false.
bool readReal(const std::string& text, double& v) {
    if (text.empty()) return false;
    char* end = nullptr;
    v = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(v);
}

// "x,y", "x,y,z", "@dx,dy[,dz]" or "@dist<angle" (degrees).
bool readPoint(const std::string& text, const double* base, double out[3]) {
    std::string t = text;
    bool relative = !t.empty() && t[0] == '@';
    if (relative) t.erase(0, 1);
    double origin[3] = {0.0, 0.0, 0.0};
    if (relative) {
        AcEdSystemVariables::Value last;
        // A relative point counts from base, else from LASTPOINT, else from 0,0,0 when that
        // variable can't be read.
        if (base) for (int i = 0; i < 3; ++i) origin[i] = base[i];
        else if (AcEdSystemVariables::instance().get("LASTPOINT", last) == RTNORM)
            for (int i = 0; i < 3; ++i) origin[i] = last.point[i];
        if (t.empty()) {
            for (int i = 0; i < 3; ++i) out[i] = origin[i];
            return true;
        }
    }
    std::size_t lt = t.find('<');
    // Polar input needs the "@": "@5<90" from 1,1,0 gives 1,6,0 and keeps the origin's height.
    // Without it, "5<90" falls through to the comma form, has one part and is refused.
    if (relative && lt != std::string::npos) {
        double dist = 0.0, angle = 0.0;
        if (!readReal(t.substr(0, lt), dist) || !readReal(t.substr(lt + 1), angle)) return false;
        double rad = angle * M_PI / 180.0;
        out[0] = origin[0] + dist * std::cos(rad);
        out[1] = origin[1] + dist * std::sin(rad);
        out[2] = origin[2];
        return true;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = t.find(',', start);
        parts.push_back(t.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (parts.size() < 2 || parts.size() > 3) return false;
    // A missing z stays 0 here, so an absolute "3,4" lies at height 0 while "@3,4" keeps the
    // origin's height. An empty part, as in "3,,4", fails in readReal.
    double v[3] = {0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!readReal(parts[i], v[i])) return false;
    for (int i = 0; i < 3; ++i) out[i] = origin[i] + v[i];
    return true;
}

// The common loop of the value prompts: ask, offer keywords, check and
// ask again until an answer fits.
template <typename Accept>
int askValue(const char* prompt, AcEdInputSource::Mode mode, const InitGet& init, const char* invalid,
             Accept accept) {
    AcEdCommandLine& line = AcEdCommandLine::instance();
    for (;;) {
        std::string answer;
        // Any status but RTNORM ends the loop as a cancel; without this a source that has run dry
        // would be asked forever.
        if (line.ask(prompt ? prompt : "", mode, answer) != RTNORM) return RTCAN;
        if (answer.empty()) {
            if (init.flags & RSG_NONULL) {
                line.print(std::string(invalid) + "\n");
                continue;
            }
            return RTNONE;
        }
        // Keywords come before values, so a keyword spelled "2" hides the number 2 at a numeric
        // prompt.
        int kw = matchKeyword(init, answer);
        if (kw >= 0) {
            lastKeyword() = keywordResult(init, kw);
            return RTKWORD;
        }
        std::string message;
        if (accept(answer, message)) return RTNORM;
        // Tried last, so RSG_OTHER still lets valid values through: at an integer prompt "12"
        // gives RTNORM and "abc" gives RTKWORD.
        if (init.flags & RSG_OTHER) {
            lastKeyword() = answer;
            return RTKWORD;
        }
        line.print((message.empty() ? std::string(invalid) : message) + "\n");
    }
}
}  // namespace

int acutPrintf(const char* format, ...) {
    if (!format) return 0;
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf only measures, but uses up its argument list, so it runs on a copy and
    // args stays fresh for the second pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0) {
        va_end(args);
        return 0;
    }
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    text.resize(static_cast<std::size_t>(n));
    AcEdCommandLine::instance().print(text);
    return n;
}

int acedInitGet(int flags, const char* keywords) {
    pendingInit() = parseKeywords(flags, keywords);
    return RTNORM;
}

int acedGetInput(char* result, std::size_t resultSize) { return copyOut(lastKeyword(), result, resultSize); }

int acedGetString(int cronly, const char* prompt, char* result, std::size_t resultSize) {
    // Flags and keywords have no effect here, but are taken all the same so that they do not reach
    // a later prompt.
    takeInit();
    if (!result || resultSize == 0) return RTERROR;
    result[0] = '\0';
    std::string answer;
    AcEdInputSource::Mode mode = cronly ? AcEdInputSource::Mode::kText : AcEdInputSource::Mode::kAnswer;
    if (AcEdCommandLine::instance().ask(prompt ? prompt : "", mode, answer) != RTNORM) return RTCAN;
    return copyOut(answer, result, resultSize);
}

int acedGetKword(const char* prompt, char* result, std::size_t resultSize) {
    InitGet init = takeInit();
    if (!result || resultSize == 0) return RTERROR;
    result[0] = '\0';
    // The check refuses every text, so only a keyword, an allowed empty answer, RSG_OTHER or a
    // cancel ends the loop.
    int status = askValue(prompt, AcEdInputSource::Mode::kAnswer, init, "Invalid option keyword.",
                          [](const std::string&, std::string&) { return false; });
    if (status == RTKWORD) return copyOut(lastKeyword(), result, resultSize);
    return status;
}

int acedGetPoint(const ads_point basePoint, const char* prompt, ads_point result) {
    InitGet init = takeInit();
    if (!result) return RTERROR;
    // Lives until the function returns, so the rubber band is cleared on every way out.
    AcEdRubberBand::Scope band(basePoint);
    double p[3] = {0.0, 0.0, 0.0};
    int status = askValue(prompt, AcEdInputSource::Mode::kAnswer, init, "Point or option keyword required.",
                          [&](const std::string& answer, std::string&) {
                              return readPoint(answer, basePoint, p);
                          });
    if (status == RTNORM) {
        // Copied only now, so result stays untouched on a cancel or keyword, and basePoint and
        // result may be the same array.
        for (int i = 0; i < 3; ++i) result[i] = p[i];
        // Stored so that a later "@" answer at a prompt without a base point starts from here.
        AcEdSystemVariables::Value last;
        last.type = RT3DPOINT;
        for (int i = 0; i < 3; ++i) last.point[i] = p[i];
        AcEdSystemVariables::instance().set("LASTPOINT", last);
    }
    return status;
}

int acedGetInt(const char* prompt, int* result) {
    InitGet init = takeInit();
    if (!result) return RTERROR;
    int value = 0;
    int status = askValue(prompt, AcEdInputSource::Mode::kAnswer, init, "Requires an integer value.",
                          [&](const std::string& answer, std::string& message) {
                              char* end = nullptr;
                              long v = std::strtol(answer.c_str(), &end, 10);
                              // The range is that of a 16-bit integer whatever the size of int, so
                              // 40000 is refused and asked again. So is "2.5", where strtol stops
                              // at the point.
                              if (!end || *end != '\0' || v < -32768 || v > 32767) return false;
                              if ((init.flags & RSG_NOZERO) && v == 0) {
                                  message = "Value must be nonzero.";
                                  return false;
                              }
                              if ((init.flags & RSG_NONEG) && v < 0) {
                                  message = "Value must be positive.";
                                  return false;
                              }
                              value = int(v);
                              return true;
                          });
    if (status == RTNORM) *result = value;
    return status;
}

int acedGetDist(const ads_point basePoint, const char* prompt, ads_real* result) {
    InitGet init = takeInit();
    if (!result) return RTERROR;
    AcEdRubberBand::Scope band(basePoint);
    double value = 0.0;
    int status = askValue(prompt, AcEdInputSource::Mode::kAnswer, init, "Requires numeric distance or two points.",
                          [&](const std::string& answer, std::string& message) {
                              double v = 0.0, p[3] = {0.0, 0.0, 0.0};
                              // A plain number wins; otherwise a base point is needed to turn a
                              // point into a distance. From 0,0,0 the answer "3,4" gives 5. The
                              // flag checks below apply to both forms, so typing the base point
                              // itself is refused under RSG_NOZERO.
                              if (readReal(answer, v)) {
                              } else if (basePoint && readPoint(answer, basePoint, p)) {
                                  v = std::sqrt((p[0] - basePoint[0]) * (p[0] - basePoint[0]) +
                                                (p[1] - basePoint[1]) * (p[1] - basePoint[1]) +
                                                (p[2] - basePoint[2]) * (p[2] - basePoint[2]));
                              } else {
                                  return false;
                              }
                              if ((init.flags & RSG_NOZERO) && v == 0.0) {
                                  message = "Value must be nonzero.";
                                  return false;
                              }
                              if ((init.flags & RSG_NONEG) && v < 0.0) {
                                  message = "Value must be positive.";
                                  return false;
                              }
                              value = v;
                              return true;
                          });
    if (status == RTNORM) *result = value;
    return status;
}

int acedGetReal(const char* prompt, ads_real* result) {
    InitGet init = takeInit();
    if (!result) return RTERROR;
    double value = 0.0;
    int status = askValue(prompt, AcEdInputSource::Mode::kAnswer, init, "Requires numeric value.",
                          [&](const std::string& answer, std::string& message) {
                              double v = 0.0;
                              if (!readReal(answer, v)) return false;
                              if ((init.flags & RSG_NOZERO) && v == 0.0) {
                                  message = "Value must be nonzero.";
                                  return false;
                              }
                              if ((init.flags & RSG_NONEG) && v < 0.0) {
                                  message = "Value must be positive.";
                                  return false;
                              }
                              value = v;
                              return true;
                          });
    if (status == RTNORM) *result = value;
    return status;
}

int acedGetVar(const char* name, resbuf* result) {
    if (!name || !result) return RTERROR;
    AcEdSystemVariables::Value value;
    if (AcEdSystemVariables::instance().get(name, value) != RTNORM) return RTERROR;
    result->rbnext = nullptr;
    return AcEdSystemVariables::toResbuf(value, result) ? RTNORM : RTERROR;
}

int acedSetVar(const char* name, const resbuf* value) {
    if (!name || !value) return RTERROR;
    AcEdSystemVariables::Value v;
    // RTREJ for a buffer type that can't hold a variable's value; set itself gives RTERROR for an
    // unknown name.
    if (!AcEdSystemVariables::fromResbuf(value, v)) return RTREJ;
    return AcEdSystemVariables::instance().set(name, v);
}

int acedGetFileD(const char* title, const char* defaultName, const char* extensions, int flags, resbuf* result) {
    // Only the dialog distinguishes new files and extension rules; the
    // command line takes the name as typed.
    if (!result) return RTERROR;
    result->rbnext = nullptr;
    result->restype = RTNONE;
    std::string name;
    AcEdSystemVariables::Value filedia;
    // If FILEDIA can't be read, dialogs count as allowed.
    bool dialogs = AcEdSystemVariables::instance().get("FILEDIA", filedia) != RTNORM || filedia.integer != 0;
    int status = RTERROR;
    if (dialogs && acedHost())
        status = acedHost()->fileDialog(title, defaultName, extensions, flags, name);
    // Reached with no host, with dialogs switched off, or when the host has no dialog to show; a
    // cancelled dialog is not asked again here.
    if (status == RTERROR) {
        std::string prompt = title && *title ? title : "Enter file name";
        if (defaultName && *defaultName) prompt += std::string(" <") + defaultName + ">";
        prompt += ": ";
        std::string answer;
        if (AcEdCommandLine::instance().ask(prompt, AcEdInputSource::Mode::kAnswer, answer) != RTNORM)
            return RTCAN;
        if (answer.empty() && defaultName) answer = defaultName;
        if (answer.empty()) return RTCAN;
        name = answer;
        status = RTNORM;
    }
    if (status != RTNORM) return RTCAN;
    // A name without extension gets the first one offered.
    std::string first = extensions ? std::string(extensions).substr(0, std::string(extensions).find(';')) : "";
    // A dot counts only after the last slash: "v1.2/plan" has no extension and with "dwg;dxf"
    // becomes "v1.2/plan.dwg". A first entry of "*" adds nothing.
    std::size_t slash = name.find_last_of("/\\");
    std::size_t dot = name.find_last_of('.');
    bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    if (!hasExtension && !first.empty() && first != "*") name += "." + first;
    result->restype = RTSTR;
    result->resval.rstring = acutNewString(name.c_str());
    return RTNORM;
}

int ads_queueexpr(const char* expression) {
    if (!expression) return RTERROR;
    AcEdCommandProcessor::instance().queueExpression(expression);
    return RTNORM;
}

// Without a host or a name the answer is false, so callers need no check of their own.
bool acedIsMenuGroupLoaded(const char* groupName) {
    AcEdHost* host = acedHost();
    return host && groupName && host->isMenuGroupLoaded(groupName);
}

const char* acedGetAppName() { return acrxDynamicLinker()->currentAppName(); }

CWnd* acedGetAcadFrame() {
    AcEdHost* host = acedHost();
    return host ? host->mainFrame() : nullptr;
}
