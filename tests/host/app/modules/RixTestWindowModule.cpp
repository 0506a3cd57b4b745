// An application module for the window automation tests: its commands open
// test windows (a frame with a menu, a splitter, a tree and the other
// controls) and it writes what the windows hear to the command line.
#include <string>

#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcEdPrompts.h"
#include "host/ap/AcRxModule.h"
#include "tests/support/windows/RixTestWindowFrame.h"

extern "C" __attribute__((visibility("default"))) unsigned acrxGetApiVersion() { return kAcrxApiVersion; }

namespace {

RixTestWindowFrame* openWindow() {
    char title[256] = "";
    if (acedGetString(1, "Window title <Test Window>: ", title, sizeof title) != RTNORM) return nullptr;
    RixTestWindowFrame* frame = RixTestWindowFrame::open(*title ? title : "Test Window");
    if (!frame) acutPrintf("rixtest: the window could not be made\n");
    return frame;
}

void openStubborn() {
    if (RixTestWindowFrame* frame = openWindow()) frame->m_refuseClose = true;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg,
                                                                                 void* appId) {
    switch (msg) {
    case AcRx::kInitAppMsg:
        acrxRegisterAppMDIAware(appId);
        RixTestWindowFrame::report() = [](const std::string& text) { acutPrintf("rixtest: %s\n", text.c_str()); };
        acedRegCmds()->addCommand("RIXTESTWINDOWS", "rixtest_window", "rixtest_window", ACRX_CMD::kModal,
                                  [] { openWindow(); });
        acedRegCmds()->addCommand("RIXTESTWINDOWS", "rixtest_stubborn", "rixtest_stubborn", ACRX_CMD::kModal,
                                  openStubborn);
        break;
    case AcRx::kUnloadAppMsg:
        acedRegCmds()->removeGroup("RIXTESTWINDOWS");
        // The windows' code goes with the module.
        RixTestWindowFrame::report() = nullptr;
        RixTestWindowFrame::closeAll();
        break;
    default: break;
    }
    return AcRx::kRetOK;
}
