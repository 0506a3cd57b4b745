#pragma once
// Helpers of the module shell tests: a scratch directory, the settings file
// read back as sections of values, and rixhost run in batch mode.
#include <map>
#include <string>
#include <vector>

class ShellTestDir {
public:
    ShellTestDir();
    ~ShellTestDir();
    ShellTestDir(const ShellTestDir&) = delete;
    ShellTestDir& operator=(const ShellTestDir&) = delete;
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

std::string shellReadFile(const std::string& path);
void shellWriteFile(const std::string& path, const std::string& text);

// The settings file as section -> key -> value (values as written).
using ShellSettings = std::map<std::string, std::map<std::string, std::string>>;
ShellSettings shellReadSettings(const std::string& path);

// The build's output directory: rixhost, the module, its resource modules
// and menu file.
std::string shellBinDir();

struct HostRun {
    int status = -1;
    std::string output;  // standard output and error
    // How often `text` occurs in the output.
    int count(const std::string& text) const;
};

// Runs rixhost --batch with the settings file and extra arguments, the
// lines of `input` on its standard input.
HostRun shellRunHost(const std::string& settings, const std::vector<std::string>& arguments,
                     const std::string& input);
