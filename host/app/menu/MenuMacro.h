#pragma once
#include <string>
#include <vector>

// What picking a menu item does: its macro ("^C^C_.LINE;0,0;1,1;;") as
// cancels, typed input for the command line (read by the script rules,
// "\n" standing for Enter) and pauses for the user, in order.
class MenuMacro {
public:
    struct Step {
        enum Kind { kCancel, kInput, kPause };
        Kind kind = kInput;
        std::string text;  // kInput only
    };

    // "^C" cancels, ";" and "^M" are Enter, "^I" is a tab, "\" waits for
    // the user's answer; other control codes ("^P" echo, "^Z" ...) type
    // nothing. The end of the macro is an Enter unless the macro is empty
    // or ends in ";", "\" or a control code. A leading "*" marks a macro
    // that repeats until cancelled; `repeats` tells it.
    static std::vector<Step> steps(const std::string& macro, bool* repeats = nullptr);
};
