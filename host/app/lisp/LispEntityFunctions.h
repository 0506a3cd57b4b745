#pragma once

class LispSymbolTable;

// The evaluator's functions on the drawing's objects, through the host:
// entget, entlast, entnext, entsel, handent, ssget, ssname, sslength.
class LispEntityFunctions {
public:
    static void install(LispSymbolTable& symbols);
};
