#pragma once

// The command that compares drawings object by object.
class RixCompareCommands {
public:
    // The command number within the module's command group.
    enum { kCmdCompareDrawings = 171 };

    // rix_comparedrawings: compares the current drawing with a second one
    // (an open document or a file, asked with the file prompt), prints the
    // summary counts and a line per object, writes the report as HTML and
    // as text, and gives the differences view the result.
    static void compareDrawings();
};
