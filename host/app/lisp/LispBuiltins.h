#pragma once

class LispSymbolTable;

// The evaluator's built-in functions and special forms, bound to their
// symbols.
class LispBuiltins {
public:
    static void install(LispSymbolTable& symbols);
};
