#pragma once

// LIST (an object's data list) and DBLIST (every object of the drawing).
class HostInfoCommands {
public:
    static void registerCommands();
};
