/*
 * Holds candidates and one lower-cased pattern; setPattern() chooses between prefix and anywhere
 * search, and filter() rebuilds the matches from both.
 */
#include "ui/RixStringFilter.h"

void RixStringFilter::addCandidate(const char* text) {
    m_candidates.emplace_back(text ? text : "");
    m_matches.clear();
}

bool RixStringFilter::setPattern(const char* text) {
    m_pattern = lowerCase(text);
    // The last star is looked up, so "*a*" is refused as well as "a*".
    const std::size_t star = m_pattern.rfind('*');
    if (star == std::string::npos) {
        m_anywhere = false;
        return true;
    }
    if (star != 0) return false;
    m_anywhere = true;
    // "*Line" leaves "line"; a lone "*" leaves an empty pattern, which matches every candidate.
    m_pattern.erase(0, 1);
    return true;
}

bool RixStringFilter::matches(const char* text) const {
    if (m_pattern.empty()) return true;
    const std::size_t at = lowerCase(text).find(m_pattern);
    return m_anywhere ? at != std::string::npos : at == 0;
}

const std::vector<std::string>& RixStringFilter::filter() {
    m_matches.clear();
    for (const std::string& candidate : m_candidates)
        if (matches(candidate.c_str())) m_matches.push_back(candidate);
    // The reference is to the member, which the next addCandidate() or filter() empties.
    return m_matches;
}

std::string RixStringFilter::lowerCase(const char* text) {
    std::string out = text ? text : "";
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}
