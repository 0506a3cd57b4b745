/*
 * Asks the user for file names and yes or no answers on behalf of the commands. A file name comes
 * from a command line prompt or the host's dialog, depending on a system variable read afresh at
 * each call, and either way ends as a heap copy owned by the caller. Yes or no questions go
 * through a keyword list that supplies both the displayed text and the matching of the answer.
 */
#include "shell/RixPrompts.h"

#include <cstdlib>
#include <cstring>

#include "host/ap/AcEdPrompts.h"
#include "host/aec/AecUiKeywordList.h"
#include "host/aec/AecUiPrKeyword.h"
#include "host/aec/AecUiPrString.h"
#include "core/RixResourceString.h"

namespace {
// String ids of the keywords' local names, which are their numbers too.
constexpr int kKeywordYes = RixString::kKeywordYes;
constexpr int kKeywordNo = RixString::kKeywordNo;

// Only a short value of 0 turns the dialogs off; if the variable cannot be read, the dialog is
// used.
bool fileDialogsOff() {
    resbuf value{};
    value.restype = RTNONE;
    if (acedGetVar("FILEDIA", &value) != RTNORM) return false;
    bool off = value.restype == RTSHORT && value.resval.rint == 0;
    if (value.restype == RTSTR) acutDelString(value.resval.rstring);
    return off;
}
}  // namespace

bool promptFileName(const char* title, const char* defaultName, const char* extensions, int flags,
                    char** result) {
    *result = nullptr;
    if (fileDialogsOff()) {
        AecUiPrString prompt(title, defaultName, 1);
        // Copied because the prompt object ends with this block.
        if (prompt.go() == AecUiPrBase::kOk) *result = strdup(prompt.value());
    } else {
        resbuf name{};
        if (acedGetFileD(title, defaultName, extensions, flags, &name) == RTNORM) {
            if (name.restype == RTSTR && name.resval.rstring) *result = strdup(name.resval.rstring);
        }
        // Stands outside the success test so that a string the host returned is released whatever
        // the result code was.
        if (name.restype == RTSTR) acutDelString(name.resval.rstring);
    }
    return *result != nullptr;
}

bool promptYesNo(const char* message, bool* answer, bool defaultAnswer) {
    AecUiKeywordList keywords(resourceModuleName());
    // Yes must stay first: the answer is read from the position in this list, where 0 is Yes and 1
    // is No.
    keywords.addKeyword("Yes", kKeywordYes, kKeywordYes, 1, 1);
    keywords.addKeyword("No", kKeywordNo, kKeywordNo, 1, 1);
    AecRmCString display;
    AecRmCString keywordString;
    keywords.displayText(display);
    keywords.keywordString(keywordString);
    AecRmCString text;
    text.Format("%s: %s", message, display.GetString());

    AecUiPrKeyword prompt(text, keywordString, 1);
    switch (prompt.go()) {
        case AecUiPrBase::kOk: {
            int index = keywords.find(prompt.keyword());
            if (index < 0) return false;
            *answer = index == 0;
            return true;
        }
        case AecUiPrBase::kNone:
            *answer = defaultAnswer;
            return true;
        default:
            return false;
    }
}

// The names are made with strdup, so free matches them; after a cancelled prompt the pointer is
// null, which free accepts.
RixPromptedName::~RixPromptedName() { std::free(text); }
