#include "HostConsoleFrontEnd.h"

#include "AcEdCommandLine.h"
#include "AcEdCommandProcessor.h"

int HostConsoleFrontEnd::run() {
    AcEdCommandProcessor::instance().run();
    AcEdCommandLine::instance().newLine();
    return 0;
}
