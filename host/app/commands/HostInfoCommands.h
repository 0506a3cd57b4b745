#pragma once

// LIST (an object's data list), DBLIST (every object of the drawing) and
// REFERENCES (the objects that refer to one).
class HostInfoCommands {
public:
    static void registerCommands();
};
