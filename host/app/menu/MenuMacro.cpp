/*
 * Splits a menu macro into typed input, cancels and pauses, merging neighbouring input into one
 * step. Unless the macro ends in a "^" code, ";" or "\", a newline is added: "^C^Cline" gives two
 * cancels and the input "line\n".
 */
#include "host/app/menu/MenuMacro.h"

std::vector<MenuMacro::Step> MenuMacro::steps(const std::string& macro, bool* repeats) {
    std::vector<Step> out;
    auto type = [&out](const std::string& text) {
        if (out.empty() || out.back().kind != Step::kInput)
            out.push_back(Step{Step::kInput, {}});
        out.back().text += text;
    };
    std::size_t i = 0;
    const bool repeat = macro.rfind("*^C", 0) == 0 || macro.rfind("*^c", 0) == 0;
    if (repeats)
        *repeats = repeat;
    // Skips only the "*"; the "^C" after it still yields a cancel.
    if (repeat)
        i = 1;
    // An empty macro yields no steps, not a lone newline.
    bool endsQuiet = macro.empty();
    for (; i < macro.size(); ++i) {
        const char c = macro[i];
        endsQuiet = false;
        if (c == '^' && i + 1 < macro.size()) {
            const char code = static_cast<char>(macro[++i] & ~0x20);  // upper case
            if (code == 'C')
                out.push_back(Step{Step::kCancel, {}});
            else if (code == 'M')
                type("\n");
            else if (code == 'I')
                type("\t");
            endsQuiet = true;
        } else if (c == ';') {
            type("\n");
            endsQuiet = true;
        } else if (c == '\\') {
            out.push_back(Step{Step::kPause, {}});
            endsQuiet = true;
        } else {
            type(std::string(1, c));
        }
    }
    if (!endsQuiet)
        type("\n");
    return out;
}
