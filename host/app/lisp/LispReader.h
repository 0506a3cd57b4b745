#pragma once
#include "host/app/lisp/LispObject.h"

#include <string>
#include <string_view>
#include <vector>

class LispSymbolTable;

// Reads expression text into values: integers (a literal beyond 32 bits
// reads as a real), reals, strings with backslash escapes, symbols, 'quote,
// lists and dotted pairs; ";" comments to the end of the line and ";| |;"
// comments anywhere.
class LispReader {
public:
    explicit LispReader(LispSymbolTable& symbols, int depthLimit = 1000);

    // Reads every expression in `text`. On a syntax error returns false with
    // the reason in `error` and leaves `forms` unchanged.
    bool readAll(std::string_view text, std::vector<LispValue>& forms, std::string& error);

private:
    struct Failure {
        const char* message;
    };
    LispValue readForm(int depth);
    LispValue readList(int depth);
    LispValue readString();
    LispValue readAtom();
    // Skips blanks and comments; false at the end of the text.
    bool skipSpace();
    static bool isDelimiter(char c);

    LispSymbolTable& m_symbols;
    int m_depthLimit;
    std::string_view m_text;
    std::size_t m_pos = 0;
};
