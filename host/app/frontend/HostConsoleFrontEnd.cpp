#include "host/app/frontend/HostConsoleFrontEnd.h"

#include <cstdio>
#include <unistd.h>

#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/app/frontend/HostScriptInput.h"

std::unique_ptr<AcEdInputSource> HostConsoleFrontEnd::interactiveInput() {
    return std::make_unique<HostScriptInput>(stdin, !isatty(fileno(stdin)), "standard input");
}

int HostConsoleFrontEnd::run() {
    AcEdCommandProcessor::instance().run();
    AcEdCommandLine::instance().newLine();
    return 0;
}
