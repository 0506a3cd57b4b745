#pragma once

// OPEN, NEW, CLOSE, SAVE, SAVEAS, QSAVE, DXFOUT, QUIT and SCRIPT.
class HostFileCommands {
public:
    static void registerCommands();
};
