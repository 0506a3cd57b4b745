/*
 * Splits menu macros into steps and compares them with a short text form, so that a whole macro
 * can be checked with one string. The repeat flag is checked apart from the steps.
 */
#include "host/app/menu/MenuMacro.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The steps as one text: "C" a cancel, "P" a pause, input in brackets.
std::string describe(const std::string& macro, bool* repeats = nullptr) {
    std::string out;
    for (const MenuMacro::Step& step : MenuMacro::steps(macro, repeats)) {
        switch (step.kind) {
        case MenuMacro::Step::kCancel: out += "C"; break;
        case MenuMacro::Step::kPause: out += "P"; break;
        case MenuMacro::Step::kInput: out += "[" + step.text + "]"; break;
        }
    }
    return out;
}

TEST(MenuMacro, TurnsMacrosIntoCancelsInputAndPauses) {
    // A newline is added after trailing input, as in "^C^Crix_rixprobix", but not after a closing
    // ";", "^M", "^Z" or "\".
    struct Case {
        const char* macro;
        const char* steps;
    } cases[] = {
        {"^C^Crix_rixprobix", "CC[rix_rixprobix\n]"},
        {"^C^C_.LINE;0,0;1,1;;", "CC[_.LINE\n0,0\n1,1\n\n]"},
        {"^C^C_.CIRCLE \\5", "CC[_.CIRCLE ]P[5\n]"},
        {"^C^C_.ZOOM;\\", "CC[_.ZOOM\n]P"},
        {"LAYER^M", "[LAYER\n]"},
        {"^c^p(princ)^Z", "C[(princ)]"},
        {"A^IB", "[A\tB\n]"},
        {"", ""},
        {"^", "[^\n]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(c.macro), c.steps) << c.macro;
}

TEST(MenuMacro, ALeadingStarRepeats) {
    bool repeats = false;
    EXPECT_EQ(describe("*^C^CMOVE", &repeats), "CC[MOVE\n]");
    EXPECT_TRUE(repeats);
    // The flag is still true from the first call, so the false below shows that steps() also
    // clears it.
    EXPECT_EQ(describe("*MOVE", &repeats), "[*MOVE\n]");  // a star without ^C is typed
    EXPECT_FALSE(repeats);
}

}  // namespace
