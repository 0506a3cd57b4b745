#pragma once
#include "host/app/lisp/LispObject.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The evaluator's symbols, one per name. Names are case-insensitive and kept
// in upper case. Values live in the symbols themselves (one namespace for
// variables and functions).
class LispSymbolTable {
public:
    LispSymbolTable() = default;
    LispSymbolTable(const LispSymbolTable&) = delete;
    LispSymbolTable& operator=(const LispSymbolTable&) = delete;
    // Values may refer back to their symbols; dropping the values first
    // frees such cycles.
    ~LispSymbolTable();

    // The symbol named `name`, made on first use.
    const LispValue& intern(std::string_view name);
    // The symbol named `name`, or nil when it was never used.
    LispValue find(std::string_view name) const;
    // Every symbol, in no particular order.
    std::vector<LispValue> all() const;

    static std::string canonicalName(std::string_view name);

private:
    std::unordered_map<std::string, LispValue> m_symbols;
};
