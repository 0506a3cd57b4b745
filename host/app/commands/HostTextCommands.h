#pragma once

// TEXT: one line of text at a start point, with the drawing's text style.
class HostTextCommands {
public:
    static void registerCommands();
};
