#pragma once

// UNDO with its subcommands, U and REDO.
class HostUndoCommands {
public:
    static void registerCommands();
};
