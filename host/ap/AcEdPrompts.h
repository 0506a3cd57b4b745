#pragma once
#include <cstddef>

#include "host/db/resbuf/AcDbResbuf.h"

class CWnd;

// Command-line services for commands: output, prompts and system variables.
// Prompts read the next answer from the command line (typed, from a script
// or from a command's queued tokens) and return the host's status codes:
//   RTNORM  a value was entered
//   RTNONE  empty input (Enter alone) where the prompt allows it
//   RTKWORD a keyword of acedInitGet was entered; acedGetInput gives it
//   RTCAN   the user cancelled (Escape, "*Cancel*" or the end of the input)
//   RTERROR nothing can be asked (no command line) or bad arguments

// Printf-style output to the command line; the number of characters written.
int acutPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Input flags of acedInitGet.
enum {
    RSG_NONULL = 1,    // empty input is refused
    RSG_NOZERO = 2,    // zero is refused
    RSG_NONEG = 4,     // negative numbers are refused
    RSG_NOLIM = 8,
    RSG_GETZ = 16,
    RSG_DASH = 32,
    RSG_2D = 64,
    RSG_OTHER = 128,   // any text is accepted and returned as a keyword
};

// Sets the flags and keywords (blank-separated, e.g. "Yes No") of the next
// prompt only. A keyword may be typed in full or by its capital letters, or
// by any unambiguous start. Returns RTNORM.
int acedInitGet(int flags, const char* keywords);
// The keyword (or, with RSG_OTHER, the text) of the last prompt that
// returned RTKWORD.
int acedGetInput(char* result, std::size_t resultSize);

// A text answer. With cronly 0 a blank ends the answer (as Enter), otherwise
// only Enter does. Empty input returns RTNORM with an empty string, as the
// host does; RTERROR when the result does not fit.
int acedGetString(int cronly, const char* prompt, char* result, std::size_t resultSize);
// One of the keywords of acedInitGet; RTNONE for empty input unless
// RSG_NONULL; anything else is refused with "Invalid option keyword." and
// asked again.
int acedGetKword(const char* prompt, char* result, std::size_t resultSize);
// A point typed as x,y or x,y,z (or @dx,dy relative to basePoint when one
// is given; basePoint may be null).
int acedGetPoint(const ads_point basePoint, const char* prompt, ads_point result);
int acedGetInt(const char* prompt, int* result);
int acedGetReal(const char* prompt, ads_real* result);
// A distance: a number typed, or a point whose distance from basePoint is
// taken (basePoint may be null: numbers only).
int acedGetDist(const ads_point basePoint, const char* prompt, ads_real* result);

// System variables and header variables by name. acedGetVar fills a result
// buffer the caller owns (a string value is allocated with acutNewString and
// freed by acutRelRb of the buffer's owner); RTERROR for an unknown name,
// RTREJ for a value refused by acedSetVar.
int acedGetVar(const char* name, resbuf* result);
int acedSetVar(const char* name, const resbuf* value);

// Flags of acedGetFileD.
enum {
    kGetFileDNew = 1,             // a file to create: the save form
    kGetFileDAnyExtension = 4,    // names with another extension are taken
    kGetFileDNoOverwriteWarning = 32,
};
// Asks for a file name: a dialog, or the command line when FILEDIA is 0 or
// there is no window. RTNORM (5100) with the name as an RTSTR in result
// (the caller frees the string with acutDelString(result->resval.rstring)),
// RTCAN when no name was given. extensions are separated by ';'; without
// kGetFileDAnyExtension the first is appended to a name that has none.
int acedGetFileD(const char* title, const char* defaultName, const char* extensions, int flags, resbuf* result);

// Queues an expression for the expression evaluator; it runs when the host
// is idle again (after the active command and the current input line).
// RTNORM, or RTERROR for a null text.
int ads_queueexpr(const char* expression);

// Menus of the host's pull-down menu bar.
bool acedIsMenuGroupLoaded(const char* groupName);

// The file path of the application module that is running now (being
// loaded, or whose command or reactor runs), or of the host program itself.
const char* acedGetAppName();

// The host's main window; null when the host runs without a window.
CWnd* acedGetAcadFrame();
