/*
 * Runs the command loop for a session on standard input and ends it with a fresh line and status
 * 0.
 */
#include "HostConsoleFrontEnd.h"

#include <cstdio>
#include <unistd.h>

#include "AcEdCommandLine.h"
#include "AcEdCommandProcessor.h"
#include "HostScriptInput.h"

std::unique_ptr<AcEdInputSource> HostConsoleFrontEnd::interactiveInput() {
    // A pipe or redirected file is no terminal, so the flag is true for it.
    return std::make_unique<HostScriptInput>(stdin, !isatty(fileno(stdin)), "standard input");
}

int HostConsoleFrontEnd::run() {
    AcEdCommandProcessor::instance().run();
    AcEdCommandLine::instance().newLine();
    return 0;
}
