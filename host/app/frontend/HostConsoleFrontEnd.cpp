#include "host/app/frontend/HostConsoleFrontEnd.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/app/frontend/HostQtMessageFilter.h"
#include "host/app/frontend/HostScriptInput.h"
#include "host/app/frontend/HostTerminalInput.h"


HostConsoleFrontEnd::HostConsoleFrontEnd() {
    if (QCoreApplication::instance()) return;
    // Never on the desktop, whatever display there is.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // What the offscreen platform says of itself is no news to a batch run.
    HostQtMessageFilter::install();
    static int argc = 1;
    static char name[] = "rixhost";
    static char* argv[] = {name, nullptr};
    m_application = std::make_unique<QApplication>(argc, argv);
    m_application->setQuitOnLastWindowClosed(false);
}

HostConsoleFrontEnd::~HostConsoleFrontEnd() {
    if (!m_application) return;
    m_application.reset();
    HostQtMessageFilter::remove();
}

std::unique_ptr<AcEdInputSource> HostConsoleFrontEnd::interactiveInput() {
    // A person at a terminal edits each line; piped input is read as it comes.
    if (isatty(fileno(stdin)) && isatty(fileno(stdout))) return std::make_unique<HostTerminalInput>(fileno(stdin));
    return std::make_unique<HostScriptInput>(stdin, !isatty(fileno(stdin)), "standard input");
}

int HostConsoleFrontEnd::run() {
    AcEdCommandProcessor::instance().run();
    AcEdCommandLine::instance().newLine();
    // A pipeline sees that a command failed (a drawing not saved).
    return AcEdCommandLine::instance().errorCount() > 0 ? 3 : 0;
}
