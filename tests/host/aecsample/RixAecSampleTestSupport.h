#pragma once
// What the sample module's tests share: the bundled sample drawing, files
// read whole, and the CLASSES entries of a drawing file's text.
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

inline std::string aecSamplePath() { return std::string(RIX_SOURCE_DIR) + "/samples/aec_r2018.dxf"; }

inline std::string aecReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Each CLASSES entry of an ASCII DXF text, by its DXF name: its codes and
// values as the file has them ("2" -> "RixAecDbWall", "91" -> "4", ...).
using AecClassEntries = std::map<std::string, std::map<std::string, std::string>>;
inline AecClassEntries aecClassEntries(const std::string& dxf) {
    AecClassEntries entries;
    std::istringstream in(dxf);
    std::string code, value;
    auto trim = [](std::string s) {
        s.erase(0, s.find_first_not_of(" \r"));
        s.erase(s.find_last_not_of(" \r") + 1);
        return s;
    };
    bool inClasses = false;
    std::map<std::string, std::string>* entry = nullptr;
    while (std::getline(in, code) && std::getline(in, value)) {
        code = trim(code);
        value = trim(value);
        if (code == "2" && value == "CLASSES" && !entry) inClasses = true;
        if (!inClasses) continue;
        if (code == "0" && value == "ENDSEC") break;
        if (code == "0") entry = nullptr;
        if (code == "1") entry = &entries[value];
        if (entry) (*entry)[code] = value;
    }
    return entries;
}
