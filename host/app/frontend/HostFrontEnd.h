#pragma once
#include <memory>
#include <string>

#include "host/db/resbuf/AcDbResbuf.h"

class AcEdInputSource;
class CWnd;

// How rixhost meets its user: the console (batch mode, standard input and
// output) or a main window. The front end runs the command loop.
class HostFrontEnd {
public:
    virtual ~HostFrontEnd() = default;
    // Where the user's own input comes from, beneath scripts and --command
    // texts: standard input, or the window's command line.
    virtual std::unique_ptr<AcEdInputSource> interactiveInput() = 0;
    // Runs until the input ends or QUIT; the exit status of the session.
    virtual int run() = 0;
    // The main window; null for the console.
    virtual CWnd* mainFrame() = 0;
    // A file dialog as AcEdHost::fileDialog; RTERROR when the command line
    // asks instead.
    virtual int fileDialog(const char* /*title*/, const char* /*defaultName*/, const char* /*extensions*/,
                           int /*flags*/, std::string& /*result*/) {
        return RTERROR;
    }
};
