/*
 * Gives the shell tests scratch directories, whole-file reading and writing, a settings parser and
 * a way to run rixhost as a separate process. A host run passes its input and output through files
 * in a scratch directory of its own, which is deleted when the call returns. The caller therefore
 * gets the exit status and the output text, while the settings path it supplied stays in its hands
 * and can be read back afterwards.
 */
#include "tests/shell/ShellTestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
std::string shellQuote(const std::string& text) {
    std::string out = "'";
    // A single quote can't be escaped inside single quotes, so the string is closed, an escaped
    // quote added and the string reopened: it's becomes 'it'\''s'.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string trim(const std::string& text) {
    std::size_t b = text.find_first_not_of(" \t\r");
    if (b == std::string::npos) return std::string();
    std::size_t e = text.find_last_not_of(" \t\r");
    return text.substr(b, e - b + 1);
}
}  // namespace

ShellTestDir::ShellTestDir() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string of its own.
    std::string pattern = (std::filesystem::temp_directory_path() / "rix-shell-XXXXXX").string();
    m_path = mkdtemp(pattern.data());
}

ShellTestDir::~ShellTestDir() {
    std::error_code ec;
    // The error_code form reports failure without throwing, which matters in a destructor.
    std::filesystem::remove_all(m_path, ec);
}

// A file that can't be opened reads as an empty string, the same as an empty file.
std::string shellReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void shellWriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

ShellSettings shellReadSettings(const std::string& path) {
    ShellSettings settings;
    std::istringstream in(shellReadFile(path));
    std::string line;
    std::string section;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            // Indexing creates the entry, so a section without keys still appears in the result.
            settings[section];
            continue;
        }
        // The first equals sign separates key and value, so "a=b=c" gives key "a" and value "b=c".
        // Keys before any section go under the empty name, and a repeated key keeps its last
        // value.
        std::size_t eq = line.find('=');
        if (eq != std::string::npos)
            settings[section][trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
    }
    return settings;
}

std::string shellBinDir() { return std::string(RIX_BINARY_DIR) + "/bin"; }

// Counts occurrences that don't overlap: "aa" is found twice in "aaaa". The text must not be
// empty, since the search advances by its length.
int HostRun::count(const std::string& text) const {
    int n = 0;
    for (std::size_t at = output.find(text); at != std::string::npos;
         at = output.find(text, at + text.size()))
        ++n;
    return n;
}

HostRun shellRunHost(const std::string& settings, const std::vector<std::string>& arguments,
                     const std::string& input) {
    ShellTestDir scratch;
    std::string inputFile = scratch.file("input.txt");
    std::string outputFile = scratch.file("output.txt");
    shellWriteFile(inputFile, input);
    // The host's copy of the sample drawing goes to the scratch folder, not the user's data.
    std::string command = "XDG_DATA_HOME=" + shellQuote(scratch.file("data")) + " " +
                          shellQuote(shellBinDir() + "/rixhost") + " --batch --settings " + shellQuote(settings);
    for (const std::string& a : arguments) command += " " + shellQuote(a);
    // Standard error is redirected after standard output so that both end up in the output file.
    command += " < " + shellQuote(inputFile) + " > " + shellQuote(outputFile) + " 2>&1";
    HostRun run;
    int raw = std::system(command.c_str());
    // system() returns a wait status, not the exit code: on Linux an exit with 3 arrives as 768. A
    // command that did not end by exiting gives -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.output = shellReadFile(outputFile);
    return run;
}
