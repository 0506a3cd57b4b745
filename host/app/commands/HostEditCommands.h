#pragma once

// SELECT, ERASE, OOPS, MOVE and COPY.
class HostEditCommands {
public:
    static void registerCommands();
};
