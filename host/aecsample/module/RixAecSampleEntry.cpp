// The sample AEC module's entry points: what the host's loader calls, and
// the library's own open and close, which make and delete the application
// object.
#include "host/ap/AcRxModule.h"
#include "host/aecsample/RixAecSampleApp.h"

namespace {
RixAecSampleApp* s_app = nullptr;

__attribute__((constructor)) void moduleOpened() { s_app = new RixAecSampleApp; }
__attribute__((destructor)) void moduleClosed() {
    delete s_app;
    s_app = nullptr;
}
}  // namespace

extern "C" {
__attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
    return s_app ? s_app->entryPoint(message, appId) : AcRx::kRetError;
}
__attribute__((visibility("default"))) unsigned acrxGetApiVersion() { return kAcrxApiVersion; }
}
