#pragma once
#include "host/app/frontend/HostFrontEnd.h"

// The console: the command line reads standard input (and scripts) and
// writes standard output; there is no window.
class HostConsoleFrontEnd : public HostFrontEnd {
public:
    std::unique_ptr<AcEdInputSource> interactiveInput() override;
    int run() override;
    CWnd* mainFrame() override { return nullptr; }
};
