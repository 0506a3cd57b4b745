#pragma once

// LIST (an object's data list), DBLIST (every object of the drawing) and
// AUDIT (what reading warned about, and the consistency checks).
class HostInfoCommands {
public:
    static void registerCommands();
};
