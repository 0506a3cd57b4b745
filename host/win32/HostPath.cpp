/*
 * Turns Windows-style paths into host paths by swapping backslashes and replacing a known drive
 * letter with the directory held for it in one shared map, which starts with C alone and which
 * callers may change.
 */
#include "host/win32/HostPath.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace {

std::map<char, std::string>& drives() {
    // HOME is read once, on first use; a missing or empty value makes C the root directory.
    static std::map<char, std::string> map = [] {
        std::map<char, std::string> m;
        const char* home = std::getenv("HOME");
        m['C'] = home && *home ? home : "/";
        return m;
    }();
    return map;
}

}  // namespace

std::string rixHostPath(const char* path) {
    if (!path) return std::string();
    std::string p = path;
    for (char& c : p)
        if (c == '\\') c = '/';
    if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) {
        auto it = drives().find(static_cast<char>(std::toupper(static_cast<unsigned char>(p[0]))));
        if (it != drives().end()) {
            std::string rest = p.substr(2);
            std::string dir = it->second;
            if (rest.empty()) return dir;
            if (rest[0] != '/') rest.insert(0, "/");
            // Without dropping this slash, "C:\a" with the root as its directory would become
            // "//a" instead of "/a".
            if (!dir.empty() && dir.back() == '/') dir.pop_back();
            return dir + rest;
        }
    }
    return p;
}

void rixSetDriveDirectory(char drive, const char* directory) {
    char d = static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
    if (!directory || !*directory)
        drives().erase(d);
    else
        drives()[d] = directory;
}
