#pragma once
// LAYER (and -LAYER) and LAYOUT on the command line.
class HostTableCommands {
public:
    static void registerCommands();
};
