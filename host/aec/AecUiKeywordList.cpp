/*
 * Holds a prompt's keywords in the order added and builds from them the bracketed text for the
 * user and the list for the host. addKeyword checks both names of a new keyword with find, so a
 * name, global or local, leads to one entry at most.
 */
#include "host/aec/AecUiKeywordList.h"

#include <cctype>

namespace {
// Local names go into a blank-separated list, so a blank would split one.
bool isUsableName(const char* name) {
    if (!name || !*name) return false;
    // isspace is undefined for negative values other than EOF, hence the cast for characters above
    // 127.
    for (const char* p = name; *p; ++p)
        if (std::isspace(static_cast<unsigned char>(*p))) return false;
    return true;
}
}  // namespace

AecUiKeywordList::AecUiKeywordList(const char* resourceModuleName) : m_resourceModule(resourceModuleName) {}

int AecUiKeywordList::addKeyword(const char* globalName, int keywordId, unsigned localNameId, int shown,
                                 int enabled) {
    if (!isUsableName(globalName) || find(globalName) >= 0) return -1;
    Keyword k;
    k.global = globalName;
    k.id = keywordId;
    k.shown = shown != 0;
    k.enabled = enabled != 0;
    AecRmCString local;
    // The global name stands in when the string is missing, contains a blank or is taken: with Yes
    // listed, a new keyword Yep whose string is "yes" gets Yep as its local name.
    if (local.LoadString(m_resourceModule, localNameId) && isUsableName(local) && find(local) < 0)
        k.local = local;
    else
        k.local = k.global;
    m_keywords.push_back(k);
    return count() - 1;
}

const char* AecUiKeywordList::globalName(int index) const {
    return (index >= 0 && index < count()) ? m_keywords[static_cast<std::size_t>(index)].global.GetString() : "";
}

const char* AecUiKeywordList::localName(int index) const {
    return (index >= 0 && index < count()) ? m_keywords[static_cast<std::size_t>(index)].local.GetString() : "";
}

int AecUiKeywordList::keywordId(int index) const {
    return (index >= 0 && index < count()) ? m_keywords[static_cast<std::size_t>(index)].id : -1;
}

const char* AecUiKeywordList::displayText(AecRmCString& out) const {
    out.Empty();
    for (const Keyword& k : m_keywords) {
        if (!k.shown) continue;
        // An empty out marks the first shown keyword: Yes and No give "[Yes", then "[Yes/No", and
        // the bracket is closed after the loop.
        out += out.IsEmpty() ? "[" : "/";
        out += k.local;
    }
    if (!out.IsEmpty()) out += "]";
    return out.GetString();
}

const char* AecUiKeywordList::keywordString(AecRmCString& out) const {
    out.Empty();
    for (const Keyword& k : m_keywords) {
        // Independent of shown, so a keyword can be accepted without being displayed.
        if (!k.enabled) continue;
        if (!out.IsEmpty()) out += " ";
        out += k.local;
    }
    return out.GetString();
}

int AecUiKeywordList::find(const char* keyword) const {
    if (!keyword || !*keyword) return -1;
    // Whole names are compared, so Y does not find Yes.
    for (std::size_t i = 0; i < m_keywords.size(); ++i)
        if (m_keywords[i].local.CompareNoCase(keyword) == 0 || m_keywords[i].global.CompareNoCase(keyword) == 0)
            return static_cast<int>(i);
    return -1;
}
