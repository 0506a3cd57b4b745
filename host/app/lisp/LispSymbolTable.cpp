/*
 * Keeps one shared symbol object per name; intern and find both fold the name through
 * canonicalName first, so "foo" and "FOO" reach the same entry.
 */
#include "host/app/lisp/LispSymbolTable.h"

LispSymbolTable::~LispSymbolTable() {
    for (auto& entry : m_symbols)
        entry.second->setValue(nullptr);
}

std::string LispSymbolTable::canonicalName(std::string_view name) {
    std::string upper(name);
    // Only a to z change; other bytes stay as they are.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// The reference survives later insertions, because unordered_map does not move its elements on a
// rehash.
const LispValue& LispSymbolTable::intern(std::string_view name) {
    std::string key = canonicalName(name);
    auto it = m_symbols.find(key);
    if (it == m_symbols.end())
        it = m_symbols.emplace(key, LispObject::makeSymbol(key)).first;
    return it->second;
}

LispValue LispSymbolTable::find(std::string_view name) const {
    auto it = m_symbols.find(canonicalName(name));
    return it == m_symbols.end() ? nullptr : it->second;
}

std::vector<LispValue> LispSymbolTable::all() const {
    std::vector<LispValue> symbols;
    symbols.reserve(m_symbols.size());
    for (const auto& entry : m_symbols)
        symbols.push_back(entry.second);
    return symbols;
}
