#pragma once
#include <string>
#include <vector>

// What rixhost was asked to do on its command line.
struct HostOptions {
    bool batch = false;
    bool help = false;
    bool version = false;
    bool noModule = false;
    bool recover = false;  // --recover: the drawings are opened as RECOVER opens them
    std::string script;
    std::string settings;
    std::string screenshot;  // --screenshot: PNG files of the windows, then the session ends
    std::vector<std::string> modules;   // --module, in order
    std::vector<std::string> commands;  // --command, in order
    std::vector<std::string> drawings;

    // False, with error saying why, for an unknown option or a missing value.
    bool parse(int argc, char** argv, std::string& error);
    static const char* usage();
};
