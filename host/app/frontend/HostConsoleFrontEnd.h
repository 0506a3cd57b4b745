#pragma once
#include "host/app/frontend/HostFrontEnd.h"

class QApplication;

// The console: the command line reads standard input (and scripts) and
// writes standard output; the host shows no window. The modules' windows
// are real widgets all the same, on Qt's offscreen platform, so that
// scripts can drive them.
class HostConsoleFrontEnd : public HostFrontEnd {
public:
    HostConsoleFrontEnd();
    ~HostConsoleFrontEnd() override;
    HostConsoleFrontEnd(const HostConsoleFrontEnd&) = delete;
    HostConsoleFrontEnd& operator=(const HostConsoleFrontEnd&) = delete;
    std::unique_ptr<AcEdInputSource> interactiveInput() override;
    int run() override;
    CWnd* mainFrame() override { return nullptr; }

private:
    std::unique_ptr<QApplication> m_application;
};
