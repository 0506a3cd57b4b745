#pragma once
#include <vector>

#include "host/aec/AecRmCString.h"

// The keywords a prompt accepts. Each keyword has a global name, the same in
// every language, and a local name, a string of the list's resource module
// (the global name when the module lacks the string). The user types local
// names; lookups accept either.
class AecUiKeywordList {
public:
    explicit AecUiKeywordList(const char* resourceModuleName);

    // Adds a keyword; `shown` puts it into the display text, `enabled` lets
    // the prompt accept it. Returns its index, or -1 for an empty or blank
    // global name or one the list has already.
    int addKeyword(const char* globalName, int keywordId, unsigned localNameId, int shown, int enabled);

    int count() const { return static_cast<int>(m_keywords.size()); }
    const char* globalName(int index) const;
    const char* localName(int index) const;
    int keywordId(int index) const;  // -1 outside the list

    // The shown keywords for a prompt: "[Yes/No]"; empty when none is shown.
    const char* displayText(AecRmCString& out) const;
    // The enabled keywords' local names, blank-separated, for the host's
    // keyword prompt: "Yes No".
    const char* keywordString(AecRmCString& out) const;
    // The index of the keyword with this local or global name (letter case
    // ignored); -1 when there is none.
    int find(const char* keyword) const;

private:
    struct Keyword {
        AecRmCString global;
        AecRmCString local;
        int id = 0;
        bool shown = true;
        bool enabled = true;
    };
    AecRmCString m_resourceModule;
    std::vector<Keyword> m_keywords;
};
