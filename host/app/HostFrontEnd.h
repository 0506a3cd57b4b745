#pragma once

class CWnd;

// How rixhost meets its user: the console (batch mode, standard input and
// output) or a main window. The front end runs the command loop.
class HostFrontEnd {
public:
    virtual ~HostFrontEnd() = default;
    // Runs until the input ends or QUIT; the exit status of the session.
    virtual int run() = 0;
    // The main window; null for the console.
    virtual CWnd* mainFrame() = 0;
};
