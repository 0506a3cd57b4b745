#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

// Runs rixhost in batch mode in a fresh directory with the given standard
// input; what it printed (standard output and error) and its exit status.
struct HostRun {
    int status = -1;
    std::string output;
    std::string dir;

    static std::string bin(const std::string& name) { return std::string(RIX_BINARY_DIR) + "/bin/" + name; }

    // A new folder, removed with everything in it when the test program ends.
    static std::string freshDir(const char* prefix = "rixhost_test") {
        std::string tmpl = std::string("/tmp/") + prefix + "_XXXXXX";
        const char* d = mkdtemp(tmpl.data());
        if (!d) return "/tmp";
        madeDirs().paths.emplace_back(d);
        return d;
    }

    static void write(const std::string& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    // env: "NAME=value ..." put before the command; no sample drawing is
    // found, so the session starts with a new drawing.
    static HostRun run(const std::string& args, const std::string& input, const std::string& env = "",
                       const std::string& inDir = "") {
        HostRun r;
        r.dir = inDir.empty() ? freshDir() : inDir;
        write(r.dir + "/input.txt", input);
        std::string cmd = "cd '" + r.dir + "' && RIXHOST_SAMPLES=/nonexistent QT_QPA_PLATFORM=offscreen " + env + " '" +
                          bin("rixhost") + "' " + args + " < input.txt 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return r;
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
        int st = pclose(p);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return r;
    }

    struct MadeDirs {
        std::vector<std::string> paths;
        ~MadeDirs() {
            std::error_code ignored;
            for (const std::string& path : paths) std::filesystem::remove_all(path, ignored);
        }
    };
    static MadeDirs& madeDirs() {
        static MadeDirs dirs;
        return dirs;
    }

    bool has(const std::string& text) const { return output.find(text) != std::string::npos; }
    // Whether the texts appear in this order.
    bool inOrder(std::initializer_list<std::string> texts) const {
        std::size_t at = 0;
        for (const std::string& t : texts) {
            std::size_t found = output.find(t, at);
            if (found == std::string::npos) return false;
            at = found + t.size();
        }
        return true;
    }
};
