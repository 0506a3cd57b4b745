#pragma once
#include <string>

class HostAliasTable;

// HELP (and its alias ?): the commands with one line each, or one command,
// alias or variable by name. The host's commands describe themselves here;
// a module's commands are listed under their group.
class HostHelpCommands {
public:
    static void registerCommands(const HostAliasTable& aliases);
    // The line that describes a host command; "" for one not described.
    static std::string lineOf(const std::string& command);
};
