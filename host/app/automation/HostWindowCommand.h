#pragma once

// -WINDOW: the module windows driven from the command line, for scripts,
// batch runs and test pipelines. Options List, Dump, Menu, Select, Close.
class HostWindowCommand {
public:
    static void registerCommands();
    // The command itself, as registered.
    static void run();
};
