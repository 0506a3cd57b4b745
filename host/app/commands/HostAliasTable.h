#pragma once
#include <string>
#include <utility>
#include <vector>

// Command aliases ("L" for LINE), read from alias files of the CAD host's
// form: one alias a line, "L,  *LINE", with ";" starting a comment. Names
// compare without regard to letter case; a later definition of an alias
// replaces the earlier one, so the user's file extends and overrides the
// host's.
class HostAliasTable {
public:
    // Reads the definitions of `text`; each line that does not read gives
    // a warning "<origin> line N: ...".
    void read(const std::string& text, const std::string& origin, std::vector<std::string>& warnings);
    // Reads a file; false when it cannot be opened (a missing file is no
    // fault: the caller decides).
    bool readFile(const std::string& path, std::vector<std::string>& warnings);

    // The command an alias stands for, upper case; "" when it is none.
    std::string commandOf(const std::string& alias) const;
    // Every alias and its command, sorted by alias.
    std::vector<std::pair<std::string, std::string>> all() const;
    void clear() { m_aliases.clear(); }

private:
    std::vector<std::pair<std::string, std::string>> m_aliases;  // upper case
};
