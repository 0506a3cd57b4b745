#pragma once

// SETVAR, every variable's name typed as a command, and the host's own
// system variables.
class HostVariableCommands {
public:
    static void registerCommands();
    static void defineSystemVariables();
    // The prompt for one variable's new value.
    static void editVariable(const char* name);
};
