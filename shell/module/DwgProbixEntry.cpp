// The module's entry points: what the host's loader calls, and the library's
// own open and close, which make and delete the application object.
#include <dlfcn.h>

#include "host/ap/AcRxModule.h"
#include "shell/DwgProbixApp.h"
#include "shell/DwgProbixModule.h"

namespace {
// The module's instance handle is its load address, valid while the library
// is open; opening the library again for a handle would keep it from closing.
HINSTANCE ownInstance() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&ownInstance), &info)) return nullptr;
    return static_cast<HINSTANCE>(info.dli_fbase);
}

__attribute__((constructor)) void moduleOpened() { dwgProbixAttach(ownInstance()); }
__attribute__((destructor)) void moduleClosed() { dwgProbixDetach(); }
}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
    DwgProbixApp* app = theApp();
    return app ? app->entryPoint(message, appId) : AcRx::kRetError;
}

extern "C" unsigned acrxGetApiVersion() { return kAcrxApiVersion; }
