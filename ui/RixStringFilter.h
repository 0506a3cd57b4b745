#pragma once
#include <string>
#include <vector>

// Filters candidate strings by a typed pattern, letter case ignored: a
// candidate matches when it begins with the pattern or, with a leading
// star, when it holds the pattern anywhere. A star elsewhere is refused.
class RixStringFilter {
public:
    // Appends a candidate and empties the matches.
    void addCandidate(const char* text);
    // Takes the pattern, lower-cased; false for a star that is not its first
    // character (the pattern is kept as typed, the mode unchanged).
    bool setPattern(const char* text);
    bool matches(const char* text) const;
    // The candidates that match, in their order.
    const std::vector<std::string>& filter();

    const std::vector<std::string>& candidates() const { return m_candidates; }
    bool anywhere() const { return m_anywhere; }
    const std::string& pattern() const { return m_pattern; }

    // Lower-cases the ASCII letters of UTF-8 text; other characters, and
    // every byte of a multibyte character, stay as they are, so a search
    // in the result never splits a character.
    static std::string lowerCase(const char* text);

private:
    bool m_anywhere = false;
    std::string m_pattern;
    std::vector<std::string> m_candidates;
    std::vector<std::string> m_matches;
};
