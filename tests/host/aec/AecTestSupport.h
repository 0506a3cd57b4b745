/*
 * Gives a test its own directory, removed when the object dies, whole-file reads and writes in
 * binary mode, and a scope that diverts framework warnings into a list. The list is one
 * function-local static shared by all collectors: constructing a collector empties it, and
 * destroying one puts back the sink that was active before.
 */
#pragma once
// Helpers of the framework tests: a scratch directory and a collector of
// framework warnings.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/aec/AecWarning.h"

class AecTestDir {
public:
    AecTestDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rix-aec-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable
        // string.
        m_path = mkdtemp(pattern.data());
    }
    ~AecTestDir() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(m_path, ec);
    }
    std::string file(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline std::string aecReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void aecWriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Collects the framework's warnings while it lives.
class AecWarningCollector {
public:
    AecWarningCollector() { m_previous = aecSetWarningSink(&collect); warnings().clear(); }
    ~AecWarningCollector() { aecSetWarningSink(m_previous); }
    static std::vector<std::string>& warnings() {
        static std::vector<std::string> list;
        return list;
    }

private:
    static void collect(const char* text) { warnings().push_back(text); }
    AecWarningSink m_previous;
};
