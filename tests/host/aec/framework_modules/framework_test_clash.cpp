// A second module that brings a class of a name the test module's class has.
#include "host/db/core/AcDbObject.h"
#include "host/ap/AcRxModule.h"
#include "host/aec/AecRxClassDecorator.h"

class FrameworkTestPart : public AcRxObject {
    ACRX_DECLARE_MEMBERS(FrameworkTestPart)
};

AEC_RX_DEFINE_MEMBERS(FrameworkTestPart, AcRxObject)

extern "C" {
__attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode, void*) {
    return AcRx::kRetOK;
}
__attribute__((visibility("default"))) unsigned acrxGetApiVersion() { return kAcrxApiVersion; }
}
