/*
 * Reads alias definitions line by line into a list of upper-case pairs and looks commands up in
 * it. Files go through the same reader as plain text, with the path as the origin named in
 * warnings. A bad line costs a warning and is skipped, while the lines around it still count.
 */
#include "host/app/commands/HostAliasTable.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace {
std::string trimmed(const std::string& s) {
    // Blank text gives "". The casts matter because std::isspace is undefined for a negative char,
    // which bytes above 127 can be.
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A command name of the command line: no blanks, no quotes, no parentheses.
bool isName(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '(' || c == ')' || c == ',' || c == ';')
            return false;
    return true;
}
}  // namespace

void HostAliasTable::read(const std::string& text, const std::string& origin, std::vector<std::string>& warnings) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so the number in a warning is the one an editor
        // shows.
        ++number;
        std::string line = raw.substr(0, raw.find(';'));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = trimmed(line);
        if (line.empty()) continue;
        // "l, *line ; draw" loses its comment, splits into "l" and "*line", drops the star and is
        // stored as L and LINE. The star may be missing.
        std::size_t comma = line.find(',');
        std::string alias = comma == std::string::npos ? line : trimmed(line.substr(0, comma));
        std::string command = comma == std::string::npos ? std::string() : trimmed(line.substr(comma + 1));
        if (!command.empty() && command[0] == '*') command = trimmed(command.substr(1));
        auto warn = [&](const std::string& why) {
            warnings.push_back(origin + " line " + std::to_string(number) + ": " + why);
        };
        if (comma == std::string::npos || command.empty()) {
            warn("expected \"ALIAS, *COMMAND\"");
            continue;
        }
        // A second comma stays in the command part and fails here: "L, *LINE, X" is refused whole.
        if (!isName(alias) || !isName(command)) {
            warn("\"" + line + "\" is not an alias of a command name");
            continue;
        }
        alias = upper(alias);
        command = upper(command);
        // A redefined alias keeps its place in the list and takes the new command, so no alias is
        // stored twice.
        auto it = std::find_if(m_aliases.begin(), m_aliases.end(), [&](const auto& a) { return a.first == alias; });
        if (it != m_aliases.end()) it->second = command;
        else m_aliases.emplace_back(alias, command);
    }
}

bool HostAliasTable::readFile(const std::string& path, std::vector<std::string>& warnings) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    read(text.str(), path, warnings);
    return true;
}

// One step only: when the command found is itself an alias, it is not looked up again.
std::string HostAliasTable::commandOf(const std::string& alias) const {
    std::string key = upper(alias);
    for (const auto& a : m_aliases)
        if (a.first == key) return a.second;
    return std::string();
}

std::vector<std::pair<std::string, std::string>> HostAliasTable::all() const {
    // Sorts a copy, so the table itself stays in the order the aliases were first read.
    auto sorted = m_aliases;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}
